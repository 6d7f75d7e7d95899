/*
 * Builds one parameterised INSERT from the column names that DayRecord::Visit gives plus the
 * caller's values, binding them in the same sorted map order that wrote the column list.
 */
#pragma once
// Puts DAY_MEASUREMENT rows straight into the table: every column "0"
// unless given; "<null>" stores a Null.
#include <map>
#include <string>

#include "db/DBRecords.h"
#include "db/DBStatement.h"

inline void PutDayRow(const std::map<std::string, std::string>& values) {
  std::map<std::string, std::string> row;
  DayRecord probe;
  DayRecord::Visit(probe, [&](const char* column, FixedText&) { row[column] = "0"; });
  row["EVENT_1"] = "9999";
  row["DISPLAY_MODE"] = "";
  // The given values go in last so that they win over the defaults; a key that is no column makes
  // the INSERT fail.
  for (const auto& [k, v] : values) row[k] = v;
  std::string columns, marks;
  for (const auto& entry : row) {
    columns += (columns.empty() ? "[" : ", [") + entry.first + "]";
    marks += marks.empty() ? "?" : ", ?";
  }
  DbStatement insert("INSERT INTO [DAY_MEASUREMENT] (" + columns + ") VALUES (" + marks + ")");
  int i = 0;
  for (const auto& entry : row) {
    ++i;
    if (entry.second == "<null>") insert.BindNull(i);
    else insert.Bind(i, entry.second);
  }
  insert.Run();
}
