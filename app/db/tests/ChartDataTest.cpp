// Day records for charts: order, the day's own row, day status and the
// fields derived from the row.
#include <gtest/gtest.h>

#include "db/QVDBAccess.h"
#include "db/tests/DayRowFixture.h"
#include "testsupport/db/TestDatabase.h"
#include "seams/MessageBoxes.h"

using vt::test::InstalledDatabase;

// Rows come back by day ascending, and within a day by receive identifier and then sequence
// number, both descending; the first row of each day carries LatestOfDay.
TEST(ChartData, NewestDownloadOfEachDayComesFirstAndIsTheDaysRow) {
  InstalledDatabase db;
  const char* U = "U000000001";
  // Sequence numbers 2 and 10 tell numeric order from text order: descending as text would put 2
  // first, while the expected order has 10 before it.
  PutDayRow({{"USER_ID", U}, {"MEASUREMENT_DAY", "20240105"}, {"RECEIVE_ID", "R000000003"}, {"SEQ_NUM", "2"}});
  PutDayRow({{"USER_ID", U}, {"MEASUREMENT_DAY", "20240105"}, {"RECEIVE_ID", "R000000003"}, {"SEQ_NUM", "10"}});
  PutDayRow({{"USER_ID", U}, {"MEASUREMENT_DAY", "20240105"}, {"RECEIVE_ID", "R000000005"}, {"SEQ_NUM", "1"}});
  PutDayRow({{"USER_ID", U}, {"MEASUREMENT_DAY", "20240104"}, {"RECEIVE_ID", "R000000009"}, {"SEQ_NUM", "9"}});
  PutDayRow({{"USER_ID", "U000000002"}, {"MEASUREMENT_DAY", "20240105"}, {"RECEIVE_ID", "R000000099"}});
  PutDayRow({{"USER_ID", U}, {"MEASUREMENT_DAY", "20240201"}, {"RECEIVE_ID", "R000000001"}});

  std::vector<ChartDayRecord> records;
  // Six rows are stored but four count: the other user's row and the one of 20240201 fall outside.
  // The lower-case user identifier still finds the rows stored under the upper-case one.
  ASSERT_EQ(QVDB_GetChartData("u000000001", "20240101", "20240131", "-1", records), 4);
  // The vector holds one record more than the return value, a blank one at the end, so a loop over
  // the days must stop at the returned count and not at size().
  ASSERT_EQ(records.size(), 5u);
  const struct {
    const char *rid, *seq, *day;
    Flag latest;
  } expected[] = {{"R000000009", "9", "20240104", kTrue},
                  {"R000000005", "1", "20240105", kTrue},
                  {"R000000003", "10", "20240105", kFalse},
                  {"R000000003", "2", "20240105", kFalse}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(records[i].RECEIVE_ID, expected[i].rid) << i;
    EXPECT_EQ(records[i].SEQ_NUM, expected[i].seq) << i;
    EXPECT_EQ(records[i].MEASUREMENT_DAY, expected[i].day) << i;
    EXPECT_EQ(records[i].LatestOfDay, expected[i].latest) << i;
  }
  EXPECT_EQ(records[4].RECEIVE_ID, "");
  EXPECT_EQ(records[4].LatestOfDay, kFalse);

  std::vector<ChartDayRecord> untouched(2);
  untouched[0].RECEIVE_ID = "keep";
  // A range without rows and a reversed range both return 0 and leave the caller's vector as it
  // was, old records included, so the return value must be checked before the records are used.
  EXPECT_EQ(QVDB_GetChartData(U, "20240301", "20240331", "50", untouched), 0);
  EXPECT_EQ(QVDB_GetChartData(U, "20240131", "20240101", "50", untouched), 0);
  EXPECT_EQ(untouched.size(), 2u);
  EXPECT_EQ(untouched[0].RECEIVE_ID, "keep");
}

