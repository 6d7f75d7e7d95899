/*
 * Builds the weight data file in one pass: the file is opened, the plan user's saved plan and the
 * charted user's measured range are read, and the lines are streamed out. A standard exception
 * anywhere on that path becomes the returned notice. The variant for the held request delegates to
 * this and shows the notice itself.
 */
#include "chartdata/WeightDataFile.h"

#include <fstream>
#include <stdexcept>

#include "chartdata/QVChartDataCalc.h"
#include "chartdata/WeightDataLines.h"
#include "core/QVMessageDialog.h"
#include "db/QVDBAccess.h"
#include "fs/NativePath.h"
#include "plan/GeneralData.h"

std::string MakeSimulationFile(const std::string& startDate, const std::string& endDate,
                               const std::string& /*startWeekday*/, const std::vector<ChartDayRecord>& days,
                               Flag /*periodHasData*/, const std::string& path) {
  if (const auto problem = MakeWeightDataFile(HeldChartRequest(), startDate, endDate, days, path)) ShowNotice(*problem);
  return "";
}

std::optional<Notice> MakeWeightDataFile(const ChartRequestContext& ctx, const std::string& startDate,
                                         const std::string& endDate, const std::vector<ChartDayRecord>& days,
                                         const std::string& path) {
  std::ofstream out(platform::NativePath(path), std::ios::binary | std::ios::trunc);
  try {
    // Thrown inside the try so that a failed open is reported the same way as a failed write.
    if (!out) throw std::runtime_error(MessageText("DSIM-C-0002", {{"file", path}}));
    const SimulationData plan = GetSimulationData(ctx.planUserId);
    std::string firstMeasured, lastMeasured;
    GetDataRange(ctx.userId, firstMeasured, lastMeasured, kFalse);
    // Lines go out as they are made, so a failure leaves what was written.
    WriteWeightDataLines(out, plan, WeightPointWeekday(lastMeasured), CalendarDate::Parse(startDate),
                         CalendarDate::Parse(endDate), days);
    // Pushes buffered bytes out now, so that a late write error reaches the check below instead of
    // passing unnoticed when the stream closes.
    out.flush();
    if (!out) throw std::runtime_error(MessageText("DSIM-C-0003", {{"file", path}}));
  } catch (const std::exception& e) {
    return Notice::Failure(e.what());
  }
  return std::nullopt;
}
