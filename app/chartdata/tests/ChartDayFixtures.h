#pragma once
// Day records and plans for the chart tests and the benchmark: a stored day
// with plausible values that vary with the date, a saved plan, and the
// calendar days of a range as the chart request builds them (stored days on
// their dates, the others blank with status "1"). Header-only.
#include <string>
#include <vector>

#include "core/CalendarDate.h"
#include "db/ChartDayRecord.h"
#include "simulation/SimulationData.h"

namespace chartfix {

inline ChartDayRecord StoredDay(const std::string& ymd, int steps, const std::string& receiveId = "R000000001",
                                int seq = 1) {
  const CalendarDate d = CalendarDate::Parse(ymd);
  const int k = d.days % 97;
  ChartDayRecord r;
  r.RECEIVE_ID = receiveId;
  r.SEQ_NUM = std::to_string(seq);
  r.MEASUREMENT_DAY = d.ToYmd();
  r.WEEK_DAY = GetWeekdayNo(d.ToSlashYmd());
  r.STEP_COUNT = std::to_string(steps);
  r.TARGET_STEP = "8000";
  r.StepTargetFlag = "0";
  r.ACTIVITY = std::to_string(150 + k);
  r.TARGET_CAL = "200";
  r.CalTargetFlag = "1";
  r.ACCUMULATION_TIME = std::to_string(600 + 7 * k);
  r.TARGET_TIME = "30";
  r.TimeTargetFlag = "1";
  r.ENERGY_EXPENDITURE = std::to_string(1800 + 3 * k);
  r.SELECT_UNIT = r.DisplayUnit = "0";
  r.WEIGHT_KG = r.DisplayWeight = std::to_string(60 + k % 5) + "." + std::to_string(k % 10);
  r.WEIGHT_PAUND = "135";
  r.HEIGHT_CM = r.DisplayHeight = "170";
  r.HEIGHT_FEET = "5";
  r.HEIGHT_INCH = "7";
  r.MEASUREMENT_MODE = "0";
  r.DAXOMER = "1";
  r.GENDAR = "0";
  r.AGE = "45";
  r.DISTANCE_KM = r.DisplayDistance = std::to_string(steps / 1400) + "." + std::to_string(k % 10);
  r.DISTANCE_MILE = "1.5";
  r.LOWER_BOUND = "4";
  r.UPPER_BOUND = "7";
  for (int i = 1; i <= 9; ++i) r.Level(i) = std::to_string((10 - i) * (40 + k) + i);
  r.EVENT_1 = "0930";
  r.EVENT_2 = "1215";
  r.LatestOfDay = kTrue;
  r.DayStatus = "0";
  r.EXERCISE = std::to_string(k % 4) + "." + std::to_string((k * 3) % 10);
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
