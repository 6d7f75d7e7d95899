#pragma once
// The choice of an existing user for an unregistered device
// (frmUserSelectDialog). While the dialog is open the shared current group is
// the default group and the current user follows the selection; both are put
// back when the dialog unloads. A double-click with the left button on a
// user hands the device to that user and goes on with the day download;
// cancel goes back to the new-device question.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/RecvManagementStep.h"

struct UserInfo;

inline constexpr char kFormUserSelect[] = "frmUserSelectDialog";
inline constexpr char kDefaultGroupId[] = "G000000001";

// How the list orders its items, by the user-list sort order.
enum class ListSort { None, Ascending, Descending, Unchanged };

struct UserListContents {
  std::vector<UserInfo> users;  // in the order they are added
  ListSort sort = ListSort::Unchanged;
};

// The users of a group (empty: the current group) in the current sort
// order; a failed read gives an empty list.
UserListContents UserListOf(const std::string& groupId);

// The name shown for the user under selection: shortened from its end,
// character by character, until it fits `room` as `width` measures it; in
// language "0" a blank and the honorific follow a name that is not blank.
std::string FittedUserName(const std::string& userId, const std::string& honorific, int room,
                           const std::function<int(const std::string&)>& width);

class UserSelectStep {
 public:
  // Keeps the current group and user and makes the default group current.
  void Load();
  // Puts the kept group and user back.
  void Unload();

  // A mouse-down on the list: the item's user (nullptr: empty space)
  // becomes the current user.
  void MouseDown(int button, const UserInfo* item);
  // The choice: only with the left button last pressed and a user under the
  // pointer; otherwise nothing (the dialog stays open).
  std::optional<RecvNext> DoubleClick(bool itemUnderPointer);
  RecvNext Cancel();

  static constexpr int kLeftButton = 1;

 private:
  std::string groupId_, groupName_, userId_, userName_;
  std::int16_t lastButton_ = 0;
};
