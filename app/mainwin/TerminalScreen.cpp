/*
 * Moves the main window between the user list and the chart view by writing the shared program
 * state first (screen state, list state, current user and group) and letting the window follow it.
 * The enabling of menus and toolbar is computed anew from that state, so a state change has to
 * come before EnableToolButtons and ChangeMenu. The rows given to the view are also kept in
 * items_, against which a row index from the mouse is resolved. Commands that change users or
 * their order end in RefreshUserList, which finds the current user's row again by id.
 */
#include "mainwin/TerminalScreen.h"

#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/QVDBAccess.h"
#include "mainwin/TerminalChart.h"
#include "mainwin/TerminalStartup.h"
#include "mainwin/UserNameLabel.h"
#include "seams/DesktopOpen.h"

namespace {

constexpr const char* kForm = "frmTerminal";
// The convention known from the Windows ShellExecute call: a result of 32 or less is an error, so
// 32 itself still counts as a failure.
constexpr int kOpenSucceededAbove = 32;

void TraceStart(const char* handler) { WriteTraceLog("0", kForm, std::string(handler) + " Start"); }

bool IsUserListScreen() { return IsScreenUserSelect() != kFalse; }
bool IsChartScreen() { return IsScreenJob() != kFalse; }

bool GroupHasUsers(const std::string& groupId) {
  std::vector<UserInfo> users;
  return GetUserInfoFromGroupId(groupId, users) > 0;
}

// Leaves groupHasUsers at its default; ChangeMenu alone fills it in, so a toolbar update does
// without the group lookup.
EnablingInputs CurrentInputs(bool noData) {
  EnablingInputs in;
  in.screen = GetScreenState();
  in.listState = GetListState();
  in.deviceConnected = GetDeviceConnected() != kFalse;
  in.noData = noData;
  return in;
}

}  // namespace

// Just the exact text "NODATA" sets noData; the "" passed elsewhere clears it again. A
// ChangeMenu("") after CheckUserData therefore undoes the menus for a user without data.
void TerminalScreen::ChangeMenu(const std::string& state) {
  EnablingInputs in = CurrentInputs(state == "NODATA");
  in.groupHasUsers = GroupHasUsers(GetCurrentGroupID());
  view_.SetMenuEnabled(MenuEnabling(in));
}

void TerminalScreen::EnableToolButtons() { view_.SetToolButtonsEnabled(ToolButtonEnabling(CurrentInputs(false))); }

void TerminalScreen::FollowDevicePresence() {
  EnableToolButtons();
  ChangeMenu("");
  // Has to stay last: the ChangeMenu("") above would otherwise overwrite the "NODATA" menus set in
  // here.
  CheckUserData(GetCurrentUserID());
}

void TerminalScreen::SetSortMenuCheck(std::int16_t order) { view_.SetSortChecks(order); }

void TerminalScreen::ShowGroupList() {
  // Emptied first, so that without a default group the view gets an empty item and the later tests
  // of groupItem_ fail instead of using an old group.
  groupItem_.reset();
  std::vector<GroupInfo> groups;
  const std::int16_t count = GetGroupInfo(groups);
  // Bounded by the returned count and by the vector's size, so a count larger than what was filled
  // reads nothing beyond the end.
  for (std::int16_t i = 0; i < count && i < static_cast<std::int16_t>(groups.size()); ++i) {
    if (groups[i].GROUP_ID == kDefaultGroupId) {
      groupItem_ = groups[i];
      break;
    }
  }
  view_.ShowGroupItem(groupItem_);
}

// An empty groupId means the current group. The current user is cleared only on the user list
// screen, so a refill behind the chart view keeps its user. RefreshUserList passes false because
// it still has to look that user up in the new rows.
void TerminalScreen::ShowUserList(const std::string& groupId, bool clearCurrentUser) {
  items_ = ReadUserListItems(groupId.empty() ? GetCurrentGroupID() : groupId);
  if (!items_.empty()) SortUserListItems(items_, GetSortOrder());
  view_.ShowUserItems(items_);
  if (IsUserListScreen() && clearCurrentUser) SetCurrentUser("", "");
}

