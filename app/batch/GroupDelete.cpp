#include "batch/GroupDelete.h"

#include <vector>

#include "core/QVCommon.h"
#include "core/TraceLog.h"
#include "db/DBFailureWatch.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess_Users.h"

namespace {
constexpr std::int16_t kGroupDeleteFailed = 3;
}

std::int16_t DeleteGroup(const std::string& groupId, ProgressView& view) {
  std::vector<UserInfo> users;
  const DbFailureWatch watch;
  std::int16_t count = GetUserInfoFromGroupId(groupId, users);
  view.SetProgressbarValue(0);
  if (count < 0 && watch.Failed()) {
    // Users that cannot be read are not deleted: the group stays theirs.
    WriteTraceLog("2", "DeleteGroup", "GetUserInfoFromGroupId Error");
    return kGroupDeleteFailed;
  }
  // The read answers "none" for a group without users: only its row goes.
  if (count < 0) count = 0;
  bool allDeleted = true;
  for (std::int16_t i = 0; i < count; ++i) {
    if (DeleteUser(users[static_cast<std::size_t>(i)].USER_ID, kTrue) != 0) {
      WriteTraceLog("2", "DeleteGroup", "DeleteUser Error");
      allDeleted = false;
    }
    view.CntUpProgressbar(1);
  }
  if (!allDeleted) {
    // A user left behind keeps its group row, so no user is ever orphaned.
    WriteTraceLog("2", "DeleteGroup", "group kept: not every user was deleted");
    return kGroupDeleteFailed;
  }
  if (QVDB_DeleteGroupInfo(groupId) == kFalse) {
    WriteTraceLog("2", "DeleteGroup", "QVDB_DeleteGroupInfo Error");
    return kGroupDeleteFailed;
  }
  view.SetProgressbarValueMax();
  return 0;
}

std::int32_t DeleteCurrentGroupJob(ProgressJobData&, ProgressView& view) { return DeleteGroup(GetCurrentGroupID(), view); }
