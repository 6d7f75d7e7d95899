// The chart interface file's lines: heading, day lines, week and period lines.
#include <gtest/gtest.h>

#include <sstream>

#include "ChartFileFixtures.h"
#include "chartdata/ChartInterfaceLines.h"
#include "chartdata/ChartNumber.h"

namespace {

using chartfix::Plan;
using chartfix::CalendarDays;
using chartfix::Fields;
using chartfix::Lines;
using chartfix::StoredDay;

// The user targets given to From (10000, 300, 23) are the settings' values, which stand in where
// the user's own is blank. Exclusions follow the chart type, so a test picks by its type code
// whether excluded days count.
ChartLineInputs Inputs(std::int16_t type, const char* from, const char* to, const UserInfo& user = {}) {
  ChartLineInputs in;
  in.chartType = type;
  in.start = CalendarDate::Parse(from);
  in.end = CalendarDate::Parse(to);
  in.moderateFrom = "4";
  in.moderateTo = "7";
  // These land in this order in fields 4 to 8 of the file's second line, after the two dates and
  // the two moderate bounds.
  const char* maxima[] = {"15000", "500", "100", "2000", "10000"};
  for (int i = 0; i < 5; ++i) in.maxima[i] = maxima[i];
  in.dataState = "2";
  in.exclusions = ChartTypeExcludes(type);
  in.targets = ChartUserTargets::From(user, "10000", "300", "23");
  return in;
}

UserInfo User(const char* targetStep, const char* targetCal, const char* extra3) {
  UserInfo u;
  u.USER_ID = "U000000001";
  u.TARGET_STEP = targetStep;
  u.TARGET_CAL = targetCal;
  u.EXTRA3 = extra3;
  return u;
}

// Whether any of the stored days lies between two "yyyymmdd" days.
ExistDataFn ExistIn(const std::vector<ChartDayRecord>& stored) {
  // The lambda holds its own copy of the days, so it stays valid after the caller's vector is
  // gone. Comparing as text gives date order because "yyyymmdd" has a fixed width.
  return [stored](const std::string& from, const std::string& to) {
    for (const auto& s : stored) {
      if (s.MEASUREMENT_DAY >= from && s.MEASUREMENT_DAY <= to) return true;
    }
    return false;
  };
}

// Returns the whole file text, heading first. The days argument is what gets charted, while stored
// only answers whether a range has data; left empty, it reports no data for any range.
std::string Write(const ChartLineInputs& in, const std::vector<ChartDayRecord>& days, const SimulationData& plan = {},
                  const std::vector<ChartDayRecord>& stored = {}) {
  std::ostringstream out;
  WriteInterfaceHeading(out, in, days);
  WriteInterfaceDataLines(out, in, days, ChartPlanWeight(plan), ExistIn(stored));
  return out.str();
}

TEST(ChartTypeCodes, ServedCodesAndExclusions) {
  for (int t : {5, 100, 101, 102, 200, 202, 300, 401, 502, 600, 800, 801, 802, 900, 901, 902}) {
    EXPECT_TRUE(IsServedChartType(static_cast<std::int16_t>(t))) << t;
  }
  for (int t : {0, 3, 700, 701, 103, 110, 1000, 99, -100, 6}) {
    EXPECT_FALSE(IsServedChartType(static_cast<std::int16_t>(t))) << t;
  }
  // Type 5 and the codes tried here that end in 1 or 2 leave out excluded days; 200 and 800,
  // charts by days, count them.
  EXPECT_TRUE(ChartTypeExcludes(5));
  EXPECT_TRUE(ChartTypeExcludes(201));
  EXPECT_TRUE(ChartTypeExcludes(802));
  EXPECT_FALSE(ChartTypeExcludes(200));
  EXPECT_FALSE(ChartTypeExcludes(800));
}

TEST(ChartInterfaceLines, SingleStoredDayOfAStepChart) {
  const std::vector<ChartDayRecord> stored = {StoredDay("2018/03/14", 8765)};
  const auto days = CalendarDays("2018/03/14", "2018/03/14", stored);
  const std::string file = Write(Inputs(200, "2018/03/14", "2018/03/14", User("9000", "", "")), days);
  EXPECT_EQ(chartfix::CompareGolden("type200_one_day.txt", file), "");
  const auto lines = Lines(file);
  // Three heading lines (type code, inputs, summary) come before the data lines, so one day makes
  // four and data starts at index 3.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(Fields(lines[1]).size(), 32u);
  EXPECT_EQ(Fields(lines[3]).size(), 786u);
  // Lines gives the same result with or without a final line end, so the ending is checked on the
  // raw text.
  EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
}

TEST(ChartInterfaceLines, WeekOfDaysWithEachDataState) {
  const std::vector<ChartDayRecord> stored = {StoredDay("2018/03/05", 4000), StoredDay("2018/03/07", 30),
                                              StoredDay("2018/03/10", 12000)};
  const auto days = CalendarDays("2018/03/05", "2018/03/11", stored);
  for (const char* state : {"2", "3", "4"}) {
    auto in = Inputs(100, "2018/03/05", "2018/03/11");
    in.dataState = state;
    const auto lines = Lines(Write(in, days));
    ASSERT_EQ(lines.size(), 10u) << state;
    // Three days count, the one with 30 steps included: (4000 + 30 + 12000) / 3 = 5343 steps.
    EXPECT_EQ(lines[2], "3,5343,250,1721,400.7,3.7") << state;
    for (std::size_t i = 3; i < lines.size(); ++i) {
      const auto f = Fields(lines[i]);
      // Index 3 is the 5th, so the stored 5th, 7th and 10th are at 3, 5 and 8. The other days get
      // a short line that starts with the inputs' data state.
      const bool stored = i == 3 || i == 5 || i == 8;
      EXPECT_EQ(f.size(), stored ? 786u : 27u) << lines[i];
      EXPECT_EQ(f[0], stored ? "0" : state) << lines[i];  // no day is excluded by steps for 100
    }
  }
}

TEST(ChartInterfaceLines, WeightBasedTargetAndNoCountedDay) {
  auto day = StoredDay("2018/03/14", 5000);
  day.WEIGHT_KG = day.DisplayWeight = "60.4";
  // 5 kcal a kilogram, also when the weight is shown in pounds
  auto pounds = chartfix::ImperialStoredDay("2018/03/14", 5000);
  pounds.WEIGHT_KG = "60.4";
  pounds.WEIGHT_PAUND = pounds.DisplayWeight = "133";
  for (const auto& shown : {day, pounds}) {
    const auto days = CalendarDays("2018/03/14", "2018/03/14", {shown});
    const auto lines = Lines(Write(Inputs(200, "2018/03/14", "2018/03/14", User("", "", "2")), days));
    // With EXTRA3 "2" the target follows the weight: 60.4 kg * 5 = 302. The pound day shows 133 in
    // field 14 but must still be reckoned from WEIGHT_KG; 133 * 5 would give 665. The leading
    // space is part of the field.
    EXPECT_EQ(Fields(lines[3])[9], " 302") << shown.DisplayWeight;
    EXPECT_EQ(Fields(lines[3])[14], shown.DisplayWeight);
    EXPECT_EQ(Fields(lines[3])[3], "10000");  // blank user target: the setting
    EXPECT_EQ(Fields(lines[3])[10], "1");
  }

  // the only day excluded: nothing counts
  day.DayStatus = "1";
  const auto excluded = CalendarDays("2018/03/14", "2018/03/14", {day});
  // The day is also passed as stored, so data exists in the range while no day counts; the summary
  // must then be all zeros.
  EXPECT_EQ(Lines(Write(Inputs(201, "2018/03/14", "2018/03/14"), excluded, {}, {day}))[2], "0,0,0,0,0,0");
}

TEST(ChartInterfaceLines, RangeWithoutDaysEndsAfterTheHeading) {
  // The end lies one day before the start, so there is no day to write, yet all three heading
  // lines are still expected.
  const auto lines = Lines(Write(Inputs(201, "2018/03/14", "2018/03/13"), {}));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "201");
  EXPECT_EQ(lines[1], "20180314,20180313,4,7,15000,500,100,2000,10000,,,,,,,,,,,,,,,,,,,,,,,23");
  EXPECT_EQ(lines[2], "0,0,0,0,0,0");
}

