// The user-list screen, its menus and the screen switches on a real
// installed tree and database, through a recording window.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/IniFileAccess.h"
#include "core/QVIniAccess.h"
#include "testsupport/core/LanguageSet.h"
#include "testsupport/db/UserFixtures.h"
#include "mainwin/TerminalScreen.h"
#include "testsupport/mainwin/MainWindowFixture.h"
#include "mainwin/tests/RecordingScreenView.h"

namespace {

// Drives a real TerminalScreen over a recording view. The tests call screen_ as the window's
// events would, then read the outcome from view_, from the shared screen, list and current-user
// state, and from the config file.
class TerminalScreenTest : public MainWindowFixture {
 protected:
  TerminalScreenTest() {
    Ini_InitConfigPath();
    LoadMessageResource();
    db_.Open();
    vt::test::UseLanguageSet("1");
    // Registered in this order: "b", "A", "c".
    vt::test::AddUser({.id = "U000000001", .first = "b", .last = "Lee"});
    vt::test::AddUser({.id = "U000000002", .first = "A", .last = "Lee"});
    vt::test::AddUser({.id = "U000000003", .first = "c", .last = "Lee"});
    state_.userListTitle = "list";
    state_.chartViewTitle = "charts";
    SetScreenState("S_USERSELECT");
    SetCurrentGroup("G000000001", SearchGroupName("G000000001"));
    // The window's layout in the user list refills the list, as Form_Resize does.
    view_.onLayOut = [this] {
      // A refill drops the current user, as ARefilledListLeavesNoUserToEditOrDelete checks, so a
      // layout made while the chart view is up must leave the list alone or the user just opened
      // would be lost.
      if (IsScreenUserSelect() == kFalse) return;
      screen_.ShowUserList("", true);
      screen_.FollowRefilledUserList();
    };
    // Fills the list once, so that IndexOf finds the three users before a test's first action.
    screen_.RefreshUserList(GetCurrentGroupID());
  }
  // Row of the user in the list as the view holds it now; a sort or refill can move it, so look it
  // up again afterwards. An absent id gives -1, the value the mouse handlers take for empty space,
  // so a missing user would act as a click beside the rows.
  int IndexOf(const std::string& id) {
    const auto ids = view_.Ids();
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == id) return static_cast<int>(i);
    return -1;
  }
  // Reads the key from the file itself, so a setting shows up here only once it has really been
  // written.
  std::string Config(const char* section, const char* key) {
    return GetIniString(db_.Tree().ConfigFile().string(), section, key);
  }

  // screen_ is built from the other two and must stay declared after them, since members are
  // initialized in this order.
  TerminalState state_;
  RecordingScreenView view_;
  TerminalScreen screen_{view_, state_};
};

using Ids = std::vector<std::string>;

}  // namespace

TEST_F(TerminalScreenTest, EachSortOrderGivesItsOrderAndIsWrittenAtOnce) {
  struct Case {
    std::int16_t order;
    const char* handler;
    Ids ids;
  } cases[] = {
      {0, "mnuRegistAscend_Click Start", {"U000000001", "U000000002", "U000000003"}},
      {1, "mnuRegistDescend_Click Start", {"U000000003", "U000000002", "U000000001"}},
      {2, "mnuNameAscend_Click Start", {"U000000002", "U000000001", "U000000003"}},   // A b c
      {3, "mnuNameDescend_Click Start", {"U000000003", "U000000001", "U000000002"}},  // c b A
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    screen_.SortBy(c.order);
    EXPECT_EQ(view_.Ids(), c.ids);
    // The file holds the order as decimal text, so order 3 has to read back as "3" without any
    // further save.
    EXPECT_EQ(Config("SYSTEM", "SORT_ORDER"), std::to_string(c.order));
    EXPECT_EQ(GetSortOrder(), c.order);
    EXPECT_EQ(view_.sortCheck, c.order);
    EXPECT_TRUE(Traced(c.handler));
    EXPECT_TRUE(view_.menus.sortOrders);
  }
  // A group without users: an empty list and no sort item, also after a sort.
  db_.Exec("DELETE FROM [USER] WHERE [GROUP_ID] = 'G000000001'");
  screen_.SortBy(2);
  EXPECT_TRUE(view_.items.empty());
  EXPECT_FALSE(view_.menus.sortOrders);
}

