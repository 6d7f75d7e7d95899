/*
 * Turns a chart request into the files of a chart: it resolves whose data is charted, collects the
 * user and settings, calculates the day values, brings them to one unit and writes the interface
 * file, plus a weight file or a header file where needed. Control runs from the public entries
 * through MakeHeldRequestFiles to MakeRequestFiles, which share one ChartRequestContext and one
 * list of days. Problems come back as notices; MakeChartData and MakeDataMain show them, while the
 * variants ending in For leave that to their caller.
 */
#include "chartdata/QVChartDataCalc.h"

#include <exception>
#include <optional>

#include "ChartCodes.h"
#include "chartdata/ChartDayValues.h"
#include "chartdata/ChartInterfaceFile.h"
#include "chartdata/ChartInterfaceLines.h"
#include "chartdata/DayRecordOrder.h"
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

// The values of the request for `subject`: its user, the settings and the
// data state of the subject's chart period. False (with `request` partly
// filled) when the user is not found.
bool ReadChartRequest(const ChartSubject& subject, std::int16_t chartType, ChartRequestContext& request,
                      bool& periodHasData) {
  request = ChartRequestContext{};
  request.userId = subject.userId;
  request.planUserId = subject.planUserId;
  if (GetUserInfoFromUserId(request.user, request.userId) == kFalse) return false;
  Ini_GetModerateRange(request.moderateFrom, request.moderateTo);
  Ini_GetReportMaxDefault(request.maxima[0], request.maxima[1], request.maxima[2], request.maxima[3],
                          request.maxima[4]);
  Ini_GetEdfaSetting(request.excludeFirstDay, request.excludeLastDay, request.lowStepCount);
  request.exclusions = ToFlag(ChartTypeExcludes(chartType));

  // The state starts at "3", becomes "2" when the subject's chart period has data, and ends as "4"
  // when the user has no measured range at all. That check must come last, as it overrules the
  // others and clears periodHasData. The period tested is the subject's own, not the start and end
  // dates of the request.
  request.dataState = "3";
  periodHasData = false;
  if (QVDB_ExistData(request.userId, FileDate(subject.periodFrom), FileDate(subject.periodTo)) != kFalse) {
    request.dataState = "2";
    periodHasData = true;
  }
  std::string firstMeasured, lastMeasured;
  GetDataRange(request.userId, firstMeasured, lastMeasured, kFalse);
  if (firstMeasured.empty() || lastMeasured.empty()) {
    request.dataState = "4";
    periodHasData = false;
  }
  return true;
}

// Shows every day in the unit of the user's latest day, in either language,
// and keeps that unit in the request for the files to name. A unit that
// cannot be read fails an English chart with data (false); any other chart
// then takes the unit the day readers give the period's latest day.
bool ApplyChartUnit(ChartRequestContext& request, std::vector<ChartDayRecord>& days, const std::string& endDate,
                    bool periodHasData) {
  // With no measurements there is nothing to convert: the days stay as they are and the request
  // keeps its initial unit.
  if (request.dataState == "4") return true;
  const bool mustRead = periodHasData && GetLanguage() == "1";
  std::optional<DayUnit> unit;
  try {
    unit = SetGraphDataUnitOf(1, request.userId, days, endDate);
  } catch (...) {
    // unit is still empty here, so a swallowed error takes the same fallback as an unreadable
    // unit.
    if (mustRead) throw;
  }
  if (!unit) {
    if (mustRead) return false;
    // The last flagged record decides, since each later one overwrites the choice; with none
    // flagged the unit is metric.
    unit = DayUnit::Metric;
    for (const ChartDayRecord& r : days)
      if (r.LatestOfDay != kFalse) unit = DayUnitOf(r.SELECT_UNIT);
    ConvertGraphDataUnit(*unit, days);
  }
  request.unit = *unit;
  return true;
}

