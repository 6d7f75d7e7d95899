#pragma once
// The values of the chart request being made, kept by the module until the
// next request.
#include <string>

#include "core/UserInfo.h"
#include "core/VbTypes.h"

// The values of the request being made; they stay until the next request
// (the header file and the day values read them).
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
};

ChartRequestContext& ChartRequest();
