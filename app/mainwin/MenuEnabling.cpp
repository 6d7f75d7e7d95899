/*
 * Works out every flag from the inputs alone and keeps no state: the screen decides first, then
 * the list state, group, device and data narrow it.
 */
#include "mainwin/MenuEnabling.h"

MenuEnabled MenuEnabling(const EnablingInputs& in) {
  const bool list = in.screen == "S_USERSELECT";
  const bool job = in.screen == "S_JOB";
  const bool userChosen = in.listState == "STATE_USERSELECT";
  MenuEnabled m;
  m.newUser = list;
  // The list needs a chosen user; elsewhere only S_JOB allows editing, so S_TOP does not.
  m.editUser = list ? userChosen : job;
  m.deleteUser = list && userChosen;
  m.sortOrders = list && in.groupHasUsers;
  m.receive = in.deviceConnected;
  m.report = !list && !in.noData;
  m.userList = job;
  m.back = !list;
  return m;
}

ToolButtonsEnabled ToolButtonEnabling(const EnablingInputs& in) {
  const bool list = in.screen == "S_USERSELECT";
  ToolButtonsEnabled b;
  b.back = !list;
  b.userNew = list;
  b.userEdit = list ? in.listState == "STATE_USERSELECT" : true;
  b.receive = in.deviceConnected;
  b.print = !list;
  return b;
}
