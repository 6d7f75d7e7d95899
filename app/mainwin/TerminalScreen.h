#pragma once
// The main window's two screens, the user list ("S_USERSELECT") and the
// chart view of one user ("S_JOB"): filling and sorting the user list,
// selection with the mouse, the switches between the screens, the menu and
// toolbar enabling and every menu command but the download's own steps.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mainwin/ScreenView.h"
#include "mainwin/TerminalView.h"

class TerminalScreen {
 public:
  TerminalScreen(ScreenView& view, const TerminalState& state) : view_(view), state_(state) {}

  // Enabling after every change of screen, selection or device state.
  void ChangeMenu(const std::string& state);
  void EnableToolButtons();
  // After the device appeared or disappeared: toolbar, menus, user data.
  void FollowDevicePresence();
  void SetSortMenuCheck(std::int16_t order);

  // Filling and refreshing.
  void ShowGroupList();
  void ShowUserList(const std::string& groupId, bool clearCurrentUser);
  void RefreshUserList(const std::string& groupId);
  void SelectGroupItem(const GroupInfo& group);
  void ShowUserGroup(const UserInfo& user);
  void RefreshScreen();
  void ShowScreenPanels();
  void SetUserNameLabel(const std::string& userId, bool resetDates);
  // After a layout that refilled the user list: no user is current any more,
  // so the list state, menus, toolbar and name label follow.
  void FollowRefilledUserList();

  // The first screens of the start-up.
  void OpenChartViewOfUser(const std::string& userId, const UserInfo& user);
  // The user list as the start-up's first screen: the caption, the list
  // filled, the default group's item chosen; then, with the list state set,
  // the toolbar, menus and name label follow.
  void ShowUserListScreen(const std::string& caption);
  void FollowUserListSelection();
  // The chart view of the current user after a download.
  void OpenChartView();

  // Mouse in the user list: the item under the pointer (-1: none) and the
  // button (1 left, 2 right, 4 middle).
  void UserListMouseDown(int button, int itemIndex);
  void UserListMouseUp(int itemIndex);
  void UserListDoubleClick(int itemUnderCursor);

  // Menu commands (the toolbar buttons run the same).
  void NewUser();
  void EditUser();
  void DeleteUser();
  void SortBy(std::int16_t order);
  void Report();
  void UserList();
  void Back();
  void Help();
  void Version();
  void Vitrano();
  void Quit();

  const std::vector<UserListItem>& Items() const { return items_; }
  bool DragArmed() const { return dragArmed_; }

 private:
  void ResetChartState();
  void CheckUserData(const std::string& userId);
  void ToChartView();

  ScreenView& view_;
  const TerminalState& state_;
  std::vector<UserListItem> items_;
  std::optional<GroupInfo> groupItem_;
  int lastMouseButton_ = 0;
  bool dragArmed_ = false;
};