// MakeDataMainFor with the request's values in `request`, the day values
// and the files all made from them.
ChartDataResult MakeRequestFiles(const ChartSubject& subject, std::int16_t chartType, const std::string& startDate,
                                 const std::string& endDate, ChartRequestContext& request, std::string& interfaceFile,
                                 std::vector<ChartDayRecord>& days) {
  ChartDataResult result;
  const auto failed = [&result](const char* key, const char* extra = "") {
    result.notices.push_back(Notice::Message(key, extra));
    return result;
  };
  bool periodHasData = false;
  if (!ReadChartRequest(subject, chartType, request, periodHasData)) {
    return failed("CALC-C-0001");
  }

  // Reset to one blank record before the type check, so an unserved type leaves that record, while
  // an unknown user leaves the caller's list untouched.
  days.assign(1, ChartDayRecord{});
  if (!IsServedChartType(chartType)) {
    return failed("CALC-C-0002", "MakeDataMain ChartType Err");
  }
  if (CalcStepActMin(request, startDate, endDate, days, ToFlag(chartType == chart::kOneDayActivity)) == -1) {
    return failed("CALC-C-0002");
  }
  if (!ApplyChartUnit(request, days, endDate, periodHasData)) return failed("CALC-C-0002");
  const std::string path = MakeInterfaceFile(request, chartType, startDate, endDate, days);
  if (path.empty()) {
    // A chart without its file is no success.
    return failed("CALC-C-0002");
  }
  // The interface file exists by now: a wrong day order or a failed weight file adds a notice but
  // does not turn the result into a failure.
  if (CheckDayRecordOrder(days) == kFalse) result.notices.push_back(Notice::Message("CALC-I-0001"));
  if (chart::ChartFamily(chartType) == chart::kWeightPlan) {
    if (auto problem = MakeWeightDataFile(request, startDate, endDate, days, path + ".sim")) {
      result.notices.push_back(std::move(*problem));
    }
  }
  // Set only on success, so a failed request leaves the caller's path unchanged.
  interfaceFile = path;
  result.made = true;
  return result;
}

// MakeRequestFiles, after which the request stays held (HoldChartRequest)
// however it ended.
ChartDataResult MakeHeldRequestFiles(const ChartSubject& subject, std::int16_t chartType, const std::string& startDate,
                                     const std::string& endDate, ChartRequestContext& request,
                                     std::string& interfaceFile, std::vector<ChartDayRecord>& days) {
  ChartDataResult result;
  try {
    result = MakeRequestFiles(subject, chartType, startDate, endDate, request, interfaceFile, days);
  } catch (...) {
    // Held before rethrowing, so that later use of the held request sees this attempt, even partly
    // filled, and not the one before.
    HoldChartRequest(request);
    throw;
  }
  HoldChartRequest(request);
  return result;
}

}  // namespace

// A receive user, when given, is the one charted, but the plan user is the current one: receive
// "B" with current "A" charts B with plan user A, and an empty receive id charts A.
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

// Unlike MakeChartData it makes no header file and lets exceptions reach the caller. The days it
// fills can go on to MakeHeaderFile, whose short form then uses the held request.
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
    ChartRequestContext request;
    std::vector<ChartDayRecord> days(1);
    std::string path;
    result = MakeHeldRequestFiles(subject, chartType, startDate, endDate, request, path, days);
    if (result.made) {
      interfaceFile = path;
      // A failed header gives an empty path here and leaves made true, so a caller that needs the
      // header must test headerFile itself.
      headerFile = MakeHeaderFile(request, startDate, endDate, days);
    }
  } catch (const std::exception& e) {
    WriteTraceLog("2", "MakeChartData", std::string("MAKE_CHART_ERROR: ") + e.what());
    result.made = false;
  }
  return result;
}

// The local request ends with the call; later steps reach its values through the held one.
ChartDataResult MakeDataMainFor(const ChartSubject& subject, std::int16_t chartType, const std::string& startDate,
                                const std::string& endDate, std::string& interfaceFile,
                                std::vector<ChartDayRecord>& days) {
  ChartRequestContext request;
  return MakeHeldRequestFiles(subject, chartType, startDate, endDate, request, interfaceFile, days);
}
