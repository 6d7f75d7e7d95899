/*
 * Stores a list of imported days under one receive identifier inside a single transaction, then
 * brings the user's data and the receive history in line with the last day stored.
 * StoreImportedDays opens the transaction and turns the outcome into a count;
 * StoreImportedDaysInTransaction does the writing and expects a transaction around it.
 */
#include "core/TraceLog.h"
#include "db/DBTransaction.h"
#include "db/QVDBAccess.h"
#include "db/QVDBAccess_Users.h"

// Returns null on success, or the name of the step that failed, which ends up in the trace log.
const char* StoreImportedDaysInTransaction(const std::string& receiveId, const UserInfo& user,
                                           const std::vector<CsvDayRecord>& days, const std::string& systemDate,
                                           std::int16_t& stored) {
  stored = 0;
  const CsvDayRecord* last = nullptr;
  for (const auto& day : days) {
    if (day.LatestOfDay == kFalse) continue;
    // Skipped days use up no number: of three days where the second is not the latest, the others
    // get 1 and 2.
    ++stored;
    if (QVDB_SetDayMeasurementForCSV(receiveId, stored, user, day) == kFalse) return "QVDB_SetDayMeasurementForCSV";
    if (QVDB_SetTimeMeasurementBlockForCSV(receiveId, stored, user, day) == kFalse)
      return "QVDB_SetTimeMeasurementBlockForCSV";
    last = &day;
  }
  // With no day to store, the user and the history stay untouched and the call still succeeds with
  // a count of 0.
  if (!last) return nullptr;
  if (QVDB_UpdateUserDataForCSV(user.USER_ID, *last) == kFalse) return "QVDB_UpdateUserDataForCSV";
  if (QVDB_SetReceiveHistoryDate(receiveId, last->MEASUREMENT_DAY, user.USER_ID, systemDate, "1") == kFalse)
    return "QVDB_SetReceiveHistoryDate";
  return nullptr;
}

std::int32_t StoreImportedDays(const std::string& receiveId, const UserInfo& user,
                               const std::vector<CsvDayRecord>& days, const std::string& systemDate) {
  std::int16_t seq = 0;
  const ScopedLargePageCache cache;
  const char* failed = RunInTransaction("StoreImportedDays", [&]() -> const char* {
    return StoreImportedDaysInTransaction(receiveId, user, days, systemDate, seq);
  });
  if (failed) {
    WriteTraceLog("2", "StoreImportedDays", std::string(failed) + " Error");
    // -1 marks failure, since 0 already means that there was nothing to store.
    return -1;
  }
  return seq;
}
