#pragma once
// The chart request: a chart type code and a date range turned into the
// chart interface file, the weight data file (800-802) and the header file
// in TEMPDATA_PATH, from the stored days of the chart's user.
#include <cstdint>
#include <string>
#include <vector>

#include "chartdata/ChartRequest.h"
#include "chartdata/Notice.h"
#include "core/VbTypes.h"
#include "db/ChartDayRecord.h"

// Whose chart over which period: what a chart request takes besides its
// type, its dates, the stored days and the settings.
struct ChartSubject {
  std::string userId;      // whose days are charted
  std::string planUserId;  // whose saved weight-loss plan the weight lines follow
  std::string periodFrom;  // the chart period ("yyyy/mm/dd") the data state describes
  std::string periodTo;
};

// The subject of a chart request made while `currentUserId` is chosen: the
// receive user's days while a download names one, else the current user's;
// always the current user's plan.
ChartSubject ChartSubjectOf(const std::string& receiveUserId, const std::string& currentUserId,
                            const std::string& periodFrom, const std::string& periodTo);
// The subject the shared state names: the charted user, the current user's
// plan and the chart period.
ChartSubject ChartSubjectFromSharedState();

// What a chart request gives back besides its files: whether the chart
// interface file was written, and what the window is to tell the user, in
// order (shown by no one here).
struct ChartDataResult {
  bool made = false;
  Notices notices;
};

// MakeChartData and MakeDataMain for the subject given; the messages come
// back in the result instead of being shown. The request's values stay held
// afterwards (HeldChartRequest), however it ended.
ChartDataResult MakeChartDataFor(const ChartSubject& subject, std::int16_t chartType, const std::string& startDate,
                                 const std::string& endDate, std::string& interfaceFile, std::string& headerFile);
ChartDataResult MakeDataMainFor(const ChartSubject& subject, std::int16_t chartType, const std::string& startDate,
                                const std::string& endDate, std::string& interfaceFile,
                                std::vector<ChartDayRecord>& days);

// For the subject of the shared state (ChartSubjectFromSharedState):
// True when the chart interface file was written; then interfaceFile holds
// its path and headerFile the header file's ("" when that one failed). On
// False neither is changed; the messages have been shown.
Flag MakeChartData(std::int16_t chartType, const std::string& startDate, const std::string& endDate,
                   std::string& interfaceFile, std::string& headerFile);
Flag MakeDataMain(std::int16_t chartType, const std::string& startDate, const std::string& endDate,
                  std::string& interfaceFile, std::vector<ChartDayRecord>& days);
