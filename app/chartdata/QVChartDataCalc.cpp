#include "chartdata/QVChartDataCalc.h"

#include <exception>

#include "ChartCodes.h"
#include "chartdata/DayRecordOrder.h"
#include "chartdata/ChartDayValues.h"
#include "chartdata/ChartInterfaceFile.h"
#include "chartdata/ChartInterfaceLines.h"
#include "chartdata/GraphDataUnit.h"
#include "chartdata/HeaderFile.h"
#include "chartdata/WeightDataFile.h"
#include "core/CalendarDate.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess.h"

namespace {

// "yyyy/mm/dd" as "yyyymmdd"; an empty date stays empty.
std::string FileDate(const std::string& date) { return date.empty() ? date : CalendarDate::Parse(date).ToYmd(); }

}  // namespace

ChartSubject ChartSubjectOf(const std::string& receiveUserId, const std::string& currentUserId,
                            const std::string& periodFrom, const std::string& periodTo) {
  return {receiveUserId.empty() ? currentUserId : receiveUserId, currentUserId, periodFrom, periodTo};
}

ChartSubject ChartSubjectFromSharedState() {
  std::string periodFrom, periodTo;
  GetChartPeriod(periodFrom, periodTo);
  return ChartSubjectOf(GetReceiveUserID(), GetCurrentUserID(), periodFrom, periodTo);
}

Flag MakeChartData(std::int16_t chartType, const std::string& startDate, const std::string& endDate,
                   std::string& interfaceFile, std::string& headerFile) {
  const ChartDataResult result =
      MakeChartDataFor(ChartSubjectFromSharedState(), chartType, startDate, endDate, interfaceFile, headerFile);
  ShowNotices(result.notices);
  return ToFlag(result.made);
}

Flag MakeDataMain(std::int16_t chartType, const std::string& startDate, const std::string& endDate,
                  std::string& interfaceFile, std::vector<ChartDayRecord>& days) {
  const ChartDataResult result =
      MakeDataMainFor(ChartSubjectFromSharedState(), chartType, startDate, endDate, interfaceFile, days);
  ShowNotices(result.notices);
  return ToFlag(result.made);
}

ChartDataResult MakeChartDataFor(const ChartSubject& subject, std::int16_t chartType, const std::string& startDate,
                                 const std::string& endDate, std::string& interfaceFile, std::string& headerFile) {
  ChartDataResult result;
  try {
    std::vector<ChartDayRecord> days(1);
    std::string path;
    result = MakeDataMainFor(subject, chartType, startDate, endDate, path, days);
    if (result.made) {
      interfaceFile = path;
      headerFile = MakeHeaderFile(ChartRequest(), startDate, endDate, days);
    }
  } catch (const std::exception& e) {
    WriteTraceLog("2", "MakeChartData", std::string("MAKE_CHART_ERROR: ") + e.what());
    result.made = false;
  }
  return result;
}

ChartDataResult MakeDataMainFor(const ChartSubject& subject, std::int16_t chartType, const std::string& startDate,
                                const std::string& endDate, std::string& interfaceFile,
                                std::vector<ChartDayRecord>& days) {
  ChartDataResult result;
  const auto failed = [&result](const char* key, const char* extra = "") {
    result.notices.push_back(Notice::Message(key, extra));
    return result;
  };
  // The day values read the request's settings from the module's request.
  ChartRequestContext& ctx = ChartRequest();
  ctx = ChartRequestContext{};
  ctx.userId = subject.userId;
  ctx.planUserId = subject.planUserId;
  if (GetUserInfoFromUserId(ctx.user, ctx.userId) == kFalse) {
    return failed("CALC-C-0001");
  }
  Ini_GetModerateRange(ctx.moderateFrom, ctx.moderateTo);
  Ini_GetReportMaxDefault(ctx.maxima[0], ctx.maxima[1], ctx.maxima[2], ctx.maxima[3], ctx.maxima[4]);
  Ini_GetEdfaSetting(ctx.excludeFirstDay, ctx.excludeLastDay, ctx.lowStepCount);
  ctx.exclusions = ToFlag(ChartTypeExcludes(chartType));

  // The data state describes the subject's chart period.
  ctx.dataState = "3";
  bool periodHasData = false;
  if (QVDB_ExistData(ctx.userId, FileDate(subject.periodFrom), FileDate(subject.periodTo)) != kFalse) {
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
    return failed("CALC-C-0002", "MakeDataMain ChartType Err");
  }
  if (CalcStepActMin(ctx.userId, startDate, endDate, days, ctx.exclusions,
                     ToFlag(chartType == chart::kOneDayActivity)) == -1) {
    return failed("CALC-C-0002");
  }
  if (GetLanguage() == "1" && periodHasData && SetGraphDataUnit(1, ctx.userId, days, endDate) == kFalse) {
    return failed("CALC-C-0002");
  }
  const std::string path = MakeInterfaceFile(ctx, chartType, startDate, endDate, days);
  if (path.empty()) {
    // A chart without its file is no success.
    return failed("CALC-C-0002");
  }
  if (CheckDayRecordOrder(days) == kFalse) result.notices.push_back(Notice::Message("CALC-I-0001"));
  if (chart::ChartFamily(chartType) == chart::kWeightPlan) {
    if (auto problem = MakeWeightDataFile(ctx, startDate, endDate, days, path + ".sim")) {
      result.notices.push_back(std::move(*problem));
    }
  }
  interfaceFile = path;
  result.made = true;
  return result;
}