TEST(ChartData, FieldsDerivedFromTheRow) {
  InstalledDatabase db;
  // Each row differs in what is being shown; the day is the row's key here.
  PutDayRow({{"USER_ID", "U1"}, {"MEASUREMENT_DAY", "20240101"}, {"STEP_COUNT", "49"}, {"SELECT_TARGET", "1"},
             {"SELECT_UNIT", "0"}, {"WEIGHT_KG", "65.3"}, {"HEIGHT_CM", "170"}, {"DISTANCE_KM", "3.5"},
             {"DAXOMER", "0"}, {"PACE_CM", "70"}, {"EVENT_3", "9999"}, {"EVENT_4", "0930"}, {"EXERCISE", "2.5"},
             {"ACTIVITY_LEVEL_4", "900"}});
  PutDayRow({{"USER_ID", "U1"}, {"MEASUREMENT_DAY", "20240102"}, {"STEP_COUNT", "50"}, {"SELECT_TARGET", "2"},
             {"SELECT_UNIT", "1"}, {"WEIGHT_PAUND", "144"}, {"HEIGHT_FEET", "5"}, {"HEIGHT_INCH", "7"},
             {"DISTANCE_MILE", "2.2"}, {"DAXOMER", "0"}, {"PACE_CM", "0"}, {"EXERCISE", "<null>"},
             {"ACTIVITY_LEVEL_4", "900"}});
  PutDayRow({{"USER_ID", "U1"}, {"MEASUREMENT_DAY", "20240103"}, {"SELECT_TARGET", ""}, {"SELECT_UNIT", ""},
             {"DAXOMER", "0"}, {"PACE_CM", ""}, {"EXERCISE", "   "}, {"ACTIVITY_LEVEL_4", ""}});
  PutDayRow({{"USER_ID", "U1"}, {"MEASUREMENT_DAY", "20240104"}, {"DAXOMER", "1"}, {"PACE_CM", "70"}});

  std::vector<ChartDayRecord> r;
  ASSERT_EQ(QVDB_GetChartData("U1", "20240101", "20240104", "50", r), 4);
  // The fourth argument acts as a step threshold: 49 steps are below 50 and give 1, while 50 steps
  // are not below it and give 0.
  EXPECT_EQ(r[0].DayStatus, "1");
  EXPECT_EQ(r[1].DayStatus, "0");
  // Target 1 sets the step flag alone; target 2 and a blank target both set the other two flags
  // instead.
  EXPECT_EQ(r[0].StepTargetFlag + r[0].CalTargetFlag + r[0].TimeTargetFlag, "100");
  EXPECT_EQ(r[1].StepTargetFlag + r[1].CalTargetFlag + r[1].TimeTargetFlag, "011");
  EXPECT_EQ(r[2].StepTargetFlag + r[2].CalTargetFlag + r[2].TimeTargetFlag, "011");
  EXPECT_EQ(r[0].DisplayWeight + "|" + r[0].DisplayHeight + "|" + r[0].DisplayDistance, "65.3|170|3.5");
  EXPECT_EQ(r[1].DisplayWeight + "|" + r[1].DisplayHeight + "|" + r[1].DisplayDistance, "144|5' 7\"|2.2");
  EXPECT_EQ(r[2].DisplayUnit, "");
  EXPECT_EQ(r[2].DisplayWeight, r[2].WEIGHT_PAUND) << "any unit but 0 shows imperial";
  // A stored 0 becomes 2 when PACE_CM is 70 or blank but stays 0 when the pace is 0; a stored 1 is
  // kept even with a pace of 70.
  EXPECT_EQ(r[0].DAXOMER, "2");
  EXPECT_EQ(r[1].DAXOMER, "0");
  EXPECT_EQ(r[2].DAXOMER, "2");
  EXPECT_EQ(r[3].DAXOMER, "1");
  // An event of 9999 reads as empty, while 0930 passes through unchanged.
  EXPECT_EQ(r[0].EVENT_3, "");
  EXPECT_EQ(r[0].EVENT_4, "0930");
  EXPECT_EQ(r[0].EXERCISE, "2.5") << "a stored amount is kept";
  EXPECT_EQ(r[1].EXERCISE, "3.6") << "computed when missing";
  // A field of blanks counts as a missing amount, so this row is computed too; its empty level 4
  // gives 0 without failing the read.
  EXPECT_EQ(r[2].EXERCISE, "0") << "computed from an empty level fails to 0";

  // The same 49 steps are not below a threshold of -1, so the status that was 1 above is now 0.
  ASSERT_EQ(QVDB_GetChartData("U1", "20240101", "20240104", "-1", r), 4);
  EXPECT_EQ(r[0].DayStatus, "0");
}

TEST(ChartData, ANullOrEmptyStepCountFailsTheWholeRead) {
  InstalledDatabase db;
  PutDayRow({{"USER_ID", "U1"}, {"MEASUREMENT_DAY", "20240101"}, {"STEP_COUNT", ""}});
  // This row fails through a null HEIGHT_CM, not through its step count; either way the read
  // returns -1 and shows one box.
  PutDayRow({{"USER_ID", "U2"}, {"MEASUREMENT_DAY", "20240101"}, {"HEIGHT_CM", "<null>"}});
  std::vector<ChartDayRecord> r;
  platform::ScopedScriptedBoxes boxes;
  EXPECT_EQ(QVDB_GetChartData("U1", "20240101", "20240101", "50", r), -1);
  EXPECT_EQ(QVDB_GetChartData("U2", "20240101", "20240101", "50", r), -1);
  EXPECT_EQ(boxes->Shown().size(), 2u);
}

