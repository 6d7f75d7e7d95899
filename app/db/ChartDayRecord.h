#pragma once
// One DAY_MEASUREMENT row prepared for the charts and the simulation.
// QVDB_GetChartData fills it from the table; the chart data builder adds the
// moderate and vigorous amounts and the day's two-minute values, and uses the
// same record for the calendar days that have no row.
#include <cstdint>
#include <string>

#include "core/VbTypes.h"

struct ChartDayRecord {
  std::string RECEIVE_ID;          // 0
  std::string SEQ_NUM;             // 1
  std::string MEASUREMENT_DAY;     // 2  "yyyymmdd"
  std::string WEEK_DAY;            // 3  "1" Monday .. "7" Sunday
  std::string STEP_COUNT;          // 4
  std::string TARGET_STEP;         // 5
  std::string StepTargetFlag;      // 6  "1" when SELECT_TARGET is "1"
  std::string ACTIVITY;            // 7  activity energy, kcal
  std::string TARGET_CAL;          // 8
  std::string CalTargetFlag;       // 9  "0" when SELECT_TARGET is "1", else "1"
  std::string ACCUMULATION_TIME;   // 10
  std::string TARGET_TIME;         // 11
  std::string TimeTargetFlag;      // 12 "0" when SELECT_TARGET is "1", else "1"
  std::string ENERGY_EXPENDITURE;  // 13 total energy, kcal
  std::string DisplayUnit;         // 14 SELECT_UNIT of the row
  std::string DisplayWeight;       // 15 weight in the row's (or the chart's) unit
  std::string DisplayHeight;       // 16
  std::string WEIGHT_KG;           // 17
  std::string WEIGHT_PAUND;        // 18
  std::string HEIGHT_CM;           // 19
  std::string HEIGHT_FEET;         // 20
  std::string HEIGHT_INCH;         // 21
  std::string SELECT_UNIT;         // 22 "0" metric, "1" imperial
  std::string MEASUREMENT_MODE;    // 23
  std::string DAXOMER;             // 24 model code
  std::string GENDAR;              // 25
  std::string AGE;                 // 26
  std::string DisplayDistance;     // 27
  std::string DISTANCE_KM;         // 28
  std::string DISTANCE_MILE;       // 29
  std::string LOWER_BOUND;         // 30
  std::string UPPER_BOUND;         // 31
  std::string MODERATE;            // 32 moderate epoch count (chart data builder)
  std::string VIGOROUS;            // 33 vigorous epoch count (chart data builder)
  std::string Spare34;             // 34
  float ModerateMinutes = 0.0F;    // 35
  float VigorousMinutes = 0.0F;    // 36
  std::int32_t Spare37 = 0;        // 37
  std::string ACTIVITY_LEVEL_1;    // 38
  std::string ACTIVITY_LEVEL_2;
  std::string ACTIVITY_LEVEL_3;
  std::string ACTIVITY_LEVEL_4;
  std::string ACTIVITY_LEVEL_5;
  std::string ACTIVITY_LEVEL_6;
  std::string ACTIVITY_LEVEL_7;
  std::string ACTIVITY_LEVEL_8;
  std::string ACTIVITY_LEVEL_9;    // 46
  std::string Spare47;             // 47
  std::string EVENT_1;             // 48 "9999" (no event) read as ""
  std::string EVENT_2;
  std::string EVENT_3;
  std::string EVENT_4;
  std::string EVENT_5;
  std::string EVENT_6;
  std::string EVENT_7;
  std::string EVENT_8;
  std::string EVENT_9;
  std::string EVENT_10;            // 57
  std::string ACT_LEVEL_BLOCK;     // 58 720 comma-separated two-minute values
  std::string Spare59;             // 59
  std::string Spare60;             // 60
  std::string Spare61;             // 61
  std::string Spare62;             // 62
  std::string Spare63;             // 63
  Flag LatestOfDay = kFalse;       // 64 -1 on the day's row of the newest download
  std::string DayStatus;           // 65 "0" counts, "1" excluded or no data
  std::string Spare66;             // 66
  std::string EXERCISE;            // 67 exercise amount of the day
  std::string ACTIVITY_LEVEL_0;    // level 0, for a moderate range that starts there

  // Level i (1..9) and event i (1..10) by number, for loops over them.
  std::string& Level(int i) { return this->*kLevelFields[i - 1]; }
  const std::string& Level(int i) const { return this->*kLevelFields[i - 1]; }
  std::string& Event(int i) { return this->*kEventFields[i - 1]; }
  const std::string& Event(int i) const { return this->*kEventFields[i - 1]; }

  static constexpr std::string ChartDayRecord::*kLevelFields[9] = {
      &ChartDayRecord::ACTIVITY_LEVEL_1, &ChartDayRecord::ACTIVITY_LEVEL_2, &ChartDayRecord::ACTIVITY_LEVEL_3,
      &ChartDayRecord::ACTIVITY_LEVEL_4, &ChartDayRecord::ACTIVITY_LEVEL_5, &ChartDayRecord::ACTIVITY_LEVEL_6,
      &ChartDayRecord::ACTIVITY_LEVEL_7, &ChartDayRecord::ACTIVITY_LEVEL_8, &ChartDayRecord::ACTIVITY_LEVEL_9};
  static constexpr std::string ChartDayRecord::*kEventFields[10] = {
      &ChartDayRecord::EVENT_1, &ChartDayRecord::EVENT_2, &ChartDayRecord::EVENT_3, &ChartDayRecord::EVENT_4,
      &ChartDayRecord::EVENT_5, &ChartDayRecord::EVENT_6, &ChartDayRecord::EVENT_7, &ChartDayRecord::EVENT_8,
      &ChartDayRecord::EVENT_9, &ChartDayRecord::EVENT_10};
};
