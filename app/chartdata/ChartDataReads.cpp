/*
 * Runs parameterised SELECTs inside RunDbOperation and hands the rows back as trimmed values. Each
 * query binds its values, steps to a row, and copies that row into a record type with ReadRecord
 * before single fields are taken from it. ReadUserInfo has no query of its own but builds on
 * ReadUserRow. Results travel through reference parameters with a Flag, except for the plan rows,
 * which are returned as a list.
 */
#include "chartdata/ChartDataReads.h"

#include "db/DBError.h"
#include "db/DBRecordIO.h"
#include "db/DBStatement.h"

namespace chartreads {

Flag ReadUserRow(const std::string& userId, UserRecord& row) {
  return RunDbOperation("QVDB_GetUserInfoFromUserId", kFalse, [&]() -> Flag {
    DbStatement q("SELECT * FROM [USER] WHERE [USER_ID] = ?");
    q.BindAll(userId);
    // Leaving before ReadRecord means that an unknown user does not touch the caller's row.
    if (!q.Step()) return kFalse;
    ReadRecord(q, row);
    return kTrue;
  });
}

Flag ReadUserInfo(const std::string& userId, UserInfo& info) {
  // Read into a local record first, so info keeps its old contents when the user is not found.
  UserRecord row;
  if (ReadUserRow(userId, row) == kFalse) return kFalse;
  info.GROUP_ID = row.GROUP_ID.Trimmed();
  info.LOGIN_ID = row.LOGIN_ID.Trimmed();
  info.PASSWORD = row.PASSWORD.Trimmed();
  info.USER_ID = row.USER_ID.Trimmed();
  info.FIRST_NAME = row.FIRST_NAME.Trimmed();
  info.MIDDLE_NAME = row.MIDDLE_NAME.Trimmed();
  info.LAST_NAME = row.LAST_NAME.Trimmed();
  info.NICK_NAME = row.NICK_NAME.Trimmed();
  info.COMMENT = row.COMMENT.Trimmed();
  const std::string icon = row.ICONINDEX.Trimmed();
  // Only the first character counts: "3" gives 3 by subtracting '0', and blank text gives 0, which
  // also avoids indexing an empty string.
  info.ICONINDEX = static_cast<std::int16_t>(icon.empty() ? 0 : icon[0] - '0');
  info.TARGET_CAL = row.TARGET_CAL.Trimmed();
  info.TARGET_STEP = row.TARGET_STEP.Trimmed();
  info.TARGET_ACTMIN = row.TARGET_ACTMIN.Trimmed();
  info.TARGET_INTAKE = row.TARGET_INTAKE.Trimmed();
  info.MODERATE_LOW = row.MODERATE_LOW.Trimmed();
  info.MODERATE_HIGH = row.MODERATE_HIGH.Trimmed();
  info.GRAPH_TARGET = row.GRAPH_TARGET.Trimmed();
  info.PREF_ID = row.PREF_ID.Trimmed();
  info.CPU_NO = row.CPU_NO.Trimmed();
  info.CPU_STARTDATE = row.CPU_STARTDATE.Trimmed();
  info.EXTRA1 = row.EXTRA1.Trimmed();
  info.EXTRA2 = row.EXTRA2.Trimmed();
  info.EXTRA3 = row.EXTRA3.Trimmed();
  info.GENDAR = row.GENDAR.Trimmed();
  info.AGE = row.AGE.Trimmed();
  info.HEIGHT_CM = row.HEIGHT_CM.Trimmed();
  info.WEIGHT_KG = row.WEIGHT_KG.Trimmed();
  return kTrue;
}

Flag ReadGroupName(const std::string& groupId, std::string& name) {
  return RunDbOperation("QVDB_GetGroupInfoFromId", kFalse, [&]() -> Flag {
    DbStatement q("SELECT * FROM [GROUP] WHERE [GROUP_ID] = ?");
    q.BindAll(groupId);
    if (!q.Step()) return kFalse;
    GroupRecord row;
    ReadRecord(q, row);
    // Assigned only after a row was found; otherwise the caller's name keeps its value.
    name = row.GROUP_NAME.Trimmed();
    return kTrue;
  });
}

std::vector<std::pair<std::string, std::string>> ReadGeneralData(const std::string& item,
                                                                 const std::string& userId) {
  std::vector<std::pair<std::string, std::string>> rows;
  // The outcome flag is not passed on; the caller sees the list alone.
  RunDbOperation("QVDB_GetGeneralDataInfo", kFalse, [&]() -> Flag {
    DbStatement q(
        "SELECT * FROM [GENERAL_DATA] WHERE [ITEM] = ? AND [USER_ID] = ? "
        "ORDER BY [YEAR], [MONTH], [DAY], [ITEM], [SUB_ITEM]");
    // The values fill the question marks in order, so item has to come before userId.
    q.BindAll(item, userId);
    while (q.Step()) {
      // Declared inside the loop so that each row starts from a fresh record and nothing carries
      // over from the row before.
      GeneralDataRecord row;
      ReadRecord(q, row);
      rows.emplace_back(row.SUB_ITEM.Trimmed(), row.VALUE.Trimmed());
    }
    return kTrue;
  });
  return rows;
}

}  // namespace chartreads