void TerminalScreen::SelectGroupItem(const GroupInfo& group) {
  view_.ShowGroupName(group.GROUP_NAME);
  SetCurrentGroup(group.GROUP_ID, group.GROUP_NAME);
}

void TerminalScreen::ShowUserGroup(const UserInfo& user) {
  GroupInfo group;
  // When the lookup fails, caption and current group both come from a fresh GroupInfo, not from a
  // partly filled one.
  if (GetGroupInfoFromId(group, user.GROUP_ID) == kFalse) group = GroupInfo{};
  view_.ShowGroupName(group.GROUP_NAME);
  SetCurrentGroup(group.GROUP_ID, group.GROUP_NAME);
}

// Restores the selection by user id, since sorting, adding or deleting moves rows. With rows A, B,
// C and B current, row 1 is selected; if B is gone, selected stays -1 and the list state stays
// empty.
void TerminalScreen::RefreshUserList(const std::string& groupId) {
  ShowGroupList();
  // The rows are read again only when groupId is the default group's; otherwise the search below
  // runs over the rows already held.
  if (groupItem_ && groupItem_->GROUP_ID == groupId) {
    SelectGroupItem(*groupItem_);
    ShowUserList("", false);
  }
  const std::string current = GetCurrentUserID();
  SetUserNameLabel(current, true);
  // Cleared before the search and set again only when a row is found, so the enabling below never
  // works with a selection that has no row.
  SetListState("");
  int selected = -1;
  for (std::size_t i = 0; i < items_.size() && !current.empty(); ++i) {
    if (items_[i].userId == current) {
      selected = static_cast<int>(i);
      break;
    }
  }
  view_.SelectUserItem(selected, selected >= 0);
  if (selected >= 0) SetListState("STATE_USERSELECT");
  EnableToolButtons();
  ChangeMenu("");
}

// On the user list this clears the current user through ShowUserList, so a caller that wants to
// keep the user must restore it. On the chart view the user stays, and the name label and dates
// are renewed.
void TerminalScreen::RefreshScreen() {
  SetChartPeriod("", "");
  EnableToolButtons();
  ChangeMenu("");
  if (IsUserListScreen()) {
    ShowGroupList();
    ShowUserList("", true);
  } else {
    SetUserNameLabel(GetCurrentUserID(), true);
  }
}

void TerminalScreen::ShowScreenPanels() {
  view_.ShowScreenPanels(GetScreenState());
  ResetChartState();
}

void TerminalScreen::ResetChartState() {
  CheckUserData(GetCurrentUserID());
  view_.ClearChartCache();
  view_.SetDefaultDataRange(IsChartScreen());
}

// Both ends of the range must be present to count as measured data. With data, printing is enabled
// only on the chart view; without data it is disabled on either screen. An empty user id changes
// nothing.
void TerminalScreen::CheckUserData(const std::string& user) {
  if (user.empty()) return;
  std::string first, last;
  GetDataRange(user, first, last, kFalse);
  if (!first.empty() && !last.empty()) {
    if (IsChartScreen()) view_.SetPrintEnabled(true);
    return;
  }
  ChangeMenu("NODATA");
  EnableToolButtons();
  view_.SetPrintEnabled(false);
}

// An empty or unknown id is fitted as a blank UserInfo, so no earlier name stays in the label.
// With resetDates the chart dates are set from the id as passed, even when it is empty.
void TerminalScreen::SetUserNameLabel(const std::string& userId, bool resetDates) {
  UserInfo user;
  if (!userId.empty() && GetUserInfoFromUserId(user, userId) == kFalse) user = UserInfo{};
  const std::string text = FitUserNameLabel(user, GetLanguage(), view_.HonorificCaption(), view_.UserNameLabelWidth(),
                                            [this](const std::string& t) { return view_.MeasureText(t); });
  view_.SetUserNameText(text);
  if (resetDates) {
    const ResetDates dates = DatesAfterReset(userId);
    view_.ResetChartDates(dates.today, dates.rangeEnd);
  }
}

