#pragma once
// Which menu items and toolbar buttons of the main window are enabled, by
// screen, list state, users in the current group, device and "NODATA".
// The items not named here (the menus themselves, Help, Version, Vitrano,
// Quit) are never disabled.
#include <string>

struct EnablingInputs {
  std::string screen;     // "S_TOP", "S_USERSELECT" or "S_JOB"
  std::string listState;  // "STATE_USERSELECT", "STATE_GROUPSELECT" or ""
  bool groupHasUsers = false;
  bool deviceConnected = false;
  bool noData = false;  // ChangeMenu("NODATA"): the user has no measurement days
};

struct MenuEnabled {
  bool newUser = false, editUser = false, deleteUser = false;
  bool sortOrders = false;  // the four sort items alike
  bool receive = false, report = false, userList = false, back = false;
  bool operator==(const MenuEnabled&) const = default;
};

struct ToolButtonsEnabled {
  bool back = false, userNew = false, userEdit = false, receive = false, print = false;
  bool operator==(const ToolButtonsEnabled&) const = default;
};

MenuEnabled MenuEnabling(const EnablingInputs& in);
ToolButtonsEnabled ToolButtonEnabling(const EnablingInputs& in);
