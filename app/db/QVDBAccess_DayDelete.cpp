// Deleting the stored rows of a download or of one of its days.
#include <vector>

#include "db/DBError.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess.h"

namespace {

// An empty seqNum deletes every row of the receive identifier, otherwise only the rows with that
// number. The table name is joined into the text because SQL cannot bind a name as a parameter.
// kTrue means that the statement ran, not that a row was found.
Flag DeleteByReceiveId(const char* operation, const char* table, const std::string& receiveId,
                       const std::string& seqNum) {
  return RunDbOperation(operation, kFalse, [&]() -> Flag {
    std::string sql = std::string("DELETE FROM [") + table + "] WHERE [RECEIVE_ID] = ?";
    if (!seqNum.empty()) sql += " AND [SEQ_NUM] = ?";
    DbStatement q(sql);
    q.Bind(1, receiveId);
    // This test must match the one that added the second condition, or the parameters and the
    // bound values would not line up.
    if (!seqNum.empty()) q.Bind(2, seqNum);
    q.Run();
    return kTrue;
  });
}

}  // namespace

Flag QVDB_DeleteDayMeasurement(const std::string& receiveId, const std::string& seqNum) {
  return DeleteByReceiveId("QVDB_DeleteDayMeasurement", "DAY_MEASUREMENT", receiveId, seqNum);
}

Flag QVDB_DeleteTimeMeasurement(const std::string& receiveId, const std::string& seqNum) {
  return DeleteByReceiveId("QVDB_DeleteTimeMeasurement", "TIME_MEASUREMENT", receiveId, seqNum);
}

Flag QVDB_DeleteTimeMeasurementBlock(const std::string& receiveId, const std::string& seqNum) {
  return DeleteByReceiveId("QVDB_DeleteTimeMeasurementBlock", "TIME_MEASUREMENT_BLOCK", receiveId, seqNum);
}

// Deletes all days that came from one page. On return seqNum holds the number of the last row
// handled, in rowid order; it keeps the caller's value if the page has no rows.
Flag QVDB_DeleteDayMeasurementFromPage(const std::string& receiveId, const std::string& page, std::string& seqNum) {
  return RunDbOperation("QVDB_DeleteDayMeasurementFromPage", kFalse, [&]() -> Flag {
    DbStatement find("SELECT rowid, [SEQ_NUM] FROM [DAY_MEASUREMENT] WHERE [RECEIVE_ID] = ? AND [PAGE] = ? "
                     "ORDER BY rowid");
    find.BindAll(receiveId, page);
    // The matches are collected before the first delete, so the table does not change under a
    // running SELECT.
    std::vector<std::pair<std::int64_t, std::string>> rows;
    while (find.Step()) rows.emplace_back(find.IntAt(0), find.TextAt(1));
    DbStatement deleteDay("DELETE FROM [DAY_MEASUREMENT] WHERE rowid = ?");
    // The day's activity block goes with its day: left behind it would be
    // found by no reader and never deleted.
    DbStatement deleteBlock("DELETE FROM [TIME_MEASUREMENT_BLOCK] WHERE [RECEIVE_ID] = ? AND [SEQ_NUM] = ?");
    for (const auto& [rowid, seq] : rows) {
      seqNum = seq;
      // The statement is reused for each row and must be reset before new values can be bound.
      deleteDay.Reset();
      deleteDay.BindAll(rowid).Run();
      deleteBlock.Reset();
      deleteBlock.BindAll(receiveId, seq).Run();
    }
    return kTrue;
  });
}
