#pragma once
// The one database connection of the program and its plumbing: connecting
// and disconnecting, the collations every query relies on, and the last
// error store.
#include <cstdint>
#include <string>

struct sqlite3;

// The shared connection every database operation uses (nullptr while closed).
sqlite3* DBConnection();

// Kept for the layer's calling order; the connection itself needs no pool.
void InitConnectionPool();

// Opens the database file (never creates it) with the password as key and
// checks that the key reads the file. 0 opened, 1 failed: then one box
// "ConnectDB : " with the engine's description of the failure.
std::int16_t ConnectDB(sqlite3*& connection, const std::string& path, const std::string& password);
// Closes and releases the connection. Result 0.
std::int16_t DisconnectDB(sqlite3*& connection);

// Plain OK box with the program's title, then kept as the last error text.
void ShowErrMsg(const std::string& text);
void SetErrNo(const std::string& number);
std::string GetLastErrText();
std::string GetLastErrNo();

// The named comparisons of every filter:
//  ORDINARY - trailing blanks set aside, letters without regard to case
//  EXACT    - trailing blanks set aside, every character as it is
// Registered on every connection the layer opens (the schema's columns use
// ORDINARY, so "=" on a column compares that way unless told otherwise).
constexpr const char* kOrdinaryCollation = "ORDINARY";
constexpr const char* kExactCollation = "EXACT";
void RegisterCollations(sqlite3* connection);

// Opens a file as the layer does (read-write, never create), keyed, with the
// collations, without any message. Result: the engine's code; `connection`
// holds the open handle on success and nullptr otherwise; `detail` gets the
// engine's description of a failure.
int OpenKeyedDatabase(const std::string& nativePath, const std::string& password, bool create,
                      sqlite3*& connection, std::string& detail);

// Transactions on the shared connection (the CSV import runs each file in
// one). Failures are thrown as DbFailure.
void BeginTransaction();
void CommitTransaction();
void RollbackTransaction();

// The variable behind DBConnection(), for QVDB_Open and QVDB_Close.
sqlite3*& SharedConnectionSlot();
