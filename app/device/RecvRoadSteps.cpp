/*
 * Turns the buttons of the user-settling dialogs into the download's next step. A receive handler
 * takes its user from the shared current user or from the device's bound user, releases bindings
 * where the device changes hands, and returns RecvData with that user's id. A cancel or a failed
 * release gives the download up through its context and returns None. The new-device choices leave
 * a caller mark in shared state, which UserSelectStep::Cancel reads later.
 */
#include "device/RecvRoadSteps.h"

#include "core/QVCommon.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess.h"
#include "device/RecvBookkeeping.h"

namespace {
void Trace(const char* formName, const char* handler) {
  WriteTraceLog("0", formName, std::string(handler) + " Start");
}

// Both ways on from the new-device question leave a mark for the dialog
// they open, so that its cancel comes back here.
RecvNext HandOff(const char* handler, RecvNext next) {
  Trace(kFormNewCPU, handler);
  SetCallerForm(kCallerFormNewCpu);
  return next;
}
}  // namespace

bool NewCpuSelectEnabled() { return ExistUser() != kFalse; }

RecvNext NewCpuCreateUser() { return HandOff("btnCreateUser_Click", RecvNext::UserRegist); }

RecvNext NewCpuSelectUser() { return HandOff("btnSelectUser_Click", RecvNext::UserSelect); }

RecvNext NewCpuCancel(const RecvContext& context) {
  Trace(kFormNewCPU, "btnNewCPUCancel_Click");
  DeleteAllReceiveData(context);
  return RecvNext::None;
}

RecvNext EndRoadOnBindingFailure(const RecvContext& context) {
  MessageDialog("DDWN-C-0006", "", kFalse);
  ShowReceiveError(context, "");
  return RecvNext::None;
}

RecvTurn NewCpuSelectUserReceive(const RecvContext& context) {
  Trace(kFormNewCPUSelectUser, "btnReceive_Click");
  const std::string userId = GetCurrentUserID();
  // The id is read once, so the user whose binding is removed is also the one who receives the
  // days. On failure the bare RecvNext::None becomes a turn without a receive user.
  if (QVDB_DeleteCPUNoOnUserId(userId) == kFalse) return EndRoadOnBindingFailure(context);
  return {RecvNext::RecvData, userId};
}

RecvNext NewCpuSelectUserCancel(const RecvContext& context) {
  Trace(kFormNewCPUSelectUser, "btnCancel_Click");
  DeleteAllReceiveData(context);
  return RecvNext::None;
}

RecvTurn AlertUserReceive(const RecvContext& context) {
  Trace(kFormAlertUser, "btnReceive_Click");
  UserInfo bound;
  GetDeviceUserInfo(bound);
  const std::string userId = GetCurrentUserID();
  if (QVDB_DeleteCPUNoOnUserIds({bound.USER_ID, userId}) == kFalse) return EndRoadOnBindingFailure(context);
  return {RecvNext::RecvData, userId};
}

RecvTurn AlertResetReceive(const UserInfo& bound) {
  Trace(kFormAlertReset, "btnReceive_Click");
  return {RecvNext::RecvData, bound.USER_ID};
}

RecvNext AlertCancel(const char* formName, const RecvContext& context) {
  Trace(formName, "btnUsingAlertCancel_Click");
  DeleteAllReceiveData(context);
  return RecvNext::None;
}

bool OneNameRow() { return GetLanguage() == "0"; }

NameRowTexts NameRowsOf(const UserInfo& user, const std::string& honorific) {
  NameRowTexts rows{user.FIRST_NAME, user.MIDDLE_NAME, user.LAST_NAME};
  // FIRST_NAME "A" with honorific "B" gives "A B"; the middle and last names stay filled, and the
  // dialog asks OneNameRow whether to show them.
  if (OneNameRow()) rows.first += " " + honorific;
  return rows;
}
