#pragma once
// The day tables of the schema text, their columns taken from DayColumns.h.
#include <string>

// The schema text with "@DAY_MEASUREMENT@" and "@TIME_MEASUREMENT_BLOCK@"
// (each between the parentheses of its CREATE TABLE) replaced by the table's
// column definitions, one a line, as the other tables of schema.sql write
// them. A text without the markers comes back as it is.
std::string WithDayColumns(std::string schemaSql);
