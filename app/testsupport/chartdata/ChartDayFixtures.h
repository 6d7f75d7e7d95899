#pragma once
// Day records and plans for the chart tests and the benchmark: a stored day
// with physically consistent values that vary with the date and the steps,
// a saved plan, and the calendar days of a range as the chart request builds
// them (stored days on their dates, the others blank with status "1").
// Header-only.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/CalendarDate.h"
#include "core/UnitConvert.h"
#include "db/ChartDayRecord.h"
#include "db/DayUnit.h"
#include "plan/SimulationData.h"

namespace chartfix {

// A stored day as a person wearing the monitor records it. The steps decide
// the minutes spent walking (100 steps a minute), spread over levels 2 to 9;
// level 1 is an hour and a half and more of moving about. The activity time
// is the time at levels 4 to 9 (the intensity range 4 to 9), so it equals
// the moderate and vigorous parts together; exercise, activity and total
// energy and the distance (a 70 cm stride) follow from those minutes, and
// the weight drifts by 0.1 kg a day between 61 and 63 kg.
inline ChartDayRecord StoredDay(const std::string& ymd, int steps, const std::string& receiveId = "R000000001",
                                int seq = 1) {
  // Share of the walking minutes at levels 1 to 9, and the METs of each level.
  static constexpr double kWalkingShare[9] = {0, 0.30, 0.20, 0.18, 0.12, 0.09, 0.06, 0.03, 0.02};
  static constexpr double kMets[9] = {1.8, 2.3, 2.9, 3.6, 4.3, 5.2, 6.1, 7.1, 8.3};
  constexpr int kEpochsPerMinute = 15;  // 4-second epochs
  const CalendarDate d = CalendarDate::Parse(ymd);
  const int k = d.days % 97;
  const int drift = d.days % 40;
  const double weight = 61.0 + 0.1 * (drift < 20 ? drift : 40 - drift);
  const double walkingMinutes = steps / 100.0;
  std::int32_t epochs[9];
  epochs[0] = (90 + k) * kEpochsPerMinute;
  for (int i = 1; i < 9; ++i)
    epochs[i] = static_cast<std::int32_t>(std::lround(walkingMinutes * kWalkingShare[i] * kEpochsPerMinute));
  std::int32_t inRange = 0;
  double activityKcal = 0;
  for (int i = 0; i < 9; ++i) {
    if (i >= 3) inRange += epochs[i];
    activityKcal += (kMets[i] - 1.0) * weight * epochs[i] / (60.0 * kEpochsPerMinute);
  }
  const auto fixed = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return std::string(text);
  };
  const double km = steps * 0.7 / 1000.0;

  ChartDayRecord r;
  r.RECEIVE_ID = receiveId;
  r.SEQ_NUM = std::to_string(seq);
  r.MEASUREMENT_DAY = d.ToYmd();
  r.WEEK_DAY = GetWeekdayNo(d.ToSlashYmd());
  r.STEP_COUNT = std::to_string(steps);
  r.TARGET_STEP = "8000";
  r.StepTargetFlag = "0";
  r.ACTIVITY = std::to_string(std::lround(activityKcal));
  r.TARGET_CAL = "200";
  r.CalTargetFlag = "1";
  r.ACCUMULATION_TIME = std::to_string(inRange);
  r.TARGET_TIME = "30";
  r.TimeTargetFlag = "1";
  r.ENERGY_EXPENDITURE = std::to_string(std::lround(weight * 24.0 + activityKcal));
  r.SELECT_UNIT = r.DisplayUnit = "0";
  r.WEIGHT_KG = r.DisplayWeight = fixed(weight);
  r.WEIGHT_PAUND = std::to_string(std::lround(weight * 2.2046));
  r.HEIGHT_CM = r.DisplayHeight = "170";
  r.HEIGHT_FEET = "5";
  r.HEIGHT_INCH = "7";
  r.MEASUREMENT_MODE = "0";
  r.DAXOMER = "1";
  r.GENDAR = "0";
  r.AGE = "45";
  r.DISTANCE_KM = r.DisplayDistance = fixed(km);
  r.DISTANCE_MILE = fixed(km / 1.609344);
  r.LOWER_BOUND = "4";
  r.UPPER_BOUND = "9";
  for (int i = 1; i <= 9; ++i) r.Level(i) = std::to_string(epochs[i - 1]);
  r.EVENT_1 = "0930";
  r.EVENT_2 = "1215";
  r.LatestOfDay = kTrue;
  r.DayStatus = "0";
  r.EXERCISE = fixed(CalcExerciseAmount(epochs[3], epochs[4], epochs[5], epochs[6], epochs[7], epochs[8]));
  return r;
}

