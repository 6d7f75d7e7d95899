// Device binding: which user a device (CPU number) belongs to.
#include <sqlite3.h>

#include "db/DBError.h"
#include "db/DBTransaction.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess.h"

// The text is cleared first, so an unbound device and a failed read can both leave it empty; the
// status tells them apart.
DbStatus ReadCpuNoOwner(const std::string& cpuNo, std::string& userId) {
  userId.clear();
  return RunDbStep("QVDB_GetUserIDFromCPUNo", [&] {
    DbStatement q("SELECT [USER_ID] FROM [CPU_TABLE] WHERE [CPU_NO] = ? LIMIT 1");
    q.BindAll(cpuNo);
    if (q.Step()) userId = q.Text("USER_ID");
  });
}

// Drops the status, so use ReadCpuNoOwner where a failure matters.
std::string QVDB_GetUserIDFromCPUNo(const std::string& cpuNo) {
  std::string userId;
  ReadCpuNoOwner(cpuNo, userId);
  return userId;
}

// Adding and moving touch the first matching row only; nothing enforces one
// row per device or per user.
Flag QVDB_ChangeUserIdOnCPUNo(const std::string& cpuNo, const std::string& userId) {
  return RunDbOperation("QVDB_ChangeUserIdOnCPUNo", kFalse, [&]() -> Flag {
    DbStatement q("UPDATE [CPU_TABLE] SET [USER_ID] = ? WHERE rowid = "
                  "(SELECT rowid FROM [CPU_TABLE] WHERE [CPU_NO] = ? LIMIT 1)");
    q.BindAll(userId, cpuNo).Run();
    // Read directly after the update, because SQLite reports the count of the latest change on the
    // connection. Zero means the device had no row to move.
    return sqlite3_changes(q.Connection()) > 0 ? kTrue : kFalse;
  });
}

// Does not look for an existing row: a second call for the same device adds a second binding.
Flag QVDB_SetUserIdOnCPUNo(const std::string& cpuNo, const std::string& userId) {
  return RunDbOperation("QVDB_SetUserIdOnCPUNo", kFalse, [&]() -> Flag {
    DbStatement q("INSERT INTO [CPU_TABLE] ([CPU_NO], [USER_ID]) VALUES (?, ?)");
    q.BindAll(cpuNo, userId).Run();
    return kTrue;
  });
}

namespace {
// A user without a binding is no error, and one with two devices keeps one of them.
void DeleteFirstBindingOf(const std::string& userId) {
  DbStatement q("DELETE FROM [CPU_TABLE] WHERE rowid = "
                "(SELECT rowid FROM [CPU_TABLE] WHERE [USER_ID] = ? LIMIT 1)");
  q.BindAll(userId).Run();
}
}  // namespace

Flag QVDB_DeleteCPUNoOnUserId(const std::string& userId) {
  return RunDbOperation("QVDB_DeleteCPUNoOnUserId", kFalse, [&]() -> Flag {
    DeleteFirstBindingOf(userId);
    return kTrue;
  });
}

Flag QVDB_DeleteCPUNoOnUserIds(const std::vector<std::string>& userIds) {
  const char* failed = RunInTransaction("QVDB_DeleteCPUNoOnUserIds", [&]() -> const char* {
    // Each pass removes one row, so an identifier listed twice loses two bindings if it has them.
    for (const std::string& userId : userIds) DeleteFirstBindingOf(userId);
    return nullptr;
  });
  return failed ? kFalse : kTrue;
}
