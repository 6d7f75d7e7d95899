/*
 * Lets an existing user take an unregistered device while the shared current group is switched to
 * the default one. Load must run before Unload, which hands back what Load kept, and MouseDown
 * before DoubleClick, which uses the button and user stored there.
 */
#include "device/UserSelectStep.h"

#include "core/QVCommon.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess.h"
#include "device/RecvRoadSteps.h"

void UserSelectStep::Load() {
  groupId_ = GetCurrentGroupID();
  groupName_ = GetCurrentGroupName();
  userId_ = GetCurrentUserID();
  userName_ = GetCurrentUserName();
  SetCurrentGroup(kDefaultGroupId, SearchGroupName(kDefaultGroupId));
}

SelectedUser UserSelectStep::Unload() {
  SetCurrentGroup(groupId_, groupName_);
  return {userId_, userName_};
}

SelectedUser UserSelectStep::MouseDown(int button, const std::string& userId, const std::string& displayName) {
  lastButton_ = static_cast<std::int16_t>(button);
  selectedUserId_ = userId;
  return {userId, displayName};
}

std::optional<RecvTurn> UserSelectStep::DoubleClick(bool itemUnderPointer, const RecvContext& context) {
  if (lastButton_ != kLeftButton || !itemUnderPointer) return std::nullopt;
  const std::string userId = selectedUserId_;
  RecvTurn turn{RecvNext::RecvData, userId};
  if (QVDB_DeleteCPUNoOnUserId(userId) == kFalse) turn = EndRoadOnBindingFailure(context);
  // Cleared after a failed release too, so a later Cancel returns None instead of reopening the
  // new-device question.
  SetCallerForm("");
  return turn;
}

RecvNext UserSelectStep::Cancel() {
  if (GetCallerForm() != kCallerFormNewCpu) return RecvNext::None;
  SetCallerForm("");
  return RecvNext::NewCPU;
}
