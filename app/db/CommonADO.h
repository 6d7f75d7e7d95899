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

// Opens the database file (never creates it) with the password as key,
// checks that the key reads the file and adds the day indexes the file
// lacks (AddDayIndexes, DaySchema.h; the open goes on without them when
// they cannot be made, with a trace line). 0 opened, 1 failed: then the failure
// reporter is given "ConnectDB : <file>: " with the description of the
// failure (a plain box).
std::int16_t ConnectDB(sqlite3*& connection, const std::string& path, const std::string& password);
// Closes and releases the connection. Result 0.
std::int16_t DisconnectDB(sqlite3*& connection);

// The last error, kept for the program: the number (SetErrNo) and the text
// the user was last shown. The layer's failures set both where they are
// reported (ReportDbFailure, DBError.h); no operation reads them back.
// ShowErrMsg: the text to the failure reporter (a plain OK box with the
// program's title), then kept as the last error text.
void ShowErrMsg(const std::string& text);
void SetErrNo(const std::string& number);
void KeepLastErrText(const std::string& text);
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

// How OpenKeyedDatabase opens its file:
//  Existing - read-write, never creates, refuses an empty (0-byte) file;
//             turns the write-ahead log on;
//  Create   - read-write, creating the file when missing; log on as well;
//  ExistingNoLog - as Existing, but the file keeps its journal mode, so a
//             file that has no log gets none (no "-wal"/"-shm" beside it);
//  ReadOnly - reads only: nothing of the file is changed.
enum class KeyedOpen { Existing, Create, ExistingNoLog, ReadOnly };

// Opens a file keyed with the password (an empty one is refused), with the
// collations, without any message. Result: the engine's code; `connection`
// holds the open handle on success and nullptr otherwise; `detail` gets the
// description of a failure.
int OpenKeyedDatabase(const std::string& nativePath, const std::string& password, KeyedOpen mode,
                      sqlite3*& connection, std::string& detail);

// What is wrong when there is no database key: the key file
// (conf/deploy.cnf) is missing or holds none, named with its full path, in
// the words of the installed message resource.
std::string MissingKeyText();

// Transactions on the shared connection (the CSV import runs each file in
// one). Failures are thrown as DbFailure.
void BeginTransaction();
void CommitTransaction();
void RollbackTransaction();
// True while the shared connection is inside a transaction (the engine may
// end one by itself after a failed write).
bool TransactionOpen();
// A savepoint of the open transaction: work that joins it when released, or
// undoes itself alone when rolled back to.
void BeginSavepoint(const char* name);
void ReleaseSavepoint(const char* name);
void RollbackToSavepoint(const char* name);

// The variable behind DBConnection(), for QVDB_Open and QVDB_Close.
sqlite3*& SharedConnectionSlot();
