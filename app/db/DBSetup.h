#pragma once
// Setting up the installed database: the program itself never creates or
// extends it; the set-up tool (tools/dbsetup) and the tests do, through here.
#include <string>

// The schema file shipped beside the program (data/app/schema.sql).
constexpr const char* kSchemaFileName = "schema.sql";

// Creates a new database file at `path` (settings form or native), keyed
// with `password`, runs the schema and adds the rows every installation
// starts with: the default group "G000000001", the instructor group
// "G999999999" and the instructor user "U999999999". Fails when the file
// exists already. False with `error` set on failure (no file is left then).
bool CreateInstalledDatabase(const std::string& path, const std::string& password, const std::string& schemaSql,
                             std::string& error);

// The set-up of an installed tree, run from its app/ folder: makes sure the
// installation has its own password, then creates "..\data\mdb\ZOLT.mdb"
// from "schema.sql" unless the database exists. True when the database
// exists afterwards.
bool InstallDefaultDatabase(std::string& error);
