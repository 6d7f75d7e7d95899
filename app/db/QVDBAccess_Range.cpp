// Questions about a user's stored days that need no day itself: the range,
// the downloads, the edges of a period and the reference day.
#include "core/UtilCommon.h"
#include "db/DBError.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess.h"

namespace {

std::string TextOrEmpty(const DbStatement& q, int index) {
  return q.IsNullAt(index) ? std::string() : TrimNullChar(q.TextAt(index));
}

}  // namespace

Flag QVDB_GetDayMeasurementRange(const std::string& userId, std::string& firstDay, std::string& lastDay,
                                 Flag latestDownloadOnly) {
  return RunDbOperation("QVDB_GetDayMeasurementRange", kFalse, [&]() -> Flag {
    // Each end on its own: a lone MIN or MAX reads one entry of the user's
    // day index, the two together scan all of the user's days.
    std::string where = "FROM [DAY_MEASUREMENT] WHERE [USER_ID] = ?1 AND [MEASUREMENT_DAY] <> ''";
    if (latestDownloadOnly != kFalse)
      where += " AND [RECEIVE_ID] = (SELECT MAX([RECEIVE_ID]) FROM [DAY_MEASUREMENT] WHERE [USER_ID] = ?1)";
    DbStatement q("SELECT (SELECT MIN([MEASUREMENT_DAY]) " + where + ") AS DATA_START, (SELECT MAX([MEASUREMENT_DAY]) " +
                  where + ") AS DATA_END");
    q.Bind(1, userId);
    if (!q.Step()) return kFalse;
    firstDay = TextOrEmpty(q, 0);
    lastDay = TextOrEmpty(q, 1);
    return kTrue;
  });
}

Flag GetDataRange(const std::string& userId, std::string& firstDay, std::string& lastDay, Flag latestDownloadOnly) {
  return QVDB_GetDayMeasurementRange(userId, firstDay, lastDay, latestDownloadOnly);
}

Flag QVDB_GetDayMeasurementReceiveId(const std::string& userId, const std::string& day, std::string& receiveId,
                                     std::string& seqNum, Flag descending) {
  return RunDbOperation("QVDB_GetDayMeasurementReceiveId", kFalse, [&]() -> Flag {
    const bool down = descending != kFalse;
    // The user's rows are walked in the order of IX_DAY_USER_RECEIVE_SEQ
    // until one passes the day; the "+" keeps the engine from choosing the
    // user's day index instead, which would sort all of the user's days.
    DbStatement q(down ? "SELECT [RECEIVE_ID], [SEQ_NUM] FROM [DAY_MEASUREMENT] WHERE [USER_ID] = ? AND "
                         "+[MEASUREMENT_DAY] <= ? ORDER BY [RECEIVE_ID] DESC, CAST([SEQ_NUM] AS INTEGER) DESC LIMIT 1"
                       : "SELECT [RECEIVE_ID], [SEQ_NUM] FROM [DAY_MEASUREMENT] WHERE [USER_ID] = ? AND "
                         "+[MEASUREMENT_DAY] >= ? ORDER BY [RECEIVE_ID], CAST([SEQ_NUM] AS INTEGER) LIMIT 1");
    q.BindAll(userId, day);
    if (!q.Step()) return kFalse;
    receiveId = TextOrEmpty(q, 0);
    seqNum = TextOrEmpty(q, 1);
    return kTrue;
  });
}

Flag QVDB_GetDayMeasurementReceiveIdFromUserID(const std::string& userId, std::vector<std::string>& receiveIds) {
  return RunDbOperation("QVDB_GetDayMeasurementReceiveIdFromUserID", kFalse, [&]() -> Flag {
    DbStatement q("SELECT DISTINCT [RECEIVE_ID] FROM [DAY_MEASUREMENT] WHERE [USER_ID] = ?");
    q.BindAll(userId);
    receiveIds.assign(1, std::string());
    while (q.Step()) {
      receiveIds.back() = q.TextAt(0);
      receiveIds.emplace_back();
    }
    return kTrue;
  });
}

std::string QVDB_GetMeasurementDayFromPage(const std::string& page, const std::string& userId) {
  return RunDbOperation("QVDB_GetMeasurementDayFromPage", std::string(), [&]() -> std::string {
    // The latest download that stored the page wins.
    DbStatement q("SELECT [RAW_MEASUREMENT_DAY] FROM [DAY_MEASUREMENT] WHERE [PAGE] = ? AND [USER_ID] = ? "
                  "ORDER BY [RECEIVE_ID] DESC, rowid DESC LIMIT 1");
    q.BindAll(page, userId);
    return q.Step() ? q.TextAt(0) : std::string();
  });
}

Flag QVDB_ExistData(const std::string& userId, const std::string& fromDay, const std::string& toDay) {
  return RunDbOperation("QVDB_ExistData", kFalse, [&]() -> Flag {
    DbStatement q("SELECT 1 FROM [DAY_MEASUREMENT] WHERE [USER_ID] = ? AND [MEASUREMENT_DAY] >= ? AND "
                  "[MEASUREMENT_DAY] <= ? LIMIT 1");
    q.BindAll(userId, fromDay, toDay);
    return q.Step() ? kTrue : kFalse;
  });
}

Flag QVDB_IsReferenceDate(const std::string& userId, const std::string& day) {
  return RunDbOperation("QVDB_IsReferenceDate", kFalse, [&]() -> Flag {
    DbStatement q("SELECT 1 FROM [DAY_MEASUREMENT] WHERE [USER_ID] = ? AND [MEASUREMENT_DAY] = ? LIMIT 1");
    q.BindAll(userId, day);
    return q.Step() ? kTrue : kFalse;
  });
}

Flag IsReferenceDate(const std::string& userId, const std::string& day) { return QVDB_IsReferenceDate(userId, day); }

Flag QVDB_GetReferenceDate(const std::string& userId, const std::string& day, std::string& referenceDay) {
  return RunDbOperation("QVDB_GetReferenceDate", kFalse, [&]() -> Flag {
    referenceDay.clear();
    DbStatement q("SELECT MAX([MEASUREMENT_DAY]) AS DATA_END FROM [DAY_MEASUREMENT] WHERE [USER_ID] = ? AND "
                  "[MEASUREMENT_DAY] < ?");
    q.BindAll(userId, day);
    if (q.Step()) referenceDay = TextOrEmpty(q, 0);
    return kTrue;
  });
}

Flag GetReferenceDate(const std::string& userId, const std::string& day, std::string& referenceDay) {
  return QVDB_GetReferenceDate(userId, day, referenceDay);
}
