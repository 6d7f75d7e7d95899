#pragma once
// Setting up the installed database: the program itself never creates it
// and extends it by the day indexes only (AddDayIndexes, DaySchema.h); the
// set-up tool (tools/dbsetup) and the tests create it, through here.
#include <string>

// The schema file shipped beside the program (data/app/schema.sql).
constexpr const char* kSchemaFileName = "schema.sql";

// Creates a new database file at `path` (settings form or native), keyed
// with `password`, runs the schema (its day tables and day indexes filled
// in by WithDayColumns and WithDayIndexes, DaySchema.h) and adds the rows
// every installation starts with: the default group "G000000001", the
// instructor group "G999999999" and the instructor user "U999999999". Fails
// when the file exists already. False with `error` set on failure (no file
// is left then).
bool CreateInstalledDatabase(const std::string& path, const std::string& password, const std::string& schemaSql,
                             std::string& error);

// The set-up of an installed tree, run from its app/ folder. With no
// database "..\data\mdb\ZOLT.mdb" yet, it makes sure the installation has its
// own key (conf/deploy.cnf) and creates the database from "schema.sql". An
// existing database is only checked, never changed: it must open with the
// installation's key and hold the program's tables. A database without its
// key is refused (a new key would never open it), as are an empty, damaged
// or foreign file and a key file without a key. The database folder is kept
// owner-only (0700), the database and its side files owner-only (0600).
// True when the database is usable afterwards; otherwise `error` names the
// file that stopped the set-up and what to do.
bool InstallDefaultDatabase(std::string& error);

// The check command of the set-up: opens the installed database read-only
// with its key and the program's collations and runs the engine's integrity
// check. True when the check says "ok"; `report` holds the check's lines, or
// the failure naming the file.
bool CheckInstalledDatabase(std::string& report);
