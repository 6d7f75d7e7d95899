#include "core/UtilCommon.h"
#include "db/DBTransaction.h"
#include "db/QVDBAccess.h"
#include "db/QVDBAccess_Users.h"

std::int32_t StoreImportedDays(const std::string& receiveId, const UserInfo& user,
                               const std::vector<CsvDayRecord>& days, const std::string& systemDate) {
  std::int16_t seq = 0;
  const char* failed = RunInTransaction("StoreImportedDays", [&]() -> const char* {
    const CsvDayRecord* last = nullptr;
    for (const auto& day : days) {
      if (day.LatestOfDay == kFalse) continue;
      ++seq;
      if (QVDB_SetDayMeasurementForCSV(receiveId, seq, user, day) == kFalse) return "QVDB_SetDayMeasurementForCSV";
      if (QVDB_SetTimeMeasurementBlockForCSV(receiveId, seq, user, day) == kFalse)
        return "QVDB_SetTimeMeasurementBlockForCSV";
      last = &day;
    }
    if (!last) return nullptr;
    if (QVDB_UpdateUserDataForCSV(user.USER_ID, *last) == kFalse) return "QVDB_UpdateUserDataForCSV";
    if (QVDB_SetReceiveHistoryDate(receiveId, last->MEASUREMENT_DAY, user.USER_ID, systemDate, "1") == kFalse)
      return "QVDB_SetReceiveHistoryDate";
    return nullptr;
  });
  if (failed) {
    WriteTraceLog("2", "StoreImportedDays", std::string(failed) + " Error");
    return -1;
  }
  return seq;
}
