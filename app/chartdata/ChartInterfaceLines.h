#pragma once
// The lines of the chart interface file: the chart type, the request line,
// the averages line and the day, week or period lines. Pure text building:
// the file itself and the database questions are the caller's.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/CalendarDate.h"
#include "chartdata/ChartPlanWeight.h"
#include "db/ChartDayRecord.h"
#include "db/DayUnit.h"
#include "core/UserInfo.h"

// The user's targets as every data line carries them.
struct ChartUserTargets {
  std::string stepTarget;      // field 3
  std::string stepTargetFlag;  // field 4
  std::string calTarget;       // field 9 unless it follows the weight
  bool calFromWeight = false;  // EXTRA3 "2": field 9 from the day's weight
  std::string calTargetFlag;   // field 10
  std::string exerciseTarget;  // field 31 of line 2

  // Blank user values give way to the USER_DEFAULT settings passed here.
  static ChartUserTargets From(const UserInfo& user, const std::string& defaultStepTarget,
                               const std::string& defaultActCalTarget, const std::string& defaultExercise);
};

struct ChartLineInputs {
  std::int16_t chartType = 0;
  CalendarDate start;
  CalendarDate end;
  std::string moderateFrom;
  std::string moderateTo;
  std::string maxima[5];
  std::string dataState;    // "2", "3" or "4" for day lines without data
  bool exclusions = false;  // chart type 5 and the codes ending in 1 or 2
  ChartUserTargets targets;
  DayUnit unit = DayUnit::Metric;  // of the display distances and weights
};

// Whether the database holds rows of the chart's user between two days
// ("yyyymmdd", both included).
using ExistDataFn = std::function<bool(const std::string& fromYmd, const std::string& toYmd)>;

// Lines 1 to 3.
void WriteInterfaceHeading(std::ostream& out, const ChartLineInputs& in, const std::vector<ChartDayRecord>& days);
// The data lines from line 4 on: one record per calendar day of the range.
void WriteInterfaceDataLines(std::ostream& out, const ChartLineInputs& in, const std::vector<ChartDayRecord>& days,
                             const ChartPlanWeight& plan, const ExistDataFn& existData);

// The chart type codes that the chart files serve.
bool IsServedChartType(std::int16_t chartType);
// Chart type 5 and the codes ending in 1 or 2 leave out the excluded days.
bool ChartTypeExcludes(std::int16_t chartType);