TEST(ChartInterfaceLines, OneDayChartCarriesEventsAndTimeBlock) {
  auto day = StoredDay("2018/03/14", 5000);
  std::string block;
  // Values cycle through 0 to 9, so the first of the 720 is 0 and the last is 719 % 10 = 9, which
  // shows a block that is shifted or cut short.
  for (int i = 0; i < 720; ++i) block += (i ? "," : "") + std::to_string(i % 10);
  day.ACT_LEVEL_BLOCK = block;
  day.MEASUREMENT_MODE = "1";
  for (const bool empty : {false, true}) {
    // The explicit length keeps the leading NUL and the text behind it; without it the string
    // would end at the NUL and be plainly empty. A block starting with NUL must count as empty.
    if (empty) day.ACT_LEVEL_BLOCK = std::string("\0 stale", 7);
    const auto days = CalendarDays("2018/03/14", "2018/03/14", {day});
    const auto f = Fields(Lines(Write(Inputs(5, "2018/03/14", "2018/03/14"), days))[3]);
    // The block fills fields 64 to 783, followed by the measurement mode and the exercise: 64 +
    // 720 + 2 = 786. An empty block keeps its commas, so the later fields do not move.
    ASSERT_EQ(f.size(), 786u) << empty;
    EXPECT_EQ(f[54], "0930");
    EXPECT_EQ(f[55], "1215");
    EXPECT_EQ(f[63], "");
    EXPECT_EQ(f[64], empty ? "" : "0");
    EXPECT_EQ(f[783], empty ? "" : "9");
    EXPECT_EQ(f[784], "1");
    EXPECT_EQ(f[785], day.EXERCISE);
  }
}

