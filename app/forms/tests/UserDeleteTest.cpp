// Deleting users with and without stored days: the days of the real
// emulator in the real database, the dialog driven through its controls.
#include "UserDialogsFixture.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "db/CommonADO.h"
#include "testsupport/core/LanguageSet.h"

using vt::test::UserDialogsTest;

namespace {

constexpr char kUser[] = "U000000001";

devimage::Description Device(int days) {
  devimage::Description d;
  d.kind = devimage::Kind::VeroNormal;
  d.cpuNo = "DX0001";
  d.days = days;
  d.startDate = {2026, 11, 1};
  d.seed = 3;
  return d;
}

class UserDelete : public UserDialogsTest {
 protected:
  // Every row that names the user or one of its downloads.
  int RowsOfUser(const std::string& userId, const std::string& receiveId) {
    int n = RowsOf(receiveId);
    for (const char* table : {"USER", "CPU_TABLE", "RECEIVE_HISTORY_DATE", "DAY_MEASUREMENT", "GENERAL_DATA"})
      n += std::stoi(Scalar(std::string("SELECT count(*) FROM [") + table + "] WHERE USER_ID = '" + userId + "'"));
    return n;
  }
  // Opens the delete dialog for the current user, answers the question (if
  // asked) and clicks Delete; gives the first-name line shown.
  std::string DeleteCurrentUser(int answer, bool* deleteEnabled = nullptr) {
    boxes_.Answer(answer);
    std::string firstLine;
    platform::ScopedModalHook hook([&](QDialog& dialog) {
      firstLine = dialog.findChild<QLabel*>("lblFNData")->text().toStdString();
      auto* button = Child<QPushButton>(dialog, "btnUserDelete");
      if (deleteEnabled) *deleteEnabled = button->isEnabled();
      button->click();
      CloseIfOpen(dialog);
    });
    ShowUserDelete();
    return firstLine;
  }
};

TEST_F(UserDelete, AUserWithDaysIsDeletedOnlyAfterYes) {
  RegisterUser(kUser, "DX0001");
  PluggedDevice device(devimage::BuildImage(Device(5)).memory);
  ASSERT_EQ(Download(), kTrue) << BoxesText();
  const std::string receiveId = LastReceiveId();
  SetCurrentUser(kUser, "");
  const int rows = RowsOfUser(kUser, receiveId);
  ASSERT_GT(rows, 10);

  EXPECT_EQ(DeleteCurrentUser(platform::kAnswerNo), "Aki 様");
  EXPECT_EQ(boxes_.Keys(), std::vector<std::string>{"UDEL-W-0001"});
  EXPECT_TRUE(boxes_.Shown()[0].defaultNo);
  EXPECT_EQ(RowsOfUser(kUser, receiveId), rows);

  boxes_.Clear();
  DeleteCurrentUser(platform::kAnswerYes);
  EXPECT_EQ(boxes_.Keys(), std::vector<std::string>{"UDEL-W-0001"});
  EXPECT_EQ(RowsOfUser(kUser, receiveId), 0);
  EXPECT_TRUE(Traced("Delete UserID = U000000001"));
  EXPECT_EQ(GetDialogOpen(), kFalse);
}

TEST_F(UserDelete, AUserWithoutDaysGoesAtTheFirstClickAndAnUnreadableUserCannotBeDeleted) {
  RegisterUser(kUser, "DX0001");
  RegisterUser("U000000002", "DX0002");
  SetCurrentUser(kUser, "");
  vt::test::UseLanguageSet("1");
  bool enabled = false;
  EXPECT_EQ(DeleteCurrentUser(platform::kAnswerYes, &enabled), "Aki");
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(boxes_.Shown().empty()) << BoxesText();
  EXPECT_EQ(UserRows(), 1);

  // The current user is gone (or was never set): the dialog says it cannot
  // read the user, and Delete acts on nobody.
  for (const char* current : {kUser, ""}) {
    boxes_.Clear();
    SetCurrentUser(current, "");
    DeleteCurrentUser(platform::kAnswerYes, &enabled);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(boxes_.Keys(), std::vector<std::string>{"UDEL-C-0002"});
    EXPECT_EQ(UserRows(), 1);
  }
}

TEST_F(UserDelete, ADeleteTheDatabaseRefusesSaysSoAndKeepsTheUser) {
  RegisterUser(kUser, "DX0001");
  SetCurrentUser(kUser, "");
  // Another program holds the database's write lock while Delete is clicked.
  sqlite3* other = nullptr;
  std::string detail;
  ASSERT_EQ(OpenKeyedDatabase(db_->File().string(), DefaultDatabasePassword(), KeyedOpen::Existing, other, detail),
            SQLITE_OK)
      << detail;
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  DeleteCurrentUser(platform::kAnswerYes);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(other);
  ASSERT_FALSE(boxes_.Keys().empty());
  EXPECT_EQ(boxes_.Keys().back(), "UDEL-C-0001") << BoxesText();
  EXPECT_EQ(UserRows(), 1);
  EXPECT_FALSE(Traced("Delete UserID = U000000001"));
  EXPECT_EQ(GetDialogOpen(), kFalse);

  // With the lock gone the same user goes at the next try.
  boxes_.Clear();
  DeleteCurrentUser(platform::kAnswerYes);
  EXPECT_TRUE(boxes_.Shown().empty()) << BoxesText();
  EXPECT_EQ(UserRows(), 0);
  EXPECT_TRUE(Traced("Delete UserID = U000000001"));
}

}  // namespace
