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

void UserSelectStep::Unload() {
  SetCurrentGroup(groupId_, groupName_);
  SetCurrentUser(userId_, userName_);
}

void UserSelectStep::MouseDown(int button, const std::string& userId, const std::string& displayName) {
  lastButton_ = static_cast<std::int16_t>(button);
  SetCurrentUser(userId, displayName);
}

std::optional<RecvTurn> UserSelectStep::DoubleClick(bool itemUnderPointer, const RecvContext& context) {
  if (lastButton_ != kLeftButton || !itemUnderPointer) return std::nullopt;
  const std::string userId = GetCurrentUserID();
  RecvTurn turn{RecvNext::RecvData, userId};
  if (QVDB_DeleteCPUNoOnUserId(userId) == kFalse) turn = EndRoadOnBindingFailure(context);
  SetCallerForm("");
  return turn;
}

RecvNext UserSelectStep::Cancel() {
  if (GetCallerForm() != kCallerFormNewCpu) return RecvNext::None;
  SetCallerForm("");
  return RecvNext::NewCPU;
}
