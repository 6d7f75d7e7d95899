// Deleting a user with everything stored under it, and finding the user of a
// device.
#include <gtest/gtest.h>

#include "db/QVCommon_Records.h"
#include "db/QVDBAccess.h"
#include "db/QVDBAccess_Users.h"
#include "testsupport/db/UserFixtures.h"
#include "seams/MessageBoxes.h"

using vt::test::AddDay;
using vt::test::AddUser;
using vt::test::InstalledDatabase;

namespace {

// Ann (U000000001) with two downloads, an import, two device bindings and a
// saved plan; Bo (U000000002) with a download of his own.
void AddUsersWithData(InstalledDatabase& db) {
  AddUser({.id = "U000000001", .first = "Ann", .last = "Lee"});
  AddUser({.id = "U000000002", .first = "Bo", .last = "K"});
  // R000000001 covers two days, told apart by the sequence number, so deleting by download and
  // deleting by day touch different numbers of rows.
  AddDay(db, "R000000001", "1", "U000000001", "20240101");
  AddDay(db, "R000000001", "2", "U000000001", "20240102");
  AddDay(db, "R000000003", "1", "U000000001", "20240103");
  AddDay(db, "R000000002", "1", "U000000002", "20240101");
  // CCC333 is bound to Ann but appears in no download, so its binding can only be found through
  // the user. The import R000000003 gets a RECEIVE_HISTORY_DATE row and no block, time or history
  // rows.
  db.Exec(
      "INSERT INTO [TIME_MEASUREMENT_BLOCK] ([RECEIVE_ID], [SEQ_NUM], [ACT_LEVEL_BLOCK], [MEASUREMENT_MODE]) VALUES "
      "('R000000001', '1', '0', '0'), ('R000000001', '2', '0', '0'), ('R000000002', '1', '0', '0');"
      "INSERT INTO [TIME_MEASUREMENT] ([RECEIVE_ID], [SEQ_NUM]) VALUES ('R000000001', '1');"
      "INSERT INTO [RECEIVE_HISTORY] ([RECEIVE_ID], [CPU_NO]) VALUES ('R000000001', 'AAA111'), "
      "('R000000002', 'BBB222');"
      "INSERT INTO [RECEIVE_HISTORY_DATE] ([RECEIVE_ID], [USER_ID], [CSV_IMPORT]) VALUES "
      "('R000000003', 'U000000001', '1');"
      "INSERT INTO [CPU_TABLE] ([CPU_NO], [USER_ID]) VALUES ('AAA111', 'U000000001'), ('CCC333', 'U000000001'), "
      "('BBB222', 'U000000002');");
  GeneralDataInfo plan{"U000000001", "2024", "01", "05", "IT007", "IT007001", "60"};
  ASSERT_EQ(SetGeneralData(plan), 0);
}

// Rows of every table that belong to the user or to one of its downloads.
std::string RowsOf(InstalledDatabase& db, const std::string& userId, const std::string& receiveIds) {
  // The result is eight counts, each followed by a blank: five tables matched by user, then three
  // matched by download. The order of the two lists fixes the positions that the expected strings
  // rely on.
  std::string out;
  for (const char* table : {"USER", "GENERAL_DATA", "CPU_TABLE", "RECEIVE_HISTORY_DATE", "DAY_MEASUREMENT"})
    out += db.Scalar(std::string("SELECT count(*) FROM [") + table + "] WHERE [USER_ID] = '" + userId + "'") + " ";
  // These tables are matched by RECEIVE_ID, so the caller passes the downloads as a quoted SQL
  // list. Looking them up through the user's days would find nothing once those days are deleted.
  for (const char* table : {"TIME_MEASUREMENT_BLOCK", "TIME_MEASUREMENT", "RECEIVE_HISTORY"})
    out += db.Scalar(std::string("SELECT count(*) FROM [") + table + "] WHERE [RECEIVE_ID] IN (" + receiveIds + ")") +
           " ";
  return out;
}

const char kAnnsDownloads[] = "'R000000001', 'R000000003'";

}  // namespace

