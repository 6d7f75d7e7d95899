/*
 * Reads groups through the database layer and hands them out as trimmed records, with ToGroupInfo
 * as the shared conversion for the list and the single lookup.
 */
#include "db/DBRecords.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess_Users.h"
#include "db/RecordText.h"

namespace {

GroupInfo ToGroupInfo(const GroupRecord& r) {
  GroupInfo g;
  g.GROUP_ID = r.GROUP_ID.Trimmed();
  g.GROUP_NAME = r.GROUP_NAME.Trimmed();
  g.COMMENT = r.COMMENT.Trimmed();
  g.ICONINDEX = IconIndexOf(r.ICONINDEX);
  return g;
}

}  // namespace

std::int16_t GetGroupInfo(std::vector<GroupInfo>& groups) {
  std::vector<GroupRecord> records;
  if (QVDB_GetGroupInfo(records) == kFalse) return -1;
  // One slot more than the groups is expected, so a lone slot gives 0 groups, not a failure.
  const std::size_t n = records.size() - 1;
  groups.assign(n + 1, GroupInfo{});
  for (std::size_t i = 0; i < n; ++i) groups[i] = ToGroupInfo(records[i]);
  return static_cast<std::int16_t>(n);
}

Flag GetGroupInfoFromId(GroupInfo& group, const std::string& groupId) {
  GroupRecord record;
  // On failure it returns before the assignment, so the caller's group keeps its contents.
  if (QVDB_GetGroupInfoFromId(groupId, record) == kFalse) return kFalse;
  group = ToGroupInfo(record);
  return kTrue;
}

std::string SearchGroupName(const std::string& groupId) { return QVDB_SearchGroupName(groupId); }