TEST_F(TerminalScreenTest, AMouseDownSelectsAUserOrClearsTheSelection) {
  const int a = IndexOf("U000000002");
  screen_.UserListMouseDown(1, a);
  EXPECT_EQ(view_.selected, a);
  EXPECT_EQ(GetCurrentUserID(), "U000000002");
  EXPECT_EQ(GetListState(), "STATE_USERSELECT");
  EXPECT_EQ(view_.nameLabel, "A Lee");
  // All three must be on here, and with || further down all three must be off; a negated && there
  // would pass with one of them still on.
  EXPECT_TRUE(view_.menus.editUser && view_.menus.deleteUser && view_.buttons.userEdit);
  EXPECT_TRUE(screen_.DragArmed());

  screen_.UserListMouseDown(1, -1);
  EXPECT_EQ(view_.selected, -1);
  EXPECT_EQ(GetCurrentUserID(), "");
  EXPECT_EQ(GetListState(), "");
  EXPECT_EQ(view_.nameLabel, "");
  EXPECT_FALSE(view_.menus.editUser || view_.menus.deleteUser || view_.buttons.userEdit);
  EXPECT_FALSE(screen_.DragArmed());
}

TEST_F(TerminalScreenTest, OnlyALeftDoubleClickOnAUserOpensItsChartView) {
  const int c = IndexOf("U000000003");
  // UserListDoubleClick is given only the row, so the button must be known from the
  // UserListMouseDown before it; the two calls belong together in this order.
  screen_.UserListMouseDown(2, c);  // right button
  screen_.UserListDoubleClick(c);
  screen_.UserListMouseDown(1, -1);  // left, on empty space
  screen_.UserListDoubleClick(-1);
  EXPECT_EQ(GetScreenState(), "S_USERSELECT");
  // Neither attempt may store a user, because start-up reads LAST_USER_ID to decide whether to
  // open a chart view.
  EXPECT_EQ(Config("OTHER", "LAST_USER_ID"), "");

  screen_.UserListMouseDown(1, c);
  screen_.UserListDoubleClick(c);
  EXPECT_EQ(GetScreenState(), "S_JOB");
  EXPECT_EQ(view_.caption, "charts");
  EXPECT_EQ(view_.panels, "S_JOB");
  EXPECT_EQ(Config("OTHER", "LAST_USER_ID"), "U000000003");
  EXPECT_EQ(Config("OTHER", "LAST_GROUP_ID"), "G000000001");
  EXPECT_TRUE(Traced("Select UserID = U000000003"));
  // The whole list is compared, so it also shows that the two ignored double clicks caused no
  // layout, and that the layout precedes the chart set-up.
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"LayOut", "InitChartView"}));
  // The chart view: Back, Edit and Print on, New off; the user has no days,
  // so Report is off.
  EXPECT_EQ(view_.buttons, (ToolButtonsEnabled{true, false, true, false, false}));
  EXPECT_FALSE(view_.menus.report);
  EXPECT_TRUE(view_.menus.userList && view_.menus.editUser && !view_.menus.newUser);
}

TEST_F(TerminalScreenTest, BackToTheListKeepsTheUserOfTheChartViewSelected) {
  // One measured day is what turns Report on; the user opened in the test above has none and gets
  // it disabled.
  vt::test::AddDay(db_, "R000000001", "1", "U000000001", "20250101");
  const int b = IndexOf("U000000001");
  screen_.UserListMouseDown(1, b);
  screen_.UserListDoubleClick(b);
  EXPECT_TRUE(view_.menus.report);
  EXPECT_TRUE(view_.buttons.print);

  screen_.UserList();
  EXPECT_EQ(GetScreenState(), "S_USERSELECT");
  EXPECT_EQ(view_.caption, "list");
  EXPECT_EQ(view_.panels, "S_USERSELECT");
  EXPECT_EQ(GetCurrentUserID(), "U000000001");
  // The row is looked up afresh, because a refill on the way back may have moved it.
  EXPECT_EQ(view_.selected, IndexOf("U000000001"));
  EXPECT_TRUE(view_.focused);
  EXPECT_EQ(GetListState(), "STATE_USERSELECT");
  EXPECT_TRUE(view_.menus.editUser && view_.menus.deleteUser);
}

TEST_F(TerminalScreenTest, ARefilledListLeavesNoUserToEditOrDelete) {
  screen_.UserListMouseDown(1, IndexOf("U000000002"));
  view_.onLayOut();  // a resize in the user list
  EXPECT_EQ(GetCurrentUserID(), "");
  // A refill leaves the group selected, unlike a click on empty space, which leaves the list state
  // empty.
  EXPECT_EQ(GetListState(), "STATE_GROUPSELECT");
  EXPECT_EQ(view_.selected, -1);
  EXPECT_FALSE(view_.menus.editUser || view_.menus.deleteUser || view_.buttons.userEdit);
  // Called directly although their menu items are off: the commands themselves must open nothing
  // without a current user.
  screen_.EditUser();
  screen_.DeleteUser();
  EXPECT_TRUE(view_.dialogs.empty());
}

