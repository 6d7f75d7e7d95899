#include "chartdata/QVChartDataCalc.h"

#include <exception>

#include "ChartCodes.h"
#include "chartdata/ChartDataHelpers.h"
#include "core/CalendarDate.h"
#include "chartdata/ChartDayValues.h"
#include "chartdata/ChartInterfaceFile.h"
#include "chartdata/ChartInterfaceLines.h"
#include "chartdata/GraphDataUnit.h"
#include "chartdata/HeaderFile.h"
#include "chartdata/WeightDataFile.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess.h"

namespace {

// "yyyy/mm/dd" as "yyyymmdd"; an empty date stays empty.
std::string FileDate(const std::string& date) { return date.empty() ? date : CalendarDate::Parse(date).ToYmd(); }

}  // namespace

Flag MakeChartData(std::int16_t chartType, const std::string& startDate, const std::string& endDate,
                   std::string& interfaceFile, std::string& headerFile) {
  try {
    std::vector<ChartDayRecord> days(1);
    std::string path;
    const Flag made = MakeDataMain(chartType, startDate, endDate, path, days);
    if (made != kFalse) {
      interfaceFile = path;
      headerFile = MakeHeaderFile(startDate, endDate, days);
    }
    return made;
  } catch (const std::exception& e) {
    WriteTraceLog("2", "MakeChartData", std::string("MAKE_CHART_ERROR: ") + e.what());
    return kFalse;
  }
}

Flag MakeDataMain(std::int16_t chartType, const std::string& startDate, const std::string& endDate,
                  std::string& interfaceFile, std::vector<ChartDayRecord>& days) {
  ChartRequestContext& ctx = ChartRequest();
  ctx = ChartRequestContext{};
  ctx.userId = GetReceiveUserID().empty() ? GetCurrentUserID() : GetReceiveUserID();
  if (GetUserInfoFromUserId(ctx.user, ctx.userId) == kFalse) {
    MessageDialog("CALC-C-0001");
    return kFalse;
  }
  Ini_GetModerateRange(ctx.moderateFrom, ctx.moderateTo);
  Ini_GetReportMaxDefault(ctx.maxima[0], ctx.maxima[1], ctx.maxima[2], ctx.maxima[3], ctx.maxima[4]);
  Ini_GetEdfaSetting(ctx.excludeFirstDay, ctx.excludeLastDay, ctx.lowStepCount);
  ctx.exclusions = ToFlag(ChartTypeExcludes(chartType));

  // The data state describes the chart period of the shared state.
  std::string periodFrom, periodTo;
  GetChartPeriod(periodFrom, periodTo);
  ctx.dataState = "3";
  bool periodHasData = false;
  if (QVDB_ExistData(ctx.userId, FileDate(periodFrom), FileDate(periodTo)) != kFalse) {
    ctx.dataState = "2";
    periodHasData = true;
  }
  std::string firstMeasured, lastMeasured;
  GetDataRange(ctx.userId, firstMeasured, lastMeasured, kFalse);
  if (firstMeasured.empty() || lastMeasured.empty()) {
    ctx.dataState = "4";
    periodHasData = false;
  }

  days.assign(1, ChartDayRecord{});
  if (!IsServedChartType(chartType)) {
    MessageDialog("CALC-C-0002", "MakeDataMain ChartType Err");
    return kFalse;
  }
  if (CalcStepActMin(ctx.userId, startDate, endDate, days, ctx.exclusions, ToFlag(chartType == chart::kOneDayActivity)) == -1) {
    MessageDialog("CALC-C-0002");
    return kFalse;
  }
  if (GetLanguage() == "1" && periodHasData && SetGraphDataUnit(1, ctx.userId, days, endDate) == kFalse) {
    MessageDialog("CALC-C-0002");
    return kFalse;
  }
  const std::string startWeekday = GetWeekdayNo(startDate);
  const std::string path = MakeInterfaceFileSolenDataView(chartType, startDate, endDate, startWeekday, days,
                                                          ToFlag(periodHasData), ctx.exclusions);
  if (path.empty()) {
    // A chart without its file is no success.
    MessageDialog("CALC-C-0002");
    return kFalse;
  }
  if (CheckDayRecordOrder(days) == kFalse) MessageDialog("CALC-I-0001");
  if (chart::ChartFamily(chartType) == chart::kWeightPlan) {
    MakeSimulationFile(startDate, endDate, startWeekday, days, ToFlag(periodHasData), path + ".sim");
  }
  interfaceFile = path;
  return kTrue;
}