// The chart road sums the levels of the row it already read.
TEST(Moderate, SumsOfAChartRowFollowTheSameRule) {
  ChartDayRecord r;
  r.ACTIVITY_LEVEL_0 = "1000";
  // Levels 1 to 9 hold 10 to 90. For the range 4 to 7, MODERATE is 40+50+60+70 = 220 and VIGOROUS
  // is everything above the range, 80+90 = 170; a range ending at 9 leaves nothing above it, hence
  // 0.
  for (int i = 1; i <= 9; ++i) r.Level(i) = std::to_string(10 * i);
  struct Case {
    const char *low, *high, *sums;
  } const cases[] = {{"4", "7", "220/170"}, {"8", "9", "170/0"}, {"0", "3", "1060/390"}, {"0", "9", "1450/0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(QVDB_GetModerateOfChartRow(c.low, c.high, r), 1) << c.low << c.high;
    EXPECT_EQ(r.MODERATE + "/" + r.VIGOROUS, c.sums) << c.low << c.high;
  }

  platform::ScopedScriptedBoxes boxes;
  ChartDayRecord blankLevel = r;
  blankLevel.ACTIVITY_LEVEL_0.clear();  // a Null level 0 reads as empty
  blankLevel.MODERATE = "keep";
  EXPECT_EQ(QVDB_GetModerateOfChartRow("4", "7", blankLevel), 1) << "level 0 is outside the range";
  blankLevel.MODERATE = "keep";
  // Bound 0 fails because the blank level 0 is now inside the range, 10 and x because they are not
  // single digits. Each failure shows one box and leaves the earlier MODERATE in place.
  for (const char* low : {"0", "10", "x"}) {
    EXPECT_EQ(QVDB_GetModerateOfChartRow(low, "7", blankLevel), -1) << low;
    EXPECT_EQ(blankLevel.MODERATE, "keep");
  }
  EXPECT_EQ(boxes->Shown().size(), 3u);
}

// The same rule applied to a stored row, found by receive identifier and sequence number: levels 4
// to 7 give 10+20+30+40 = 100, and levels 8 and 9 above them give 110.
TEST(Moderate, SumsTheLevelColumnsOfTheRangeAndAbove) {
  InstalledDatabase db;
  PutDayRow({{"RECEIVE_ID", "R000000001"}, {"SEQ_NUM", "3"}, {"ACTIVITY_LEVEL_4", "10"}, {"ACTIVITY_LEVEL_5", "20"},
             {"ACTIVITY_LEVEL_6", "30"}, {"ACTIVITY_LEVEL_7", "40"}, {"ACTIVITY_LEVEL_8", "50"},
             {"ACTIVITY_LEVEL_9", "60"}});
  ChartDayRecord r;
  EXPECT_EQ(QVDB_GetModerate("R000000001", 3, "4", "7", r), 1);
  EXPECT_EQ(r.MODERATE + "/" + r.VIGOROUS, "100/110");
  EXPECT_EQ(QVDB_GetModerate("R000000001", 3, "8", "9", r), 1);
  EXPECT_EQ(r.MODERATE + "/" + r.VIGOROUS, "110/0");

  ChartDayRecord untouched;
  untouched.MODERATE = "keep";
  // No row has sequence number 4: the result is 0, not -1, and the record keeps its old sums.
  EXPECT_EQ(QVDB_GetModerate("R000000001", 4, "4", "7", untouched), 0);
  EXPECT_EQ(untouched.MODERATE, "keep");

  platform::ScopedScriptedBoxes boxes;
  for (const char* bad : {"10", "-1", "x", "4; DROP TABLE [USER]"}) {
    EXPECT_EQ(QVDB_GetModerate("R000000001", 3, "4", bad, untouched), -1) << bad;
    EXPECT_EQ(untouched.MODERATE, "keep");
  }
  EXPECT_EQ(boxes->Shown().size(), 4u);
  // Counting the users proves that the DROP text given as a bound was refused and not run as part
  // of a statement: the table still exists and holds its one row.
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM [USER]"), "1");
}
