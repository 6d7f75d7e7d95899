#pragma once
// The chart request: a chart type code and a date range turned into the
// chart interface file, the weight data file (800-802) and the header file
// in TEMPDATA_PATH, from the stored days of the chart's user.
#include <cstdint>
#include <string>
#include <vector>

#include "core/VbTypes.h"
#include "db/ChartDayRecord.h"
#include "chartdata/ChartRequest.h"

// True when the chart interface file was written; then interfaceFile holds
// its path and headerFile the header file's ("" when that one failed). On
// False neither is changed; the messages have been shown.
Flag MakeChartData(std::int16_t chartType, const std::string& startDate, const std::string& endDate,
                   std::string& interfaceFile, std::string& headerFile);
Flag MakeDataMain(std::int16_t chartType, const std::string& startDate, const std::string& endDate,
                  std::string& interfaceFile, std::vector<ChartDayRecord>& days);
