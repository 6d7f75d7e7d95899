// Device bindings and download history.
#include <gtest/gtest.h>

#include "db/QVDBAccess.h"
#include "testsupport/db/TestDatabase.h"
#include "records/FlashManageRecord.h"
#include "seams/MessageBoxes.h"

using vt::test::InstalledDatabase;

// A change needs an existing row: for an unbound device it gives kFalse, adds nothing and shows no
// box, so a first binding has to go through QVDB_SetUserIdOnCPUNo.
TEST(DeviceBinding, BindingMovesAndIsRemovedOneRowAtATime) {
  InstalledDatabase db;
  platform::ScopedScriptedBoxes boxes;
  EXPECT_EQ(QVDB_GetUserIDFromCPUNo("ABC123"), "");
  EXPECT_EQ(QVDB_ChangeUserIdOnCPUNo("ABC123", "U000000001"), kFalse);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM [CPU_TABLE]"), "0");

  ASSERT_EQ(QVDB_SetUserIdOnCPUNo("ABC123", "U000000001"), kTrue);
  EXPECT_EQ(QVDB_GetUserIDFromCPUNo("ABC123"), "U000000001");
  EXPECT_EQ(QVDB_ChangeUserIdOnCPUNo("ABC123", "U000000002"), kTrue);
  EXPECT_EQ(QVDB_GetUserIDFromCPUNo("ABC123"), "U000000002");

  ASSERT_EQ(QVDB_SetUserIdOnCPUNo("XYZ999", "U000000002"), kTrue);
  // The user has two devices by now, and the call removes just one of the rows. It gives kTrue
  // even when there is nothing to remove, so the result cannot tell a caller when all are gone.
  EXPECT_EQ(QVDB_DeleteCPUNoOnUserId("U000000002"), kTrue);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM [CPU_TABLE]"), "1") << "one binding per call";
  EXPECT_EQ(QVDB_DeleteCPUNoOnUserId("U000000009"), kTrue);
  EXPECT_TRUE(boxes->Shown().empty());
}

// The change gives the same kFalse as for a device without a binding; the box is what sets a
// database failure apart.
TEST(DeviceBinding, FailureIsReportedAsNoBinding) {
  InstalledDatabase db;
  db.Exec("DROP TABLE [CPU_TABLE]");
  platform::ScopedScriptedBoxes boxes;
  EXPECT_EQ(QVDB_ChangeUserIdOnCPUNo("ABC123", "U1"), kFalse);
  EXPECT_EQ(QVDB_SetUserIdOnCPUNo("ABC123", "U1"), kFalse);
  EXPECT_EQ(boxes->Shown().size(), 2u);
}

TEST(ReceiveHistory, StoresTheManagementNumbersAsPlainDecimals) {
  InstalledDatabase db;
  FlashManageRecord manage;
  manage.VersionNo = 5;
  manage.DeviceID = 1234;
  manage.CPUNo = "C0FFEE";
  manage.PageStart = 1;
  manage.PageEnd = 37;
  manage.PageNow = 38;
  // The name has 12 + 138 = 150 characters. The table keeps them all, but the record's field holds
  // 128, so a longer path comes back cut.
  const std::string raw = "../data/raw/" + std::string(138, 'r');
  ASSERT_EQ(SetReceiveHistory("R000000005", "20240105093000", raw, manage), kTrue);
  EXPECT_EQ(db.Scalar("SELECT VERSION_NO || ',' || ID_NO || ',' || START_PAGE || ',' || END_PAGE || ',' || "
                      "CURRENT_PAGE FROM [RECEIVE_HISTORY]"),
            "5,1234,1,37,38");
  EXPECT_EQ(db.Scalar("SELECT length(RAWFILENAME) FROM [RECEIVE_HISTORY]"), "150");

  ReceiveHistoryRecord record;
  ASSERT_EQ(QVDB_GetReceiveHistory("R000000005", record), kTrue);
  EXPECT_EQ(record.RAWFILENAME.Str(), raw.substr(0, 128));
  EXPECT_EQ(record.CPU_NO.Str(), "C0FFEE");

  ReceiveHistoryRecord untouched;
  untouched.CPU_NO = "keep";
  ASSERT_EQ(QVDB_GetReceiveHistory("R000000006", untouched), kTrue);
  EXPECT_EQ(untouched.CPU_NO.Trimmed(), "keep");
}

TEST(ReceiveHistory, ImportDatesAndDeletionByReceiveId) {
  InstalledDatabase db;
  platform::ScopedScriptedBoxes boxes;
  ASSERT_EQ(SetReceiveHistoryDate("R000000007", "20240105", "U000000001", "20240106120000", "1"), kTrue);
  // Joining the columns without separators also shows that no padding blanks were stored.
  EXPECT_EQ(db.Scalar("SELECT RECEIVE_CPU_DATE || USER_ID || CSV_IMPORT FROM [RECEIVE_HISTORY_DATE]"),
            "20240105U0000000011");
  EXPECT_EQ(QVDB_DeleteReceiveHistoryDate("R000000007"), kTrue);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM [RECEIVE_HISTORY_DATE]"), "0");
  // Deleting an id that has no rows counts as success and shows no box, so a clean-up can be
  // repeated.
  EXPECT_EQ(QVDB_DeleteReceiveHistory("R000000099"), kTrue);
  EXPECT_EQ(QVDB_DeleteReceiveHistoryDate("R000000099"), kTrue);
  EXPECT_TRUE(boxes->Shown().empty());
}
