/*
 * Copies general data between the database layer's fixed-width records and the trimmed rows used
 * elsewhere, turning that layer's flag into a count or a result code.
 */
#include "core/TraceLog.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess_Users.h"

std::int16_t GetGeneralDataInfo(std::vector<GeneralDataInfo>& rows, const std::string& item,
                                const std::string& userId, const std::string& year, const std::string& month,
                                const std::string& day, const std::string& unused) {
  std::vector<GeneralDataRecord> records;
  if (QVDB_GetGeneralDataInfo(records, item, userId, year, month, day, unused) == kFalse) return -1;
  // The last record slot holds no row, so three slots mean two rows. The subtraction relies on a
  // successful read leaving at least that slot.
  const std::size_t n = records.size() - 1;
  // Assigning n + 1 fresh rows drops old contents and leaves the end slot blank.
  rows.assign(n + 1, GeneralDataInfo{});
  for (std::size_t i = 0; i < n; ++i) {
    const auto& r = records[i];
    rows[i] = {r.USER_ID.Trimmed(), r.YEAR.Trimmed(),     r.MONTH.Trimmed(), r.DAY.Trimmed(),
               r.ITEM.Trimmed(),    r.SUB_ITEM.Trimmed(), r.VALUE.Trimmed()};
  }
  return static_cast<std::int16_t>(n);
}

std::int16_t SetGeneralData(const GeneralDataInfo& row) {
  GeneralDataRecord record;
  record.USER_ID = row.USER_ID;
  record.YEAR = row.YEAR;
  record.MONTH = row.MONTH;
  record.DAY = row.DAY;
  record.ITEM = row.ITEM;
  record.SUB_ITEM = row.SUB_ITEM;
  record.VALUE = row.VALUE;
  // The failure is traced here as well as returned, because the result code carries no detail.
  if (QVDB_SetGeneralData(record) == kFalse) {
    WriteTraceLog("2", "SetGeneralData", "QVDB_SetGeneralData Error");
    return UserOperationResult::kGeneralDataFailed;
  }
  return UserOperationResult::kDone;
}
