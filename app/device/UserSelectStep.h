#pragma once
// The choice of an existing user for an unregistered device
// (frmUserSelectDialog). While the dialog is open the shared current group is
// the default group and the dialog makes the selected user the current user;
// both are put back when the dialog unloads. The list's items, their order and the name
// label are the main window's user list pieces (mainwin/UserListModel.h,
// mainwin/UserNameLabel.h). A double-click with the left button on a
// user hands the device to that user and goes on with the day download;
// cancel goes back to the new-device question.
#include <cstdint>
#include <optional>
#include <string>

#include "device/RecvManagementStep.h"

inline constexpr char kFormUserSelect[] = "frmUserSelectDialog";

// A user the dialog makes the shared current user.
struct SelectedUser {
  std::string id;
  std::string name;
};

class UserSelectStep {
 public:
  // Keeps the current group and user and makes the default group current.
  void Load();
  // Puts the kept group back and gives the kept user, for the dialog to
  // make current again.
  SelectedUser Unload();

  // A mouse-down on the list: the item's user (empty: empty space), which
  // the dialog makes the current user.
  SelectedUser MouseDown(int button, const std::string& userId, const std::string& displayName);
  // The choice: only with the left button last pressed and a user under the
  // pointer; otherwise nothing (the dialog stays open). The day download
  // goes on for the chosen user; a binding that cannot be released rolls the
  // download `context` back.
  std::optional<RecvTurn> DoubleClick(bool itemUnderPointer, const RecvContext& context);
  RecvNext Cancel();

  static constexpr int kLeftButton = 1;

 private:
  std::string groupId_, groupName_, userId_, userName_;
  std::string selectedUserId_;
  std::int16_t lastButton_ = 0;
};
