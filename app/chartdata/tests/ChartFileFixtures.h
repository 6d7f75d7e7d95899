#pragma once
// Day records as the chart request builds them (one per calendar day, stored
// days carrying their row), golden-file comparison, and CSV line splitting.
#include <string>
#include <vector>

#include "chartdata/ChartDate.h"
#include "db/ChartDayRecord.h"
#include "simulation/SimulationData.h"

namespace chartfix {

// A stored day with plausible values that vary with the date.
ChartDayRecord StoredDay(const std::string& ymd, int steps, const std::string& receiveId = "R000000001",
                         int seq = 1);
// A saved plan with its two dates ("yyyymmdd") and two weights.
SimulationData Plan(const char* start, const char* goal, const char* startWeight, const char* target);

// The calendar days from..to ("yyyy/mm/dd"), stored days placed on their
// dates, the others blank with status "1" as the request leaves them.
std::vector<ChartDayRecord> CalendarDays(const std::string& from, const std::string& to,
                                         const std::vector<ChartDayRecord>& stored);

// Compares `actual` with tests/data/<name>; with VT_UPDATE_GOLDEN set it
// rewrites the file instead. Returns "" when equal, else a description.
std::string CompareGolden(const std::string& name, const std::string& actual);

std::vector<std::string> Lines(const std::string& text);  // split at "\r\n"
std::vector<std::string> Fields(const std::string& line);

}  // namespace chartfix
