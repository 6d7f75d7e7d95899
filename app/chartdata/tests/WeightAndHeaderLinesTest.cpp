// The weight data file's points and the header file's seven lines.
#include <gtest/gtest.h>

#include <sstream>

#include "ChartFileFixtures.h"
#include "chartdata/HeaderLines.h"
#include "chartdata/WeightDataLines.h"

namespace {

using chartfix::Plan;
using chartfix::CalendarDays;
using chartfix::Fields;
using chartfix::Lines;
using chartfix::StoredDay;

// Runs the writer into a string so a test can compare the whole file and single lines. The weekday
// of the points comes from `lastMeasured` through WeightPointWeekday, and an empty text stands for
// a user who was never measured. `days` must cover the same range as `from` and `to`.
std::string WeightFile(const SimulationData& plan, const std::string& lastMeasured, const char* from, const char* to,
                       const std::vector<ChartDayRecord>& days) {
  std::ostringstream out;
  WriteWeightDataLines(out, plan, WeightPointWeekday(lastMeasured), CalendarDate::Parse(from), CalendarDate::Parse(to),
                       days);
  return out.str();
}

// Last measured on a Wednesday (4 April): a point every Wednesday and on the day
// before the range's last day, each with the latest weight since the point
// before; the last day's own weight never shows.
TEST(WeightDataLines, WeeklyPointsOnTheLatestMeasurementWeekday) {
  std::vector<ChartDayRecord> stored;
  // The 2nd, 5th and 6th all fall before the first point on the 7th, so only the 6th, stored[2],
  // may show there. The 31st is the range's last day and must stay out of the file.
  for (const char* d : {"2018/03/02", "2018/03/05", "2018/03/06", "2018/03/20", "2018/03/29", "2018/03/31"}) {
    stored.push_back(StoredDay(d, 5000));
  }
  const auto days = CalendarDays("2018/03/01", "2018/03/31", stored);
  // The plan loses 6 over the 20 days from 5 to 25 March, 0.3 a day. Two days in, on the 7th, that
  // gives 80 - 0.6 = 79.4, and 16 days in, on the 21st, 80 - 4.8 = 75.2. After the plan's end the
  // target stays at 74.
  const std::string file = WeightFile(Plan("20180305", "20180325", "80", "74"), "20180404", "2018/03/01",
                                      "2018/03/31", days);
  EXPECT_EQ(chartfix::CompareGolden("type801_weight.sim", file), "");
  const auto lines = Lines(file);
  // Two lines come before the points, which fall on 7, 14, 21, 28 and 30 March.
  ASSERT_EQ(lines.size(), 2u + 5u);
  EXPECT_EQ(lines[1], "20180305,80,20180325,74");
  EXPECT_EQ(lines[2], "20180307," + stored[2].DisplayWeight + ",79.4");  // Wednesday 7 March
  EXPECT_EQ(lines[4], "20180321," + stored[3].DisplayWeight + ",75.2");
  // Nothing was measured from the 22nd to the 28th, so the weight stays empty; the value of the
  // 20th is not carried on.
  EXPECT_EQ(lines[5], "20180328,,74");
  EXPECT_EQ(lines[6], "20180330," + stored[4].DisplayWeight + ",74");
}

// With an empty plan and no stored days the separators remain, so each line keeps its number of
// fields.
TEST(WeightDataLines, NeverMeasuredUserWithoutPlan) {
  const auto days = CalendarDays("2018/03/01", "2018/03/14", {});
  const auto lines = Lines(WeightFile({}, "", "2018/03/01", "2018/03/14", days));
  // Saturdays 3 and 10 March, then the 13th
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], ",,,");
  EXPECT_EQ(lines[2], "20180303,,");
  EXPECT_EQ(lines[3], "20180310,,");
  EXPECT_EQ(lines[4], "20180313,,");
  // the second-to-last day itself on the point weekday: one line only
  EXPECT_EQ(Lines(WeightFile({}, "", "2018/03/01", "2018/03/11", CalendarDays("2018/03/01", "2018/03/11", {})))
                .size(),
            4u);
  // a range of one day has no point
  EXPECT_EQ(Lines(WeightFile({}, "", "2018/03/01", "2018/03/01", CalendarDays("2018/03/01", "2018/03/01", {})))
                .size(),
            2u);
}

