#pragma once
// One ChartDayRecord per calendar day of a range, from the user's stored
// rows: which days count for averages, the moderate and vigorous minutes
// and, for the one-day chart, the day's two-minute values.
#include <cstdint>
#include <string>
#include <vector>

#include "chartdata/ChartRequest.h"
#include "core/VbTypes.h"
#include "db/ChartDayRecord.h"

// The days of `request`'s user. Dates "yyyy/mm/dd". Returns the number of
// days with data, 0 when the start lies after the end (records untouched),
// -1 when a database read failed. When the request has exclusions, the low
// step count and the first / last measured day follow its settings. An empty
// moderate range of the request becomes 4 to 7 once a day with data is read.
std::int32_t CalcStepActMin(ChartRequestContext& request, const std::string& startDate, const std::string& endDate,
                            std::vector<ChartDayRecord>& days, Flag oneDayChart);
// The same for `userId` with the settings of the request held last
// (HeldChartRequest).
std::int32_t CalcStepActMin(const std::string& userId, const std::string& startDate, const std::string& endDate,
                            std::vector<ChartDayRecord>& days, Flag exclusions, Flag oneDayChart);
