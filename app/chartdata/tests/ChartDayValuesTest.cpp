// Day records of a chart range from a real database: the day's row, the
// exclusions, the moderate minutes, the time block and the display unit.
#include <gtest/gtest.h>

#include "testsupport/chartdata/ChartDbFixture.h"
#include "ChartFileFixtures.h"
#include "chartdata/ChartDayValues.h"
#include "chartdata/ChartRequest.h"
#include "chartdata/GraphDataUnit.h"
#include "core/QVCommon.h"
#include "testsupport/db/TestDatabase.h"
#include "seams/MessageBoxes.h"

namespace {

using chartfix::StoredDay;

class ChartDayValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { HoldChartRequest(ChartRequestContext{}); }
  void TearDown() override { ResetSharedStateForTests(); }

  vt::test::InstalledDatabase db;
  platform::ScopedScriptedBoxes boxes;
  const std::string userId = "U000000001";
};

// A day stored by two downloads: the later one's row is the day's.
TEST_F(ChartDayValuesTest, LaterDownloadWinsAndExclusionsFollowTheSettings) {
  chartfix::InsertDays(userId, {StoredDay("2018/03/12", 5000, "R000000001", 1),
                                StoredDay("2018/03/13", 50, "R000000001", 2),
                                StoredDay("2018/03/14", 51, "R000000001", 3),
                                StoredDay("2018/03/14", 7777, "R000000002", 1)});
  ChartRequestContext request;
  request.userId = userId;
  request.excludeFirstDay = kTrue;
  request.lowStepCount = "50";
  const auto calc = [&request](const char* from, const char* to, std::vector<ChartDayRecord>& days, Flag exclusions) {
    request.exclusions = exclusions;
    return CalcStepActMin(request, from, to, days, kFalse);
  };
  std::vector<ChartDayRecord> days;
  EXPECT_EQ(calc("2018/03/11", "2018/03/15", days, kTrue), 3);
  ASSERT_EQ(days.size(), 5u);
  EXPECT_EQ(days[0].LatestOfDay, kFalse);
  EXPECT_EQ(days[0].DayStatus, "1");
  EXPECT_EQ(days[0].MEASUREMENT_DAY, "20180311");
  EXPECT_EQ(days[0].WEEK_DAY, "7");
  EXPECT_EQ(days[1].DayStatus, "1");  // the user's first measured day
  EXPECT_EQ(days[2].DayStatus, "1");  // 50 steps: at the low step count
  EXPECT_EQ(days[3].STEP_COUNT, "7777");
  EXPECT_EQ(days[3].RECEIVE_ID, "R000000002");
  EXPECT_EQ(days[3].DayStatus, "0");
  EXPECT_EQ(days[4].LatestOfDay, kFalse);
  EXPECT_EQ(request.moderateFrom, "4");  // empty settings become 4 to 7
  EXPECT_EQ(request.moderateTo, "7");
  EXPECT_GT(days[3].ModerateMinutes, 0.0F);
  EXPECT_EQ(days[3].ACT_LEVEL_BLOCK, "");  // only the one-day chart reads the block

  // without exclusions no day is left out
  EXPECT_EQ(calc("2018/03/11", "2018/03/15", days, kFalse), 3);
  EXPECT_EQ(days[1].DayStatus, "0");
  EXPECT_EQ(days[2].DayStatus, "0");
  // a start after the end leaves the records as they are
  EXPECT_EQ(calc("2018/03/16", "2018/03/15", days, kFalse), 0);
  EXPECT_EQ(days.size(), 5u);
  // a range without rows: every day without data
  EXPECT_EQ(calc("2019/01/01", "2019/01/03", days, kTrue), 0);
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[2].DayStatus, "1");
}

TEST_F(ChartDayValuesTest, OneDayChartReadsTheTimeBlock) {
  auto day = StoredDay("2018/03/14", 5000);
  day.ACT_LEVEL_BLOCK = "1,2,3";
  chartfix::InsertDays(userId, {day, StoredDay("2018/03/15", 5000, "R000000001", 2)});
  std::vector<ChartDayRecord> days;
  EXPECT_EQ(CalcStepActMin(userId, "2018/03/14", "2018/03/14", days, kTrue, kTrue), 1);
  EXPECT_EQ(days[0].ACT_LEVEL_BLOCK, "1,2,3");
  // a stored day without its time block: an empty block
  EXPECT_EQ(CalcStepActMin(userId, "2018/03/15", "2018/03/15", days, kTrue, kTrue), 1);
  EXPECT_EQ(days[0].ACT_LEVEL_BLOCK, "");
}

TEST_F(ChartDayValuesTest, UnitOfTheLatestMeasurement) {
  auto metric = StoredDay("2018/03/12", 5000);
  auto imperial = StoredDay("2018/03/13", 5000, "R000000001", 2);
  imperial.SELECT_UNIT = "1";
  metric.WEIGHT_PAUND = "137";
  metric.DISTANCE_MILE = "1.5";
  chartfix::InsertDays(userId, {metric, imperial});
  EXPECT_EQ(GetUnitFlag(1, userId, ""), 1);
  EXPECT_EQ(GetUnitFlag(0, userId, "2018/03/12"), 0);  // the end date's own row
  EXPECT_EQ(GetUnitFlag(0, userId, "2018/04/01"), 1);  // beyond the measured days: the latest
  EXPECT_EQ(GetUnitFlag(0, userId, ""), -1);
  EXPECT_EQ(GetUnitFlag(1, "U000000404", ""), -1);     // never measured

  std::vector<ChartDayRecord> days;
  ASSERT_EQ(CalcStepActMin(userId, "2018/03/12", "2018/03/13", days, kFalse, kFalse), 2);
  EXPECT_EQ(SetGraphDataUnit(1, userId, days, "2018/03/13"), kTrue);
  EXPECT_EQ(days[0].DisplayWeight, "137");
  EXPECT_EQ(days[0].DisplayDistance, "1.5");
  EXPECT_EQ(SetGraphDataUnit(1, "U000000404", days, "2018/03/13"), kFalse);
}

}  // namespace
