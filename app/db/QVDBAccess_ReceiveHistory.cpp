// Download history: one RECEIVE_HISTORY row per download, one
// RECEIVE_HISTORY_DATE row per CSV import.
#include "db/DBError.h"
#include "db/DBRecordIO.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess.h"
#include "records/FlashManageRecord.h"

// Binds the page numbers, version and device number as decimal text, while CPUNo goes in as held.
// No earlier row is looked up or replaced here: a plain INSERT either adds the row or fails, and a
// failure comes back as kFalse.
Flag QVDB_SetReceiveHistory(const std::string& receiveId, const std::string& receiveDate,
                            const std::string& rawFileName, const FlashManageRecord& manage) {
  return RunDbOperation("QVDB_SetReceiveHistory", kFalse, [&]() -> Flag {
    DbStatement q(
        "INSERT INTO [RECEIVE_HISTORY] ([RECEIVE_ID], [VERSION_NO], [ID_NO], [CPU_NO], [RECEIVE_DATE], "
        "[RAWFILENAME], [START_PAGE], [END_PAGE], [CURRENT_PAGE]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The values follow the column list by position, so a column added or moved above must be
    // added or moved here too.
    q.BindAll(receiveId, std::to_string(manage.VersionNo), std::to_string(manage.DeviceID), manage.CPUNo,
              receiveDate, rawFileName, std::to_string(manage.PageStart), std::to_string(manage.PageEnd),
              std::to_string(manage.PageNow))
        .Run();
    return kTrue;
  });
}

// kTrue means only that the query ran. When no row has the identifier, the record keeps what the
// caller put in it, so pass a fresh record and look at its fields to tell whether a row was found.
Flag QVDB_GetReceiveHistory(const std::string& receiveId, ReceiveHistoryRecord& record) {
  return RunDbOperation("QVDB_GetReceiveHistory", kFalse, [&]() -> Flag {
    DbStatement q("SELECT * FROM [RECEIVE_HISTORY] WHERE [RECEIVE_ID] = ? LIMIT 1");
    q.BindAll(receiveId);
    if (q.Step()) ReadRecord(q, record);
    return kTrue;
  });
}

// deviceDate is stored in RECEIVE_CPU_DATE and systemDate in RECEIVE_SYSTEM_DATE. All five
// parameters are strings, so the compiler does not notice two swapped arguments.
Flag QVDB_SetReceiveHistoryDate(const std::string& receiveId, const std::string& deviceDate,
                                const std::string& userId, const std::string& systemDate,
                                const std::string& csvImport) {
  return RunDbOperation("QVDB_SetReceiveHistoryDate", kFalse, [&]() -> Flag {
    DbStatement q("INSERT INTO [RECEIVE_HISTORY_DATE] ([RECEIVE_ID], [RECEIVE_CPU_DATE], [USER_ID], "
                  "[RECEIVE_SYSTEM_DATE], [CSV_IMPORT]) VALUES (?, ?, ?, ?, ?)");
    q.BindAll(receiveId, deviceDate, userId, systemDate, csvImport).Run();
    return kTrue;
  });
}

namespace {

// A receive identifier has at most one row in either history table.
bool DeleteOneRow(const char* operation, const char* table, const std::string& receiveId) {
  const DbStatus status = RunDbStep(operation, [&] {
    // The table name is joined into the text because SQL cannot bind one, so pass only fixed
    // names; the identifier is bound. With no matching row the inner SELECT yields Null, the outer
    // condition matches nothing, and the status is still Ok.
    DbStatement q(std::string("DELETE FROM [") + table + "] WHERE rowid = (SELECT rowid FROM [" + table +
                  "] WHERE [RECEIVE_ID] = ? LIMIT 1)");
    q.BindAll(receiveId).Run();
  });
  return status.Ok();
}

}  // namespace

// kTrue also when the identifier had no row; only a failed statement gives kFalse.
Flag QVDB_DeleteReceiveHistory(const std::string& receiveId) {
  return ToFlag(DeleteOneRow("QVDB_DeleteReceiveHistory", "RECEIVE_HISTORY", receiveId));
}

Flag QVDB_DeleteReceiveHistoryDate(const std::string& receiveId) {
  return ToFlag(DeleteOneRow("QVDB_DeleteReceiveHistoryDate", "RECEIVE_HISTORY_DATE", receiveId));
}

Flag SetReceiveHistory(const std::string& receiveId, const std::string& receiveDate, const std::string& rawFileName,
                       const FlashManageRecord& manage) {
  return QVDB_SetReceiveHistory(receiveId, receiveDate, rawFileName, manage);
}

Flag SetReceiveHistoryDate(const std::string& receiveId, const std::string& deviceDate, const std::string& userId,
                           const std::string& systemDate, const std::string& csvImport) {
  return QVDB_SetReceiveHistoryDate(receiveId, deviceDate, userId, systemDate, csvImport);
}
