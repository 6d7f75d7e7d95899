/*
 * Inserts, changes and deletes single USER rows. Insert and change first blank the line breaks in
 * the caller's own record, so the caller sees the altered text afterwards.
 */
#include "core/UtilCommon.h"
#include "db/CommonADO.h"
#include "db/DBError.h"
#include "db/DBRecordIO.h"
#include "db/DBQueryParts.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess_Users.h"

void BlankUserRecordBreaks(UserRecord& record) {
  UserRecord::Visit(record, [](const char*, FixedText& field) { field = ReplaceCrLf(field.Str(), kFalse); });
}

Flag QVDB_SetUserInfo(UserRecord& record) {
  return RunDbOperation("QVDB_SetUserInfo", kFalse, [&]() -> Flag {
    if (!DBConnection()) throw DbFailure(dberr::kNotOpen, "no connection");
    BlankUserRecordBreaks(record);
    InsertRecord("USER", record);
    return kTrue;
  });
}

Flag QVDB_ChangeUserInfo(UserRecord& record) {
  return RunDbOperation("QVDB_ChangeUserInfo", kFalse, [&]() -> Flag {
    // The lookup uses USER_ID as the caller gave it, before breaks are blanked. The record is
    // blanked even when no row is found.
    const auto rowid = FindFirstRow("USER", "USER_ID", record.USER_ID.Str());
    BlankUserRecordBreaks(record);
    if (!rowid) return kFalse;
    // Every column but USER_ID; the two optional targets only when given.
    SqlAssignments row;
    UserRecord::Visit(record, [&](const char* column, const FixedText& field) {
      const std::string name = column;
      if (name == "USER_ID") return;
      // Skipping these two keeps their stored values; any other blank field overwrites its column.
      if ((name == "TARGET_ACTMIN" || name == "TARGET_INTAKE") && field.Trimmed().empty()) return;
      row.Set(name, field.Str());
    });
    row.UpdateRow("USER", *rowid);
    return kTrue;
  });
}

Flag QVDB_DeleteUserInfo(const std::string& userId) {
  return RunDbOperation("QVDB_DeleteUserInfo", kFalse, [&]() -> Flag {
    // Removes the first matching row only, and leaves the user's rows in other tables to separate
    // calls.
    DeleteFirstRow("USER", "USER_ID", userId);
    return kTrue;
  });
}