void TerminalScreen::FollowRefilledUserList() {
  // Only the group stays chosen.
  if (GetListState() == "STATE_USERSELECT") SetListState("STATE_GROUPSELECT");
  view_.SelectUserItem(-1, false);
  // The dates are not reset here, so a new layout leaves the chosen chart range alone.
  SetUserNameLabel(GetCurrentUserID(), false);
  EnableToolButtons();
  ChangeMenu("");
}

void TerminalScreen::ToChartView() {
  // Must precede RefreshScreen, which branches on the screen state: while it is still
  // "S_USERSELECT", the refresh would clear the user whose chart is to be shown.
  SetScreenState("S_JOB");
  view_.SetWindowCaption(state_.chartViewTitle);
  RefreshScreen();
  view_.LayOut();
}

// Group and current user are set before ToChartView because its refresh and the later data check
// read the current user from the shared state.
void TerminalScreen::OpenChartViewOfUser(const std::string& userId, const UserInfo& user) {
  ShowUserGroup(user);
  SetCurrentUser(userId, "");
  SetUserNameLabel(userId, true);
  EnableToolButtons();
  ChangeMenu("");
  ToChartView();
  ShowScreenPanels();
  // The start-up's chart view shows the user's first chart as any other opening.
  view_.InitChartView();
}

// Expects the screen state to be "S_USERSELECT" already, as ShowFirstScreen sets it: only then
// does RefreshScreen fill the rows and the groupItem_ used at the end.
void TerminalScreen::ShowUserListScreen(const std::string& caption) {
  view_.SetWindowCaption(caption);
  RefreshScreen();
  ShowScreenPanels();
  if (groupItem_) SelectGroupItem(*groupItem_);
}

void TerminalScreen::FollowUserListSelection() {
  EnableToolButtons();
  ChangeMenu("");
  SetUserNameLabel(GetCurrentUserID(), true);
}

void TerminalScreen::OpenChartView() {
  SetUserNameLabel(GetCurrentUserID(), true);
  ToChartView();
  view_.InitChartView();
  EnableToolButtons();
  ChangeMenu("");
  // The layout may have refilled the user list: the current user is read anew.
  CheckUserData(GetCurrentUserID());
  ShowScreenPanels();
}

// Each button selects the row; the button is merely remembered for UserListDoubleClick. With three
// rows, index 3 or -1 clears the user, the list state and the name label and leaves the drag
// unarmed.
void TerminalScreen::UserListMouseDown(int button, int itemIndex) {
  dragArmed_ = false;
  lastMouseButton_ = button;
  std::string userId;
  if (itemIndex < 0 || itemIndex >= static_cast<int>(items_.size())) {
    view_.SelectUserItem(-1, false);
    SetCurrentUser("", "");
    SetListState("");
  } else {
    dragArmed_ = true;
    view_.SelectUserItem(itemIndex, false);
    userId = items_[itemIndex].userId;
    SetCurrentUser(userId, items_[itemIndex].text);
    SetListState("STATE_USERSELECT");
  }
  SetUserNameLabel(userId, true);
  EnableToolButtons();
  ChangeMenu("");
}

// Releasing outside the rows drops only the highlight; the current user chosen by the mouse-down
// stays.
void TerminalScreen::UserListMouseUp(int itemIndex) {
  if (itemIndex < 0) view_.SelectUserItem(-1, false);
}

// Relies on the mouse-down before it, which has already stored the button and made the row's user
// current. The index therefore serves only to reject a double click outside the rows.
void TerminalScreen::UserListDoubleClick(int itemUnderCursor) {
  if (lastMouseButton_ != 1 || itemUnderCursor < 0) return;
  WriteTraceLog("0", kForm, "Select UserID = " + GetCurrentUserID());
  SaveLastSelection();
  ToChartView();
  view_.InitChartView();
  EnableToolButtons();
  ChangeMenu("");
  // Comes after ChangeMenu("") because its data check may set the "NODATA" menus, which have to
  // stand.
  ShowScreenPanels();
}