HeaderInputs Header() {
  HeaderInputs in;
  in.user.FIRST_NAME = "Anna";
  in.user.MIDDLE_NAME = "B";
  in.user.LAST_NAME = "Berg";
  in.user.NICK_NAME = "Ann";
  in.user.COMMENT = "Morning walks";
  in.groupName = "Default";
  in.maleCaption = "男性";
  in.femaleCaption = "女性";
  in.start = CalendarDate::Parse("2018/01/01");
  in.end = CalendarDate::Parse("2018/01/07");
  in.effectiveDays = 5;
  in.stepTarget = "8000";
  in.intakeTarget = "1800";
  in.actMinTarget = "30";
  in.moderateFrom = "4";
  in.moderateTo = "7";
  in.lowStepCount = "500";
  in.institution = "Health Centre";
  return in;
}

TEST(HeaderLines, MetricUserFromAStoredDay) {
  HeaderInputs in = Header();
  // The blanks around the age must be trimmed, and "1" picks the female caption. Height and weight
  // are given in both unit systems, so the expected line also proves that the metric pair was
  // chosen.
  in.profile = {true, " 45 ", "1", "170", "5", "7", "62.5", "138", DayUnit::Metric, "1"};
  std::ostringstream out;
  WriteHeaderLines(out, in);
  EXPECT_EQ(chartfix::CompareGolden("header_metric.txt", out.str()), "");
  const auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[2], "45,女性,170 cm,62.5 kg");
  EXPECT_EQ(lines[3], "20180101,20180107,5, 1");
  // The text holds commas, so the whole line is quoted to stay one field.
  EXPECT_EQ(lines[5], "\"First Date, Last Date, 500 Step and under/day\"");
}

TEST(HeaderLines, ImperialUserFromAStoredDay) {
  HeaderInputs in = Header();
  in.profile = {true, "45", "0", "170", "5", "7", "62.5", "150", DayUnit::Imperial, "2"};
  in.excludeFirstDay = false;
  in.lowStepCount = "";
  std::ostringstream out;
  WriteHeaderLines(out, in);
  EXPECT_EQ(chartfix::CompareGolden("header_imperial.txt", out.str()), "");
  const auto lines = Lines(out.str());
  EXPECT_EQ(lines[2], "45,男性,5' 7\",150 lbs.");
  EXPECT_EQ(lines[5], "\"Last Date, 50 Step and under/day\"");
}

TEST(HeaderLines, InstructorFromTheUserRow) {
  HeaderInputs in = Header();
  in.instructor = true;
  // The unit says Imperial, but with the leading flag false and no feet, inches or pounds given,
  // the line shows cm and kg.
  in.profile = {false, "40", "0", "175", "", "", "70", "", DayUnit::Imperial, ""};
  in.effectiveDays = 0;
  in.excludeLastDay = false;
  std::ostringstream out;
  WriteHeaderLines(out, in);
  EXPECT_EQ(chartfix::CompareGolden("header_instructor.txt", out.str()), "");
  const auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], ",,,,");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "40,男性,175 cm,70 kg");
  EXPECT_EQ(lines[3], "20180101,20180107,0, ");
  EXPECT_EQ(lines[5], "\"First Date, 500 Step and under/day\"");
  EXPECT_EQ(lines[6], "Health Centre");
}

// A field with a comma or a quote is wrapped in quotes and its inner quotes are doubled, so "Bee"
// with its own quotes ends up with three on each side. Carriage return and line feed each become
// one space, hence the two spaces in the comment line; a real break there would raise the count
// above seven.
TEST(HeaderLines, CommasQuotesAndLineBreaksInUserTextsKeepEveryFieldInPlace) {
  HeaderInputs in = Header();
  in.user.LAST_NAME = "Berg, Jr";
  in.user.NICK_NAME = "\"Bee\"";
  in.user.COMMENT = "Hills, often\r\nand stairs";
  in.groupName = "North, East";
  in.institution = "Clinic, Harbour";
  in.profile = {true, "45", "1", "170", "5", "7", "62.5", "138", DayUnit::Metric, "1"};
  std::ostringstream out;
  WriteHeaderLines(out, in);
  const auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "Anna,B,\"Berg, Jr\",\"\"\"Bee\"\"\",\"North, East\"");
  EXPECT_EQ(lines[1], "\"Hills, often  and stairs\"");
  EXPECT_EQ(lines[6], "\"Clinic, Harbour\"");
}

}  // namespace
