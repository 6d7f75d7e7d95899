#include "batch/GroupDelete.h"

#include <vector>

#include "core/QVCommon.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess_Users.h"

JobStatus DeleteGroupWithUsers(const std::string& groupId, ProgressView& view) {
  std::vector<UserInfo> users;
  const DbStatus read = ReadGroupUsers(groupId, users);
  view.SetProgressbarValue(0);
  if (!read.Ok()) {
    // Users that cannot be read are not deleted: the group stays theirs.
    WriteTraceLog("2", "DeleteGroup", "GetUserInfoFromGroupId Error");
    return JobStatus::GroupNotDeleted;
  }
  // A group without users: only its row goes.
  bool allDeleted = true;
  for (const UserInfo& user : users) {
    if (DeleteUser(user.USER_ID, kTrue) != 0) {
      WriteTraceLog("2", "DeleteGroup", "DeleteUser Error");
      allDeleted = false;
    }
    view.CntUpProgressbar(1);
  }
  if (!allDeleted) {
    // A user left behind keeps its group row, so no user is ever orphaned.
    WriteTraceLog("2", "DeleteGroup", "group kept: not every user was deleted");
    return JobStatus::GroupNotDeleted;
  }
  if (QVDB_DeleteGroupInfo(groupId) == kFalse) {
    WriteTraceLog("2", "DeleteGroup", "QVDB_DeleteGroupInfo Error");
    return JobStatus::GroupNotDeleted;
  }
  view.SetProgressbarValueMax();
  return JobStatus::Done;
}

std::int16_t DeleteGroup(const std::string& groupId, ProgressView& view) {
  return static_cast<std::int16_t>(JobResultCode(DeleteGroupWithUsers(groupId, view)));
}

JobStatus DeleteCurrentGroupJob(ProgressJobData&, ProgressView& view) {
  return DeleteGroupWithUsers(GetCurrentGroupID(), view);
}
