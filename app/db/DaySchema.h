#pragma once
// The day tables of the schema text, their columns taken from DayColumns.h,
// and the day indexes added after the first databases were installed.
#include <string>

struct sqlite3;

// The schema text with "@DAY_MEASUREMENT@" and "@TIME_MEASUREMENT_BLOCK@"
// (each between the parentheses of its CREATE TABLE) replaced by the table's
// column definitions, one a line, as the other tables of schema.sql write
// them. A text without the markers comes back as it is.
std::string WithDayColumns(std::string schemaSql);

// The schema text with "@DAY_INDEXES@" replaced by the statements that make
// the day indexes the program adds to every database it opens. A text
// without the marker comes back as it is.
std::string WithDayIndexes(std::string schemaSql);

// Makes the day indexes a database opened by the program lacks (one made
// before they were part of the schema); nothing else of it changes. The
// engine's result code (SQLITE_OK also when they were there already);
// `detail` gets the description of a failure.
int AddDayIndexes(sqlite3* connection, std::string& detail);