void TerminalScreen::NewUser() {
  TraceStart("mnuNewUser_Click");
  SetCallerForm("");
  // Blanks the label while the dialog is open; RefreshUserList then puts back the name of whoever
  // is current, also when no user was added.
  SetUserNameLabel("", false);
  view_.RunDialog(DialogCommand::NewUser);
  RefreshUserList(GetCurrentGroupID());
}

void TerminalScreen::EditUser() {
  TraceStart("mnuEditUser_Click");
  // Nothing to edit without a current user (a refilled list cleared it).
  if (GetCurrentUserID().empty()) return;
  view_.RunDialog(DialogCommand::EditUser);
  if (IsChartScreen()) {
    view_.FocusPeriodArea();
    SetUserNameLabel(GetCurrentUserID(), false);
    // The editing flag is raised only for this one redraw and lowered straight after it.
    SetUserEditing(kTrue);
    view_.DrawCurrentChart();
    SetUserEditing(kFalse);
  } else {
    RefreshUserList(GetCurrentGroupID());
  }
}

void TerminalScreen::DeleteUser() {
  TraceStart("mnuDeleteUser_Click");
  if (GetCurrentUserID().empty()) return;
  view_.RunDialog(DialogCommand::DeleteUser);
  RefreshUserList(GetCurrentGroupID());
}

void TerminalScreen::SortBy(std::int16_t order) {
  static const char* const kHandlers[] = {"mnuRegistAscend_Click", "mnuRegistDescend_Click", "mnuNameAscend_Click",
                                          "mnuNameDescend_Click"};
  // Guards the index into kHandlers: order 2 traces "mnuNameAscend_Click", while a value outside 0
  // to 3 would read beyond the four names.
  if (!IsSortOrder(order)) return;
  TraceStart(kHandlers[order]);
  // Stored before the refresh, since ShowUserList sorts by GetSortOrder.
  SetSortOrder(order);
  Ini_SetSortOrder(order);
  SetSortMenuCheck(order);
  RefreshUserList(GetCurrentGroupID());
}

void TerminalScreen::Report() {
  TraceStart("mnuReport_Click");
  if (IsChartScreen()) view_.FocusPeriodArea();
  view_.PrintReport();
  EnableToolButtons();
  ChangeMenu("");
}

void TerminalScreen::UserList() {
  // The layout refills the list and clears the current user; the user
  // shown in the chart view is selected again afterwards.
  const std::string user = GetCurrentUserID();
  SetScreenState("S_USERSELECT");
  view_.SetWindowCaption(state_.userListTitle);
  view_.LayOut();
  ShowScreenPanels();
  // Needed before RefreshUserList, which searches the new rows for the current user's id.
  SetCurrentUser(user, "");
  RefreshUserList(GetCurrentGroupID());
}

void TerminalScreen::Back() {
  if (!IsUserListScreen()) UserList();
}

void TerminalScreen::Help() {
  TraceStart("mnuHelp_Click");
  if (IsChartScreen()) view_.FocusPeriodArea();
  const std::string help = GetFullPath(Ini_GetPdfHelpName());
  // An empty path is never passed to OpenDocument; it leads to the same message as a failed
  // opening.
  if (help.empty() || platform::OpenDocument(help) <= kOpenSucceededAbove) MessageDialog("USEL-I-0004", "", kFalse);
}

void TerminalScreen::Version() {
  TraceStart("mnuVersion_Click");
  if (IsChartScreen()) view_.FocusPeriodArea();
  view_.RunDialog(DialogCommand::Version);
}

void TerminalScreen::Vitrano() {
  TraceStart("mnuVitrano_Click");
  platform::OpenDocument(Ini_GetVitranoAddress());
}

void TerminalScreen::Quit() {
  TraceStart("mnuQuit_Click");
  view_.QuitProgram();
}
