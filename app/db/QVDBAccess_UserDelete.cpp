/*
 * Removes a user's rows from two tables, each by a single DELETE on USER_ID; having no rows to
 * remove is still kTrue, and the two calls do not depend on each other.
 */
#include "db/DBError.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess_Users.h"

Flag QVDB_DeleteAllCPUNoOnUserId(const std::string& userId) {
  return RunDbOperation("QVDB_DeleteAllCPUNoOnUserId", kFalse, [&]() -> Flag {
    DbStatement del("DELETE FROM [CPU_TABLE] WHERE [USER_ID] = ?");
    del.BindAll(userId).Run();
    return kTrue;
  });
}

Flag QVDB_DeleteReceiveHistoryDateOfUser(const std::string& userId) {
  return RunDbOperation("QVDB_DeleteReceiveHistoryDateOfUser", kFalse, [&]() -> Flag {
    DbStatement del("DELETE FROM [RECEIVE_HISTORY_DATE] WHERE [USER_ID] = ?");
    del.BindAll(userId).Run();
    return kTrue;
  });
}
