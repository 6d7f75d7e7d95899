// Which menu items and toolbar buttons are enabled, by screen, list state,
// users in the group, device and "NODATA"; and the toolbar's looks under
// the mouse.
#include <gtest/gtest.h>

#include "mainwin/MenuEnabling.h"
#include "mainwin/PictureButtonLook.h"

TEST(MenuEnablingTest, MenusAndButtonsByScreenSelectionUsersDeviceAndNoData) {
  struct Case {
    const char* screen;
    const char* list;
    bool users, device, noData;
    MenuEnabled menus;
    ToolButtonsEnabled buttons;
  } cases[] = {
      // screen, list state, users, device, NODATA
      //   new edit del sort recv report list back ; back new edit recv print
      {"S_USERSELECT", "STATE_USERSELECT", true, false, false,
       {true, true, true, true, false, false, false, false}, {false, true, true, false, false}},
      {"S_USERSELECT", "STATE_GROUPSELECT", true, true, false,
       {true, false, false, true, true, false, false, false}, {false, true, false, true, false}},
      {"S_USERSELECT", "", false, false, false,
       {true, false, false, false, false, false, false, false}, {false, true, false, false, false}},
      {"S_USERSELECT", "STATE_USERSELECT", true, true, true,
       {true, true, true, true, true, false, false, false}, {false, true, true, true, false}},
      {"S_JOB", "STATE_USERSELECT", true, false, false,
       {false, true, false, false, false, true, true, true}, {true, false, true, false, true}},
      {"S_JOB", "", true, true, true,
       {false, true, false, false, true, false, true, true}, {true, false, true, true, true}},
      {"S_TOP", "", true, true, false,
       {false, false, false, false, true, true, false, true}, {true, false, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.list + (c.users ? " users" : "") + (c.device ? " device" : "") +
                 (c.noData ? " NODATA" : ""));
    const EnablingInputs in{c.screen, c.list, c.users, c.device, c.noData};
    EXPECT_EQ(MenuEnabling(in), c.menus);
    EXPECT_EQ(ToolButtonEnabling(in), c.buttons);
  }
}

TEST(MenuEnablingTest, ToolbarLooksUnderTheMouse) {
  // Left press, drag outside, drag back, release: down, up, down, up.
  EXPECT_EQ(LookOnMouseDown(true, kLeftButton), ButtonLook::Down);
  EXPECT_EQ(LookOnMouseMove(kLeftButton, 60, 10, 49, 49), ButtonLook::Up);
  EXPECT_EQ(LookOnMouseMove(kLeftButton, 10, -1, 49, 49), ButtonLook::Up);
  EXPECT_EQ(LookOnMouseMove(kLeftButton, 49, 10, 49, 49), ButtonLook::Up) << "the right edge lies outside";
  EXPECT_EQ(LookOnMouseMove(kLeftButton, 48, 48, 49, 49), ButtonLook::Down);
  EXPECT_EQ(LookOnMouseUp(kLeftButton), ButtonLook::Up);
  // A right press on an enabled button shows up; a disabled one keeps its
  // picture; moves and releases without the left button change nothing.
  EXPECT_EQ(LookOnMouseDown(true, 2), ButtonLook::Up);
  EXPECT_EQ(LookOnMouseDown(false, kLeftButton), std::nullopt);
  EXPECT_EQ(LookOnMouseMove(2, 60, 10, 49, 49), std::nullopt);
  EXPECT_EQ(LookOnMouseUp(2), std::nullopt);
}