TEST(UserDelete, UserWithDaysNeedsForceAndThenLeavesNoRowAnywhere) {
  InstalledDatabase db;
  AddUsersWithData(db);
  platform::ScopedScriptedBoxes boxes;
  const std::string annBefore = RowsOf(db, "U000000001", kAnnsDownloads);
  const std::string boBefore = RowsOf(db, "U000000002", "'R000000002'");
  // One user, one plan, two bindings, one import and three days, then two blocks, one time row and
  // one history row. This also proves that the later zeros come from the delete and not from an
  // empty fixture.
  EXPECT_EQ(annBefore, "1 1 2 1 3 2 1 1 ");

  // 2 is the answer when the user still has days and force is not given.
  EXPECT_EQ(DeleteUser("U000000001", kFalse), 2);
  EXPECT_EQ(RowsOf(db, "U000000001", kAnnsDownloads), annBefore) << "refused: nothing deleted";

  EXPECT_EQ(DeleteUser("U000000001", kTrue), 0);
  EXPECT_EQ(RowsOf(db, "U000000001", kAnnsDownloads), "0 0 0 0 0 0 0 0 ");
  EXPECT_EQ(RowsOf(db, "U000000002", "'R000000002'"), boBefore) << "another user's rows stay";
  UserInfo owner;
  // kTrue says that the lookup itself worked; a device bound to nobody shows as an empty USER_ID.
  EXPECT_EQ(GetUserInfoFromCPUNo(owner, "CCC333"), kTrue);
  EXPECT_EQ(owner.USER_ID, "") << "no binding of the deleted user is left for a next download";
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST(UserDelete, UserWithoutDaysGoesUnforced) {
  InstalledDatabase db;
  AddUsersWithData(db);
  // Only the days go. The plan, bindings and import stay, which shows that they alone do not call
  // for force.
  db.Exec("DELETE FROM [DAY_MEASUREMENT] WHERE [USER_ID] = 'U000000001'");
  EXPECT_EQ(DeleteUser("U000000001", kFalse), 0);
  // Five counts of one digit and a blank make ten characters, so the comparison covers the tables
  // matched by user and leaves out the three matched by download.
  EXPECT_EQ(RowsOf(db, "U000000001", kAnnsDownloads).substr(0, 10), "0 0 0 0 0 ") << "user, plan, bindings, imports";
}

TEST(UserDelete, FailedDataCheckCountsAsData) {
  InstalledDatabase db;
  AddUsersWithData(db);
  db.Exec("DELETE FROM [DAY_MEASUREMENT] WHERE [USER_ID] = 'U000000001'");
  // The user has no days left, so the 2 below can only come from the check failing on the missing
  // table. Taking that failure for "no data" would delete the user unforced.
  db.Exec("ALTER TABLE [DAY_MEASUREMENT] RENAME TO [DAY_AWAY]");
  platform::ScopedScriptedBoxes boxes;
  EXPECT_EQ(DeleteUser("U000000001", kFalse), 2);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM [USER] WHERE [USER_ID] = 'U000000001'"), "1");
  EXPECT_EQ(boxes->Shown().size(), 1u);
}

// Each trigger makes the delete on one table fail. ABORT undoes just the failing statement and
// leaves the transaction open, so rows deleted by earlier steps return only if DeleteUser rolls
// the whole transaction back.
TEST(UserDelete, FailingStepLeavesTheUserWhole) {
  const char* const triggers[] = {
      "CREATE TRIGGER [t] BEFORE DELETE ON [USER] BEGIN SELECT RAISE(ABORT, 'refused'); END",
      "CREATE TRIGGER [t] BEFORE DELETE ON [CPU_TABLE] BEGIN SELECT RAISE(ABORT, 'refused'); END",
      "CREATE TRIGGER [t] BEFORE DELETE ON [RECEIVE_HISTORY] BEGIN SELECT RAISE(ABORT, 'refused'); END",
  };
  for (const char* trigger : triggers) {
    SCOPED_TRACE(trigger);
    // A new database for each trigger, since the last step of a pass really deletes the user.
    InstalledDatabase db;
    AddUsersWithData(db);
    const std::string before = RowsOf(db, "U000000001", kAnnsDownloads);
    db.Exec(trigger);
    platform::ScopedScriptedBoxes boxes;
    // 4 reports a delete that failed, as opposed to the 2 of a refusal, and comes with one box and
    // a trace entry.
    EXPECT_EQ(DeleteUser("U000000001", kTrue), 4);
    EXPECT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(RowsOf(db, "U000000001", kAnnsDownloads), before);
    EXPECT_NE(db.Tree().Read("log/trace.log").find("|DeleteUser"), std::string::npos);
    db.Exec("DROP TRIGGER [t]");
    EXPECT_EQ(DeleteUser("U000000001", kTrue), 0) << "the connection is usable afterwards";
  }
}

// An unbound device and a failed query both leave no user to show, so the return value has to tell
// them apart: kTrue with an empty USER_ID for the first, kFalse and a box for the second.
TEST(UserOfDevice, UnboundBoundAndFailedLookup) {
  InstalledDatabase db;
  AddUsersWithData(db);
  platform::ScopedScriptedBoxes boxes;
  UserInfo user;
  EXPECT_EQ(GetUserInfoFromCPUNo(user, "ZZZ999"), kTrue);
  EXPECT_EQ(user.USER_ID, "");
  EXPECT_EQ(GetUserInfoFromCPUNo(user, "AAA111"), kTrue);
  EXPECT_EQ(user.FIRST_NAME, "Ann");
  EXPECT_TRUE(boxes->Shown().empty());

  // With the table renamed the query cannot run, although AAA111 was found just before.
  db.Exec("ALTER TABLE [CPU_TABLE] RENAME TO [CPU_AWAY]");
  UserInfo none;
  EXPECT_EQ(GetUserInfoFromCPUNo(none, "AAA111"), kFalse) << "a failed lookup is no unregistered device";
  EXPECT_EQ(boxes->Shown().size(), 1u);
}
