// Field placement, download-order check, reference tables, unit switch,
// body-mass index, number texts and plan weights.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ChartFileFixtures.h"
#include "chartdata/BodyMeasures.h"
#include "chartdata/CsvField.h"
#include "chartdata/DayRecordOrder.h"
#include "chartdata/GraphDataUnit.h"
#include "chartdata/ChartPlanWeight.h"

namespace {

using chartfix::Plan;
TEST(PutCsvField, PadsAppendsAndKeepsLaterFields) {
  EXPECT_EQ(PutCsvField("a,b", "x", 5), "a,b,,,x");
  EXPECT_EQ(PutCsvField("a,b,c", "x", 2), "a,bx,c");
  EXPECT_EQ(PutCsvField("", "x", 3), ",,x");
  EXPECT_EQ(PutCsvField("", "x", 1), "x");
  EXPECT_EQ(PutCsvField("abc", "x", 1), "x");  // a single field is replaced
  const std::string padded = PutCsvField("0,1", "2.5", 786);
  EXPECT_EQ(std::count(padded.begin(), padded.end(), ','), 785);
  EXPECT_EQ(padded.substr(padded.size() - 4), ",2.5");
}

ChartDayRecord Row(const char* receiveId, const char* seq, Flag latest = kTrue) {
  ChartDayRecord r;
  r.RECEIVE_ID = receiveId;
  r.SEQ_NUM = seq;
  r.LatestOfDay = latest;
  return r;
}

TEST(CheckDayRecordOrder, DownloadOrderAndSlotsAsNumbers) {
  EXPECT_EQ(CheckDayRecordOrder({}), kTrue);
  EXPECT_EQ(CheckDayRecordOrder({Row("R000000001", "9"), Row("R000000001", "10"), Row("R000000002", "1")}), kTrue);
  // a later day from an older download
  EXPECT_EQ(CheckDayRecordOrder({Row("R000000002", "1"), Row("R000000001", "2")}), kFalse);
  // slots compare as numbers: 10 after 9 is in order, 9 after 10 is not
  EXPECT_EQ(CheckDayRecordOrder({Row("R000000001", "10"), Row("R000000001", "9")}), kFalse);
  // rows that are not the day's row are not looked at
  EXPECT_EQ(CheckDayRecordOrder({Row("R000000002", "1"), Row("R000000001", "1", kFalse), Row("R000000003", "1")}),
            kTrue);
}

TEST(GetBasalMetabolismStd, TableRowsAndGaps) {
  const struct {
    const char* sex;
    const char* age;
    double expected;
  } cases[] = {{"0", "62", 21.2}, {"1", "62", 20.6}, {"0", "11", 0},   {"1", "11", 0},    {"0", "0", 61.7},
               {"1", "1", 61.9},  {"0", "29", 23.3}, {"2", "30", 21.6}, {"0", "80", 20.2}, {"1", "105", 20.7},
               {"0", "-1", 0},    {"0", "12", 33.6}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(GetBasalMetabolismStd(c.sex, c.age), c.expected) << c.sex << "/" << c.age;
}

TEST(GetBMI, OneDecimalByRoundNumberAndZeroWeight) {
  const struct {
    double height, weight, bmi;
  } cases[] = {
      {170, 65, 22.5},     // 22.491349480968857
      {200, 30.2, 7.5},    // 7.5499999999999998, whose decimal text reads 7.55
      {200, 89.8, 22.4},   // 22.449999999999999
      {200, 41.4, 10.3},   // 10.349999999999999
      {120, 33.48, 23.2},  // 23.249999999999996
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(GetBMI(c.height, c.weight), c.bmi) << c.height << "/" << c.weight;
  EXPECT_DOUBLE_EQ(GetBMI(170, 0), 0);
  EXPECT_DOUBLE_EQ(GetBMI(0, 0), 0);
  EXPECT_THROW(GetBMI(0, 60), std::domain_error);
}

TEST(ConvertGraphDataUnit, AllDaysTakeOneUnit) {
  ChartDayRecord r;
  r.HEIGHT_CM = "170";
  r.WEIGHT_KG = "62.5";
  r.DISTANCE_KM = "5.2";
  r.HEIGHT_FEET = "5";
  r.HEIGHT_INCH = "7";
  r.WEIGHT_PAUND = "138";
  r.DISTANCE_MILE = "3.2";
  std::vector<ChartDayRecord> days{r};
  ConvertGraphDataUnit(1, days);
  EXPECT_EQ(days[0].DisplayWeight, "138");
  EXPECT_EQ(days[0].DisplayDistance, "3.2");
  EXPECT_EQ(days[0].DisplayHeight, "5' 7\"");  // feet with an apostrophe, inches with a double quote
  ConvertGraphDataUnit(0, days);
  EXPECT_EQ(days[0].DisplayWeight, "62.5");
  EXPECT_EQ(days[0].DisplayDistance, "5.2");
  EXPECT_EQ(days[0].DisplayHeight, "170");
}

CalendarDate D(const char* ymd) { return CalendarDate::Parse(ymd); }

TEST(ChartPlanWeight, DaysBeforeInsideAndAfterThePlan) {
  const ChartPlanWeight plan(Plan("20180301", "20180331", "80", "74"));
  EXPECT_EQ(plan.OfDay(D("2018/02/28")), "80.0");
  EXPECT_EQ(plan.OfDay(D("2018/03/01")), "80.0");
  EXPECT_EQ(plan.OfDay(D("2018/03/16")), "77.0");
  EXPECT_EQ(plan.OfDay(D("2018/03/31")), "74.0");
  EXPECT_EQ(plan.OfDay(D("2018/04/01")), "74.0");
  // the weight data file keeps the stored texts at both ends
  EXPECT_EQ(plan.OfWeightPoint(D("2018/03/01")), "80");
  EXPECT_EQ(plan.OfWeightPoint(D("2018/03/02")), "79.8");
  EXPECT_EQ(plan.OfWeightPoint(D("2018/04/02")), "74");
}

TEST(ChartPlanWeight, WeeksAroundTheGoal) {
  const ChartPlanWeight plan(Plan("20180301", "20180331", "80", "74"));
  EXPECT_EQ(plan.OfSpan(D("2018/02/20"), D("2018/02/26")), "80.0");  // before the start
  EXPECT_EQ(plan.OfSpan(D("2018/04/02"), D("2018/04/08")), "74.0");  // after the goal
  EXPECT_EQ(plan.OfSpan(D("2018/03/10"), D("2018/03/16")), "77.0");  // at its last day
  EXPECT_EQ(plan.OfSpan(D("2018/03/28"), D("2018/04/03")), "74.0");  // goal strictly inside
  EXPECT_EQ(plan.OfSpan(D("2018/03/31"), D("2018/04/06")), "72.8");  // starts on the goal: beyond the target
}

TEST(ChartPlanWeight, NoPlanAndAPlanOfOneDay) {
  const ChartPlanWeight none(Plan("", "20180331", "80", "74"));
  EXPECT_FALSE(none.InForce());
  EXPECT_EQ(none.OfDay(D("2018/03/16")), "");
  EXPECT_EQ(none.OfSpan(D("2018/03/10"), D("2018/03/16")), "");
  EXPECT_EQ(none.OfWeightPoint(D("2018/03/16")), "");
  // start and goal on one day: start weight up to it, target after it
  const ChartPlanWeight oneDay(Plan("20180310", "20180310", "80", "74"));
  EXPECT_EQ(oneDay.OfDay(D("2018/03/09")), "80.0");
  EXPECT_EQ(oneDay.OfDay(D("2018/03/10")), "80.0");
  EXPECT_EQ(oneDay.OfDay(D("2018/03/11")), "74.0");
  EXPECT_EQ(oneDay.OfSpan(D("2018/03/10"), D("2018/03/16")), "74.0");
  EXPECT_EQ(oneDay.OfSpan(D("2018/03/04"), D("2018/03/10")), "80.0");
  EXPECT_EQ(oneDay.OfWeightPoint(D("2018/03/10")), "80");
}

}  // namespace
