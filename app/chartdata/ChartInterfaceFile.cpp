/*
 * Writes the chart file in two passes: a heading into a new temporary file, then the data lines
 * appended to it. Both passes take their settings from LineInputs, which joins the request with
 * the configured targets. Exceptions stay inside the two writers: each logs the error, removes the
 * file and reports failure by its return value. The entry points without a context work on the
 * held request.
 */
#include "chartdata/ChartInterfaceFile.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "chartdata/ChartInterfaceLines.h"
#include "chartdata/QVChartDataCalc.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/QVDBAccess.h"
#include "fs/NativePath.h"
#include "plan/GeneralData.h"

namespace {

// Both callers run this inside their try block, so an exception raised while the inputs are
// gathered ends like a write error.
ChartLineInputs LineInputs(const ChartRequestContext& ctx, std::int16_t chartType, const std::string& startDate,
                           const std::string& endDate, Flag exclusions) {
  ChartLineInputs in;
  in.chartType = chartType;
  in.start = CalendarDate::Parse(startDate);
  in.end = CalendarDate::Parse(endDate);
  in.moderateFrom = ctx.moderateFrom;
  in.moderateTo = ctx.moderateTo;
  for (int i = 0; i < 5; ++i) in.maxima[i] = ctx.maxima[i];
  in.dataState = ctx.dataState;
  in.exclusions = exclusions != kFalse;
  in.unit = ctx.unit;
  // The call below hands back four targets; intake is received but not passed on.
  std::string step, actMin, intake, actCal, exercise;
  Ini_GetUserDefaultTarget(step, actMin, intake, actCal);
  Ini_GetTargetExercise(exercise);
  in.targets = ChartUserTargets::From(ctx.user, step, actCal, exercise);
  return in;
}

void RemoveFile(const std::string& path) {
  std::error_code ec;
  // The error_code form reports failure without throwing, which matters because this runs in catch
  // blocks. The path is empty when the error came before a file name existed.
  if (!path.empty()) std::filesystem::remove(platform::NativePath(path), ec);
}

void CheckWritten(std::ofstream& out) {
  // Flushing brings buffered output to the file now, so a full disk shows here; the stream's
  // destructor would not report it.
  out.flush();
  if (!out) throw std::runtime_error("the file could not be written");
}

}  // namespace

std::string MakeInterfaceFileSolenDataView(std::int16_t chartType, const std::string& startDate,
                                           const std::string& endDate, const std::string& /*startWeekday*/,
                                           const std::vector<ChartDayRecord>& days, Flag /*periodHasData*/,
                                           Flag exclusions) {
  // Copied so that the exclusions given here do not change the held request.
  ChartRequestContext ctx = HeldChartRequest();
  ctx.exclusions = exclusions;
  return MakeInterfaceFile(ctx, chartType, startDate, endDate, days);
}

Flag WriteChartDataSolenDataDisplay(std::int16_t chartType, const std::string& startDate, const std::string& endDate,
                                    const std::vector<ChartDayRecord>& days, const std::string& path) {
  // The exclusions come from the held request itself, since this call has no parameter for them.
  return WriteChartDataLines(HeldChartRequest(), chartType, startDate, endDate, days, path);
}

std::string MakeInterfaceFile(const ChartRequestContext& ctx, std::int16_t chartType, const std::string& startDate,
                              const std::string& endDate, const std::vector<ChartDayRecord>& days) {
  // Declared outside the try block because the handler logs and deletes by it.
  std::string path;
  try {
    std::string folder = Ini_GetTempDataPath();
    MakeFolder(folder);
    // The type leads the name: type 3 gives the prefix "3_INT".
    path = MakeTempFileName(folder, std::to_string(chartType) + "_INT");
    if (path.empty()) throw std::runtime_error("no temporary file name in " + folder);
    std::ofstream out(platform::NativePath(path), std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("the file could not be opened");
    WriteInterfaceHeading(out, LineInputs(ctx, chartType, startDate, endDate, ctx.exclusions), days);
    CheckWritten(out);
  } catch (const std::exception& e) {
    WriteTraceLog("2", "MakeInterfaceFileSolenDataView", "INTERFACE_MAKE_ERROR[" + path + "]: " + e.what());
    // The stream was closed when the try block was left, so no open handle of this function stands
    // in the way of the deletion.
    RemoveFile(path);
    return "";
  }
  // Without a first day the file keeps its heading only, and its path is still returned. The
  // heading stream is closed by now, so the lines are appended after it.
  if (!days.empty() && !days.front().MEASUREMENT_DAY.empty() &&
      WriteChartDataLines(ctx, chartType, startDate, endDate, days, path) == kFalse) {
    WriteTraceLog("2", "MakeInterfaceFileSolenDataView", "WriteChartDataSolenDataDisplay Error");
    // The file is already gone: WriteChartDataLines removes it before it returns kFalse.
    return "";
  }
  return path;
}

Flag WriteChartDataLines(const ChartRequestContext& ctx, std::int16_t chartType, const std::string& startDate,
                         const std::string& endDate, const std::vector<ChartDayRecord>& days, const std::string& path) {
  try {
    const ChartLineInputs in = LineInputs(ctx, chartType, startDate, endDate, ctx.exclusions);
    // The plan is looked up by planUserId, separately from the user whose stored data is checked
    // below.
    const ChartPlanWeight plan(GetSimulationData(ctx.planUserId));
    const std::string userId = ctx.userId;
    // Opened for append so that the heading already in the file stays in place.
    std::ofstream out(platform::NativePath(path), std::ios::binary | std::ios::app);
    if (!out) throw std::runtime_error("the file could not be opened");
    // The line writer asks for stored data through this callback, which supplies the user and
    // turns the Flag into a bool.
    WriteInterfaceDataLines(out, in, days, plan, [&userId](const std::string& from, const std::string& to) {
      return QVDB_ExistData(userId, from, to) != kFalse;
    });
    CheckWritten(out);
  } catch (const std::exception& e) {
    WriteTraceLog("2", "WriteChartDataSolenDisplay", "DATA_WRITE_ERROR[" + path + "]: " + e.what());
    // Removes the whole file, including a heading written earlier, so that no half-written chart
    // file remains.
    RemoveFile(path);
    return kFalse;
  }
  return kTrue;
}