// A month by weeks: a short first week, a week without any stored day, a
// week whose stored days are all excluded, and full weeks.
TEST(ChartInterfaceLines, MonthByWeeks) {
  const auto stored = chartfix::MonthOfStoredDays();
  const auto days = CalendarDays("2018/03/01", "2018/03/31", stored);
  const std::string file = Write(Inputs(201, "2018/03/01", "2018/03/31", User("9000", "250", "1")), days,
                                 Plan("20180305", "20180325", "80", "74"), stored);
  EXPECT_EQ(chartfix::CompareGolden("type201_month.txt", file), "");
  const auto lines = Lines(file);
  // The weeks are 1-3, 4-10, 11-17, 18-24 and 25-31 March, five lines after the three of the
  // heading. Index 5 is thus the week without stored days and index 6 the excluded one.
  ASSERT_EQ(lines.size(), 8u);  // weeks end on Saturday, the range's last weekday
  EXPECT_EQ(Fields(lines[3])[1], "20180301");
  EXPECT_EQ(Fields(lines[3])[2], "20180303");
  const auto empty = Fields(lines[5]);
  EXPECT_EQ(empty.size(), 28u);
  // The inputs' data state is "2", but a week without stored days is written as "3" here.
  EXPECT_EQ(empty[0], "3");
  // The plan falls from 80 on the 5th to 74 on the 25th, so on the 17th, the week's last day, it
  // is at 80 - 6 * 12 / 20 = 76.4.
  EXPECT_EQ(empty[27], "76.4");  // plan weight of the week, one field further right
  const auto excluded = Fields(lines[6]);
  // A week whose days are all excluded still gets a full line with its exercise filled in; only
  // the leading "1" marks it.
  EXPECT_EQ(excluded.size(), 786u);
  EXPECT_EQ(excluded[0], "1");
  EXPECT_NE(excluded[785], "");
  const auto full = Fields(lines[7]);
  EXPECT_EQ(full.size(), 786u);
  EXPECT_EQ(full[36], "");
}

// Six months by 28-day periods: a shortened first period, a period without
// stored days and one with data in its second and fourth week only.
TEST(ChartInterfaceLines, SixMonthsByPeriods) {
  const auto stored = chartfix::SixMonthsOfStoredDays();
  const auto days = CalendarDays("2017/10/01", "2018/03/31", stored);
  const std::string file = Write(Inputs(202, "2017/10/01", "2018/03/31", User("9000", "250", "")), days,
                                 Plan("20180101", "20180315", "80", "74"), stored);
  EXPECT_EQ(chartfix::CompareGolden("type202_six_months.txt", file), "");
  const auto lines = Lines(file);
  // The range has 182 days: a first period of 14 and six of 28, so seven lines follow the heading.
  // Counting from 15 October, index 6 starts on 10 December and index 7 on 7 January.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(Fields(lines[3])[1], "20171001");
  EXPECT_EQ(Fields(lines[3])[2], "20171014");
  const auto empty = Fields(lines[6]);
  EXPECT_EQ(empty[0], "3");
  EXPECT_EQ(empty[1], "20171210");
  EXPECT_EQ(empty.size(), 28u);
  // second and fourth week: the sum of their exercise over two weeks
  double sum = 0;
  for (const auto& s : stored) {
    if (s.MEASUREMENT_DAY >= "20180107" && s.MEASUREMENT_DAY <= "20180203") sum += std::stod(s.EXERCISE);
  }
  const auto sparse = Fields(lines[7]);
  // The weekly mean divides by the two weeks that have data; dividing by all four weeks of the
  // period would halve it.
  EXPECT_EQ(sparse[785], chartnum::FormatDecimals(sum / 2, 1));
}

}  // namespace
