#pragma once
// The weight data file of the weight-plan charts (800-802): the interface
// file's path followed by ".sim".
#include <optional>
#include <string>
#include <vector>

#include "chartdata/ChartRequest.h"
#include "chartdata/Notice.h"
#include "core/VbTypes.h"
#include "db/ChartDayRecord.h"

// The file at `path` for the request `ctx` describes (its user's measured
// days, its plan user's saved plan). A failure leaves a file that ends early
// and comes back as the description box to show.
std::optional<Notice> MakeWeightDataFile(const ChartRequestContext& ctx, const std::string& startDate,
                                         const std::string& endDate, const std::vector<ChartDayRecord>& days,
                                         const std::string& path);
// The same for the request held last (HeldChartRequest()). Always returns "".
// A failure shows its description in a message box and
// leaves a file that ends early.
std::string MakeSimulationFile(const std::string& startDate, const std::string& endDate,
                               const std::string& startWeekday, const std::vector<ChartDayRecord>& days,
                               Flag periodHasData, const std::string& path);
