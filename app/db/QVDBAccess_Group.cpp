/*
 * Looks up groups as a full list, as one record or as a name only, and deletes a group by its
 * identifier. Each call prepares its own statement and shares no state with the others, so they
 * can be used in any order.
 */
#include "db/DBError.h"
#include "db/DBRecordIO.h"
#include "db/DBQueryParts.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess_Users.h"

// Returns kFalse when there are no groups, leaving `records` as it was. Otherwise one blank record
// follows the last group, so size() is one more than the number of groups.
Flag QVDB_GetGroupInfo(std::vector<GroupRecord>& records) {
  return RunDbOperation("QVDB_GetGroupInfo", kFalse, [&]() -> Flag {
    DbStatement count("SELECT count(*) FROM [GROUP]");
    count.Step();
    const auto n = count.IntAt(0);
    if (n == 0) return kFalse;
    records.assign(static_cast<std::size_t>(n) + 1, GroupRecord{});
    DbStatement rows("SELECT " + RecordColumnList<GroupRecord>() + " FROM [GROUP]");
    for (std::size_t i = 0; i < static_cast<std::size_t>(n) && rows.Step(); ++i) ReadRecord(rows, records[i]);
    return kTrue;
  });
}

Flag QVDB_GetGroupInfoFromId(const std::string& groupId, GroupRecord& record) {
  return RunDbOperation("QVDB_GetGroupInfoFromId", kFalse, [&]() -> Flag {
    DbStatement row("SELECT " + RecordColumnList<GroupRecord>() + " FROM [GROUP] WHERE [GROUP_ID] = ? LIMIT 1");
    row.BindAll(groupId);
    if (!row.Step()) return kFalse;
    // Read into a local first, so a failure half way leaves the caller's record unchanged.
    GroupRecord read;
    ReadRecord(row, read);
    record = read;
    return kTrue;
  });
}

std::string QVDB_SearchGroupName(const std::string& groupId) {
  // A failure returns a text of one NUL character, which differs from the empty text given for an
  // unknown group. A group whose name is blank also gives an empty text.
  return RunDbOperation("QVDB_SearchGroupName", std::string(1, '\0'), [&]() -> std::string {
    DbStatement row("SELECT [GROUP_NAME] FROM [GROUP] WHERE [GROUP_ID] = ? LIMIT 1");
    row.BindAll(groupId);
    return row.Step() ? TrimBlanks(row.TextAt(0)) : std::string();
  });
}

Flag QVDB_DeleteGroupInfo(const std::string& groupId) {
  return RunDbOperation("QVDB_DeleteGroupInfo", kFalse, [&]() -> Flag {
    DeleteFirstRow("GROUP", "GROUP_ID", groupId);
    return kTrue;
  });
}
