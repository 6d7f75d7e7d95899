#pragma once
// One ChartDayRecord per calendar day of a range, from the user's stored
// rows: which days count for averages, the moderate and vigorous minutes
// and, for the one-day chart, the day's two-minute values.
#include <cstdint>
#include <string>
#include <vector>

#include "core/VbTypes.h"
#include "db/ChartDayRecord.h"

// Dates "yyyy/mm/dd". Returns the number of days with data, 0 when the start
// lies after the end (records untouched), -1 when a database read failed.
// Exclusions take the low step count and the first / last measured day from
// the chart request's settings.
std::int32_t CalcStepActMin(const std::string& userId, const std::string& startDate, const std::string& endDate,
                            std::vector<ChartDayRecord>& days, Flag exclusions, Flag oneDayChart);
