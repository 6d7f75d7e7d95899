#pragma once
// The chart interface file: the one file the chart libraries draw a chart
// from. Written into TEMPDATA_PATH under a new temporary name that begins
// with the chart type.
#include <cstdint>
#include <string>
#include <vector>

#include "chartdata/ChartRequest.h"
#include "core/VbTypes.h"
#include "db/ChartDayRecord.h"

// Path of the written file, or "" when it could not be written (then no file
// is left behind), for the request `ctx` describes.
std::string MakeInterfaceFile(const ChartRequestContext& ctx, std::int16_t chartType, const std::string& startDate,
                              const std::string& endDate, const std::vector<ChartDayRecord>& days);
// Appends the day, week or period lines of the request `ctx` describes;
// False (file deleted) on failure.
Flag WriteChartDataLines(const ChartRequestContext& ctx, std::int16_t chartType, const std::string& startDate,
                         const std::string& endDate, const std::vector<ChartDayRecord>& days, const std::string& path);

// The same for the request held last (HeldChartRequest()). The start weekday
// and the period flag play no part.
std::string MakeInterfaceFileSolenDataView(std::int16_t chartType, const std::string& startDate,
                                           const std::string& endDate, const std::string& startWeekday,
                                           const std::vector<ChartDayRecord>& days, Flag periodHasData,
                                           Flag exclusions);
// Appends the day, week or period lines; False (file deleted) on failure.
Flag WriteChartDataSolenDataDisplay(std::int16_t chartType, const std::string& startDate, const std::string& endDate,
                                    const std::vector<ChartDayRecord>& days, const std::string& path);
