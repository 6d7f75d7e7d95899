// The chart's unit lookup (GetUnitFlag) for a user with ten years of days
// whose unit changes between downloads and within one, and what it costs.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chartdata/GraphDataUnit.h"
#include "core/CalendarDate.h"
#include "db/CommonADO.h"
#include "seams/MessageBoxes.h"
#include "testsupport/chartdata/ChartDayFixtures.h"
#include "testsupport/chartdata/ChartDbFixture.h"
#include "testsupport/db/TestDatabase.h"

namespace {

constexpr const char* kTenYears = "U000000001";
constexpr const char* kOneMonth = "U000000002";

// Days 2016/01/01 to 2025/12/31, one download of 30 days after another
// (R000000001 to R000000122, slots 1 to 30). Download k counts in pounds and
// miles when k is a multiple of 3; download 50 (metric) switches to pounds
// from its slot 10 on (2020/01/19). A last download R000000123 stores the
// last five days again, in pounds.
void StoreTenYears() {
  std::vector<ChartDayRecord> days;
  int n = 0;
  for (CalendarDate d = CalendarDate::Parse("2016/01/01"); d <= CalendarDate::Parse("2025/12/31"); d = d + 1, ++n) {
    const int download = 1 + n / 30, slot = 1 + n % 30;
    char receiveId[16];
    std::snprintf(receiveId, sizeof receiveId, "R%09d", download);
    const bool pounds = download % 3 == 0 || (download == 50 && slot >= 10);
    days.push_back(pounds ? chartfix::ImperialStoredDay(d.ToSlashYmd(), 6000, receiveId, slot)
                          : chartfix::StoredDay(d.ToSlashYmd(), 6000, receiveId, slot));
  }
  for (int slot = 1; slot <= 5; ++slot)
    days.push_back(chartfix::ImperialStoredDay((CalendarDate::Parse("2025/12/26") + slot).ToSlashYmd(), 6000,
                                               "R000000123", slot));
  chartfix::InsertDays(kTenYears, days);
}

class UnitLookupTest : public ::testing::Test {
 protected:
  void SetUp() override { StoreTenYears(); }

  vt::test::InstalledDatabase db;
  platform::ScopedScriptedBoxes boxes;
};

struct LookupCase {
  std::int16_t mode;
  const char* endDate;
  std::int16_t unit;
  const char* why;
};

TEST_F(UnitLookupTest, AnswersTheLatestDownloadsUnitOnOrBeforeTheDay) {
  const LookupCase cases[] = {
      {1, "", 1, "mode 1: the last measured day, stored again by the last download"},
      {1, "2018/05/05", 1, "mode 1 takes no end date"},
      {0, "2025/12/31", 1, "the last day: the last download's"},
      {0, "2025/12/27", 1, "the last download's first day"},
      {0, "2025/12/26", 0, "the day before: download 122's"},
      {0, "2015/06/01", 1, "before the measured days: the last measured day"},
      {0, "2026/03/01", 1, "after the measured days: the last measured day"},
      {0, "2016/01/01", 0, "the first measured day, download 1"},
      {0, "2020/01/18", 0, "download 50 up to its slot 9"},
      {0, "2020/01/21", 1, "download 50's slot 12: slot 12 before slot 9, as numbers"},
      {0, "2020/02/08", 1, "download 50's last slot"},
      {0, "2020/02/09", 1, "download 51's first day"},
      {2, "2020/03/10", 0, "any mode but 1 takes the end date: download 52"},
      {0, "", -1, "no end date"},
  };
  for (const LookupCase& c : cases) {
    EXPECT_EQ(GetUnitFlag(c.mode, kTenYears, c.endDate), c.unit) << c.why << " (" << c.endDate << ")";
  }
  EXPECT_EQ(GetUnitFlag(1, "U000000404", ""), -1) << "a user never measured";
}

// The statements run on the connection: engine steps and sorts since the
// last call, counters reset.
struct StatementCost {
  long steps = 0, sorts = 0;
};
StatementCost TakeStatementCost() {
  StatementCost cost;
  for (sqlite3_stmt* st = sqlite3_next_stmt(DBConnection(), nullptr); st; st = sqlite3_next_stmt(DBConnection(), st)) {
    cost.steps += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 1);
    cost.sorts += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_SORT, 1);
  }
  return cost;
}

// The lookup of the last day reads index entries, not the user's days: the
// ten-year user costs the engine no more steps than a user of one month,
// and nothing is sorted.
TEST_F(UnitLookupTest, CostDoesNotGrowWithTheYears) {
  std::vector<ChartDayRecord> month;
  for (int day = 1; day <= 30; ++day)
    month.push_back(chartfix::StoredDay((CalendarDate::Parse("2025/12/01") + (day - 1)).ToSlashYmd(), 6000,
                                        "R000000200", day));
  chartfix::InsertDays(kOneMonth, month);
  ASSERT_EQ(GetUnitFlag(1, kOneMonth, ""), 0);  // statements prepared
  ASSERT_EQ(GetUnitFlag(1, kTenYears, ""), 1);
  TakeStatementCost();
  ASSERT_EQ(GetUnitFlag(1, kOneMonth, ""), 0);
  const StatementCost oneMonth = TakeStatementCost();
  ASSERT_EQ(GetUnitFlag(1, kTenYears, ""), 1);
  const StatementCost tenYears = TakeStatementCost();
  EXPECT_EQ(tenYears.sorts, 0);
  EXPECT_LE(tenYears.steps, oneMonth.steps);
}

}  // namespace
