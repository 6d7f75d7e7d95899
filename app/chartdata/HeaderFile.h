#pragma once
// The header file of a printed report: seven lines about the chart's user
// and period, written into TEMPDATA_PATH under a new "HED" temporary name.
#include <string>
#include <vector>

#include "chartdata/ChartRequest.h"
#include "db/ChartDayRecord.h"

// Path of the new file, or "" on failure (no file left behind). Dates
// "yyyy/mm/dd"; the user, settings and days are those of the request `ctx`
// describes.
std::string MakeHeaderFile(const ChartRequestContext& ctx, const std::string& startDate, const std::string& endDate,
                           const std::vector<ChartDayRecord>& days);
// The same for the request held last (HeldChartRequest()).
std::string MakeHeaderFile(const std::string& startDate, const std::string& endDate,
                           const std::vector<ChartDayRecord>& days);
