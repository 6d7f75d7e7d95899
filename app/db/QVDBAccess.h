#pragma once
// The database operations of the program, one per table action. Each keeps
// to the layer's error convention (DBError.h): on failure the standard text
// of the error to the failure reporter (one box), one trace line at level
// "2" under the operation's name, and the failure value the comment names;
// where a failure and an empty answer must be told apart, an explicit
// function gives the DbStatus. Every value reaches its query as a bound
// parameter.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/VbTypes.h"
#include "db/ChartDayRecord.h"
#include "db/DBError.h"
#include "db/DBRecords.h"
#include "db/CsvDayRecord.h"

struct FlashDataRecord;
struct FlashManageRecord;

// ---- connection (QVDBAccess_Connection.cpp) ---------------------------------
// Empty path -> "..\data\mdb\ZOLT.mdb", empty password -> the installation's
// default password; both written back. 0 opened, 1 failed.
std::int16_t QVDB_Open(std::string& path, std::string& password);
std::int16_t QVDB_Close();
constexpr const char* kDefaultDatabasePath = "..\\data\\mdb\\ZOLT.mdb";

// ---- identifier counters (QVDBAccess_Id.cpp) --------------------------------
// The next counter value of a key ("02" users, "03" downloads) as 9 digits;
// empty on failure.
std::string GetId(const std::string& key);
// "U"/"R" and 9 digits; the empty text when no identifier could be drawn.
std::string GetNewUserId();
std::string GetNewReceiveId();

// ---- device binding (QVDBAccess_Cpu.cpp) ------------------------------------
// The user the device is bound to, "" for none; the status tells a failed
// read from an unbound device.
DbStatus ReadCpuNoOwner(const std::string& cpuNo, std::string& userId);
std::string QVDB_GetUserIDFromCPUNo(const std::string& cpuNo);                      // "" none/failure
Flag QVDB_ChangeUserIdOnCPUNo(const std::string& cpuNo, const std::string& userId);  // 0 none/failure
Flag QVDB_SetUserIdOnCPUNo(const std::string& cpuNo, const std::string& userId);
Flag QVDB_DeleteCPUNoOnUserId(const std::string& userId);
// The first binding of each user, all in one transaction: either every
// binding goes or none does.
Flag QVDB_DeleteCPUNoOnUserIds(const std::vector<std::string>& userIds);

// ---- download history (QVDBAccess_ReceiveHistory.cpp) -----------------------
Flag QVDB_SetReceiveHistory(const std::string& receiveId, const std::string& receiveDate,
                            const std::string& rawFileName, const FlashManageRecord& manage);
Flag QVDB_GetReceiveHistory(const std::string& receiveId, ReceiveHistoryRecord& record);
Flag QVDB_DeleteReceiveHistory(const std::string& receiveId);
Flag QVDB_SetReceiveHistoryDate(const std::string& receiveId, const std::string& deviceDate,
                                const std::string& userId, const std::string& systemDate,
                                const std::string& csvImport);
Flag QVDB_DeleteReceiveHistoryDate(const std::string& receiveId);
Flag SetReceiveHistory(const std::string& receiveId, const std::string& receiveDate, const std::string& rawFileName,
                       const FlashManageRecord& manage);
Flag SetReceiveHistoryDate(const std::string& receiveId, const std::string& deviceDate, const std::string& userId,
                           const std::string& systemDate, const std::string& csvImport);

// ---- storing a downloaded day (QVDBAccess_DayStore.cpp, _TimeBlock.cpp) -----
// `kind` is the download's model kind (DxKinds.h), given by the download.
Flag QVDB_SetDayMeasurement(const std::string& receiveId, std::int16_t seqNum, const std::string& userId,
                            std::int16_t page, std::int16_t startPage, const FlashDataRecord& day,
                            const FlashManageRecord& manage, const std::string& kind);
double ExerciseOfRecvDay(const FlashDataRecord& day);
// The day's 720 two-minute values as stored text, by the download's model kind.
std::string BuildActLevelBlock(const FlashDataRecord& day, const std::string& kind);
Flag QVDB_SetTimeMeasurementBlock(const std::string& receiveId, std::int16_t seqNum, const FlashDataRecord& day,
                                  const std::string& kind);
