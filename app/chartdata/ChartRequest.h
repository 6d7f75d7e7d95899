#pragma once
// The values of a chart request: read once when the request starts and
// handed to every step that writes its files.
#include <string>

#include "core/UserInfo.h"
#include "core/VbTypes.h"
#include "db/DayUnit.h"

// The values of one request: whose days, the settings read for it and the
// data state of its chart period.
struct ChartRequestContext {
  std::string userId;      // whose days are charted
  std::string planUserId;  // whose saved weight-loss plan the weight lines follow
  UserInfo user;
  std::string moderateFrom;  // "4" and "7" once a day with data was read
  std::string moderateTo;
  Flag excludeFirstDay = kFalse;
  Flag excludeLastDay = kFalse;
  std::string lowStepCount;
  std::string dataState;  // "2" data in the chart period, "3" none there, "4" never measured
  std::string maxima[5];
  Flag exclusions = kFalse;
  DayUnit unit = DayUnit::Metric;  // of the days' display distances and weights
};

// The request made last stays held until the next one: the entries that
// take no request argument read it (the weight-loss plan's day values apply
// its exclusion settings).
const ChartRequestContext& HeldChartRequest();
void HoldChartRequest(const ChartRequestContext& request);