// The same day of a user whose monitor counts in pounds and miles: the row
// holds both units, as a download stores it, and reads in the imperial
// ones (a 70 cm stride is 27.6 in; 170 cm is 5' 7"; 17,843 steps are
// 12.5 km, 7.8 miles).
inline ChartDayRecord ImperialStoredDay(const std::string& ymd, int steps, const std::string& receiveId = "R000000001",
                                        int seq = 1) {
  ChartDayRecord r = StoredDay(ymd, steps, receiveId, seq);
  r.SELECT_UNIT = r.DisplayUnit = "1";
  r.DisplayWeight = r.WEIGHT_PAUND;
  r.DisplayHeight = FeetAndInchesText(r.HEIGHT_FEET, r.HEIGHT_INCH);
  r.DisplayDistance = r.DISTANCE_MILE;
  return r;
}

inline SimulationData Plan(const char* start, const char* goal, const char* startWeight, const char* target) {
  SimulationData p;
  p.DietStart = start;
  p.DietEnd = goal;
  p.StartWeight = startWeight;
  p.TargetWeight = target;
  return p;
}

inline std::vector<ChartDayRecord> CalendarDays(const std::string& from, const std::string& to,
                                         const std::vector<ChartDayRecord>& stored) {
  std::vector<ChartDayRecord> days;
  const CalendarDate first = CalendarDate::Parse(from);
  for (CalendarDate d = first; d <= CalendarDate::Parse(to); d = d + 1) {
    ChartDayRecord r;
    r.MEASUREMENT_DAY = d.ToYmd();
    r.WEEK_DAY = GetWeekdayNo(d.ToSlashYmd());
    r.DayStatus = "1";
    for (const auto& s : stored) {
      if (s.MEASUREMENT_DAY == r.MEASUREMENT_DAY) r = s;
    }
    days.push_back(r);
  }
  return days;
}

// March 2018 as stored: no day from 11 to 17 March, low-step days (excluded
// with a low step count of 50) from 18 to 24 March and on the 27th.
inline std::vector<ChartDayRecord> MonthOfStoredDays() {
  std::vector<ChartDayRecord> stored;
  for (CalendarDate d = CalendarDate::Parse("2018/03/01"); d <= CalendarDate::Parse("2018/03/31"); d = d + 1) {
    if (d >= CalendarDate::Parse("2018/03/11") && d <= CalendarDate::Parse("2018/03/17")) continue;
    const bool low = (d >= CalendarDate::Parse("2018/03/18") && d <= CalendarDate::Parse("2018/03/24")) || d.Day() == 27;
    auto r = StoredDay(d.ToSlashYmd(), low ? 20 + d.Day() : 3000 + (d.days * 731) % 9000);
    if (low) r.DayStatus = "1";
    stored.push_back(r);
  }
  return stored;
}

// October 2017 to March 2018 as stored: nothing from 10 December to
// 6 January, only the second and fourth week of the next 28 days, every
// fifth day missing and every eleventh a low-step day.
inline std::vector<ChartDayRecord> SixMonthsOfStoredDays() {
  std::vector<ChartDayRecord> stored;
  for (CalendarDate d = CalendarDate::Parse("2017/10/01"); d <= CalendarDate::Parse("2018/03/31"); d = d + 1) {
    if (d >= CalendarDate::Parse("2017/12/10") && d <= CalendarDate::Parse("2018/01/06")) continue;
    if (d >= CalendarDate::Parse("2018/01/07") && d <= CalendarDate::Parse("2018/02/03")) {
      const std::int32_t week = (d - CalendarDate::Parse("2018/01/07")) / 7;
      if (week != 1 && week != 3) continue;
    }
    if (d.days % 5 == 0) continue;
    const bool low = d.days % 11 == 0;
    auto r = StoredDay(d.ToSlashYmd(), low ? 45 : 2000 + (d.days * 389) % 11000);
    if (low) r.DayStatus = "1";
    stored.push_back(r);
  }
  return stored;
}

}  // namespace chartfix