TEST_F(TerminalScreenTest, CommandsOpenTheirDialogsAndRefreshTheList) {
  screen_.UserListMouseDown(1, IndexOf("U000000002"));
  // Plays the dialog's effect: the user is stored while the New dialog is up, so the refresh after
  // it must find 3 + 1 = 4 rows.
  view_.onDialog = [this](DialogCommand d) {
    if (d == DialogCommand::NewUser) vt::test::AddUser({.id = "U000000004", .first = "d", .last = "Lee"});
  };
  screen_.EditUser();
  EXPECT_EQ(view_.selected, IndexOf("U000000002")) << "the edited user stays selected";
  screen_.NewUser();
  EXPECT_EQ(view_.items.size(), 4u);
  EXPECT_EQ(view_.dialogs, (std::vector<DialogCommand>{DialogCommand::EditUser, DialogCommand::NewUser}));
  EXPECT_TRUE(Traced("mnuEditUser_Click Start"));
  EXPECT_TRUE(Traced("mnuNewUser_Click Start"));
  screen_.Version();
  screen_.Quit();
  EXPECT_EQ(view_.dialogs.back(), DialogCommand::Version);
  EXPECT_EQ(view_.calls.back(), "Quit");
  EXPECT_TRUE(Traced("mnuQuit_Click Start"));
}

TEST_F(TerminalScreenTest, HelpOpensTheConfiguredGuideOrSaysItCouldNot) {
  screen_.Help();
  ASSERT_EQ(desktop_->opened.size(), 1u);
  EXPECT_EQ(std::filesystem::weakly_canonical(desktop_->opened[0]),
            std::filesystem::weakly_canonical(db_.Tree().Root() / "help" / "Vantrel.pdf"));
  EXPECT_TRUE(boxes_->Keys().empty());
  // The next open answers 2, which Help has to take as a failure and report in a box.
  desktop_->script = {2};
  screen_.Help();
  EXPECT_EQ(boxes_->Keys(), (std::vector<std::string>{"USEL-I-0004"}));
}

TEST_F(TerminalScreenTest, ResetDatesMoveTheEndPickerOnlyOffADayBetweenMeasuredDays) {
  // U000000001 measured on the 1st, 5th and 10th of March 2024.
  for (const char* day : {"20240301", "20240305", "20240310"})
    vt::test::AddDay(db_, "R000000001", std::string(day).substr(6), "U000000001", day);
  const struct {
    const char* user;
    int month, day;  // today, March or February 2024
    const char* end;
  } cases[] = {
      {"U000000001", 3, 20, "2024/03/20"},  // after the last day: stays
      {"U000000001", 3, 10, "2024/03/10"},  // the last day stays
      {"U000000001", 3, 7, "2024/03/05"},   // between two measured days: the one before
      {"U000000001", 3, 5, "2024/03/05"},   // a measured day stays
      {"U000000001", 2, 20, "2024/02/20"},  // before the first day: nothing earlier, kept
      {"U000000002", 3, 20, "2024/03/20"},  // never measured: today
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.user) + " " + std::to_string(c.month) + "/" + std::to_string(c.day));
    // Today comes from this clock; 9:30 local time keeps the date well clear of midnight.
    clock_.Set(platform::ManualClock::FromLocal(2024, c.month, c.day, 9, 30));
    SetCurrentUser(c.user, "");
    screen_.SetUserNameLabel(c.user, true);
    char today[11];
    // "2024/03/20" is 10 characters, so with the closing null it just fits the 11 bytes.
    std::snprintf(today, sizeof today, "2024/%02d/%02d", c.month, c.day);
    // Today is passed on unchanged even when the end moves: on 2024/03/07 today stays 2024/03/07
    // while the end becomes 2024/03/05.
    EXPECT_EQ(view_.resetToday, today);
    EXPECT_EQ(view_.resetEnd, c.end);
  }
  // Without a date reset the pickers are left alone.
  view_.resetEnd.clear();
  // resetEnd was emptied first, so finding it still empty proves that no reset came.
  screen_.SetUserNameLabel("U000000001", false);
  EXPECT_EQ(view_.resetEnd, "");
}
