// Identifier counters in ID_TABLE.
#include <gtest/gtest.h>

#include "core/QVIniAccess.h"
#include "db/QVDBAccess.h"
#include "testsupport/db/TestDatabase.h"
#include "seams/Clock.h"
#include "seams/MessageBoxes.h"

using vt::test::InstalledDatabase;

// Checks how user and receive identifiers are drawn from per-key counters in ID_TABLE. A row holds
// the last number given out as nine digits, so a request adds one, stores the result and returns
// it behind its letter: U for key '02', R for key '03'. When no number can be had, the result is
// an empty string and one message box. The lock tests hold the write lock on a second connection
// and swap in their own clock, which has to be taken out again before it goes out of scope.
TEST(IdCounter, EmptyTableStartsAtOneAndKeepsCounting) {
  InstalledDatabase db;
  platform::ScopedScriptedBoxes boxes;
  EXPECT_EQ(GetNewUserId(), "U000000001");
  EXPECT_EQ(db.Scalar("SELECT CRNTNO FROM [ID_TABLE] WHERE [KEY] = '02'"), "000000001");
  EXPECT_EQ(GetNewUserId(), "U000000002");
  EXPECT_EQ(GetNewReceiveId(), "R000000001") << "each key counts on its own";
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST(IdCounter, NextReceiveIdFollowsTheStoredNumber) {
  InstalledDatabase db;
  db.Exec("INSERT INTO [ID_TABLE] ([KEY], [CRNTNO]) VALUES ('03', '000000041')");
  EXPECT_EQ(GetNewReceiveId(), "R000000042");
  EXPECT_EQ(db.Scalar("SELECT CRNTNO FROM [ID_TABLE] WHERE [KEY] = '03'"), "000000042");
  // The stored row is updated in place; a second row for key '03' would make this 2.
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM [ID_TABLE]"), "1");
}

TEST(IdCounter, BlankCounterCountsAsZero) {
  InstalledDatabase db;
  db.Exec("INSERT INTO [ID_TABLE] ([KEY], [CRNTNO]) VALUES ('02', '         ')");
  EXPECT_EQ(GetNewUserId(), "U000000001");
}

// 999999999 is the last number that fits nine digits. One more would need a tenth, so the request
// fails and the stored value stays as it was.
TEST(IdCounter, ExhaustedCounterIsAFailureNotAWrongIdentifier) {
  InstalledDatabase db;
  db.Exec("INSERT INTO [ID_TABLE] ([KEY], [CRNTNO]) VALUES ('03', '999999999')");
  platform::ScopedScriptedBoxes boxes;
  EXPECT_EQ(GetNewReceiveId(), "");
  EXPECT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(db.Scalar("SELECT CRNTNO FROM [ID_TABLE] WHERE [KEY] = '03'"), "999999999");
}

TEST(IdCounter, LockedDatabaseIsRetriedThenGivenUpWithOneBox) {
  InstalledDatabase db;
  // A second connection holds the write lock for the whole request.
  sqlite3* other = nullptr;
  std::string detail;
  ASSERT_EQ(OpenKeyedDatabase(db.File().string(), DefaultDatabasePassword(), KeyedOpen::Existing, other, detail), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, without a write, so the counter's own write meets a
  // busy database.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  platform::ManualClock clock;
  platform::SetClock(&clock);
  platform::ScopedScriptedBoxes boxes;
  EXPECT_EQ(GetNewUserId(), "");
  // Reset ahead of the ASSERT below, which may leave the test early while the global pointer still
  // names this local clock.
  platform::SetClock(nullptr);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  // The low byte of an extended SQLite code is its primary code: 261 & 0xff gives 5, SQLITE_BUSY.
  EXPECT_EQ(std::stoi(GetLastErrNo()) & 0xff, SQLITE_BUSY);
  EXPECT_GT(clock.TotalSlept().count(), 0) << "waited before giving up";
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(other);
  // Still the first number: the request that was given up used none.
  EXPECT_EQ(GetNewUserId(), "U000000001");
}

namespace {

// Lets the holder of a lock go during the first wait.
class ReleasingClock : public platform::ManualClock {
 public:
  explicit ReleasingClock(sqlite3* holder) : holder_(holder) {}
  void Sleep(std::chrono::milliseconds ms) override {
    ManualClock::Sleep(ms);
    ++waits_;
    // The lock goes only after the wait has been counted, so the first attempt is sure to fail and
    // the next can succeed. Clearing the pointer afterwards keeps later waits from rolling back
    // again.
    if (holder_) sqlite3_exec(holder_, "ROLLBACK", nullptr, nullptr, nullptr);
    holder_ = nullptr;
  }
  int Waits() const { return waits_; }

 private:
  sqlite3* holder_;
  int waits_ = 0;
};

}  // namespace

TEST(IdCounter, ALockThatGoesAwayCostsOneWaitAndNoMessage) {
  InstalledDatabase db;
  sqlite3* other = nullptr;
  std::string detail;
  ASSERT_EQ(OpenKeyedDatabase(db.File().string(), DefaultDatabasePassword(), KeyedOpen::Existing, other, detail), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  ReleasingClock clock(other);
  platform::SetClock(&clock);
  platform::ScopedScriptedBoxes boxes;
  EXPECT_EQ(GetNewReceiveId(), "R000000001");
  platform::SetClock(nullptr);
  EXPECT_EQ(clock.Waits(), 1);
  EXPECT_LE(clock.TotalSlept().count(), 4) << "one wait of 1000 to 3999 rounds";
  EXPECT_TRUE(boxes->Shown().empty());
  sqlite3_close_v2(other);
}