Flag QVDB_GetTimeMeasurementDayBlock(const std::string& receiveId, std::int16_t seqNum, TimeBlockRecord& record);
// Every day block of a receive in one read, by sequence number: for each
// number the block text QVDB_GetTimeMeasurementDayBlock gives, trimmed (a
// number without a row has none). `plain` is false, and nothing given, when
// a stored number is not written as plain digits: ask day by day then.
Flag QVDB_GetTimeMeasurementReceiveBlocks(const std::string& receiveId,
                                          std::unordered_map<std::int16_t, std::string>& blocks, bool& plain);

// ---- deleting a download's rows (QVDBAccess_DayDelete.cpp) ------------------
// An empty seqNum selects every row of the receive identifier.
Flag QVDB_DeleteDayMeasurement(const std::string& receiveId, const std::string& seqNum);
Flag QVDB_DeleteTimeMeasurement(const std::string& receiveId, const std::string& seqNum);
Flag QVDB_DeleteTimeMeasurementBlock(const std::string& receiveId, const std::string& seqNum);
// Deletes the rows stored from one page; seqNum gets the last deleted row's
// SEQ_NUM (unchanged when none matched).
Flag QVDB_DeleteDayMeasurementFromPage(const std::string& receiveId, const std::string& page, std::string& seqNum);

// ---- reading a download's days (QVDBAccess_DayRead.cpp) ---------------------
Flag QVDB_GetDayMeasurement(const std::string& receiveId, std::int16_t seqNum, DayRecord& record);
// Appends the rows from the array's last slot on and keeps one spare slot.
// Each day holds its profile, totals, levels and events (events as stored).
Flag QVDB_GetDayMeasurementDataFromIdAndSeqNum(const std::string& receiveId, const std::string& seqFrom,
                                               const std::string& seqTo, std::vector<CsvDayRecord>& days);
// Rows found (1 or 0), -1 on failure or a level outside 0..9.
std::int32_t QVDB_GetModerate(const std::string& receiveId, std::int16_t seqNum, const std::string& lowLevel,
                              const std::string& highLevel, ChartDayRecord& record);
// The same sums from the levels of a row QVDB_GetChartData read, without
// reading the day again. 1, or -1 on a level outside 0..9 or a level text
// that is not a number (record unchanged).
std::int32_t QVDB_GetModerateOfChartRow(const std::string& lowLevel, const std::string& highLevel,
                                        ChartDayRecord& record);

// ---- measurement ranges (QVDBAccess_Range.cpp) ------------------------------
Flag QVDB_GetDayMeasurementRange(const std::string& userId, std::string& firstDay, std::string& lastDay,
                                 Flag latestDownloadOnly);
Flag GetDataRange(const std::string& userId, std::string& firstDay, std::string& lastDay, Flag latestDownloadOnly);
Flag QVDB_GetDayMeasurementReceiveId(const std::string& userId, const std::string& day, std::string& receiveId,
                                     std::string& seqNum, Flag descending);
// Slots 0..N-1 hold the distinct identifiers, slot N stays empty.
Flag QVDB_GetDayMeasurementReceiveIdFromUserID(const std::string& userId, std::vector<std::string>& receiveIds);
std::string QVDB_GetMeasurementDayFromPage(const std::string& page, const std::string& userId);
Flag QVDB_ExistData(const std::string& userId, const std::string& fromDay, const std::string& toDay);
Flag QVDB_IsReferenceDate(const std::string& userId, const std::string& day);
Flag IsReferenceDate(const std::string& userId, const std::string& day);
Flag QVDB_GetReferenceDate(const std::string& userId, const std::string& day, std::string& referenceDay);
Flag GetReferenceDate(const std::string& userId, const std::string& day, std::string& referenceDay);

// ---- day records for charts (QVDBAccess_Chart.cpp) --------------------------
// The query QVDB_GetChartData runs (user, first day, last day: "yyyymmdd"),
// named for the benchmarks that time it against the raw engine.
extern const char* const kChartDataQuery;
// Rows read (elements 0..n-1, element n blank), 0 none (array untouched),
// -1 on failure.
std::int32_t QVDB_GetChartData(const std::string& userId, const std::string& fromDay, const std::string& toDay,
                               const std::string& lowStepThreshold, std::vector<ChartDayRecord>& records);
double ExerciseOfDayRecord(const ChartDayRecord& record);
