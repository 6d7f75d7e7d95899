#pragma once
// Database operations on users, groups and general data, the day records of
// the CSV jobs, the profile updates after a download or an import, and the
// storing of imported days. Same error convention as QVDBAccess.h: on
// failure the standard text to the failure reporter, one trace line at
// level "2" under the operation's name, and the failure value named here
// (or the DbStatus of an explicit function). Every value reaches its query
// as a bound parameter.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/VbTypes.h"
#include "db/CsvDayRecord.h"
#include "db/DBError.h"
#include "db/DBRecords.h"
#include "core/UserInfo.h"

struct FlashDataRecord;
struct FlashManageRecord;

// The instructor group and user every installation holds.
inline constexpr char kInstructorGroupId[] = "G999999999";
inline constexpr char kInstructorUserId[] = "U999999999";

// ---- groups (QVDBAccess_Group.cpp) -----------------------------------------
// Slots 0..N-1 hold the rows, slot N stays empty; 0 for no row or failure.
Flag QVDB_GetGroupInfo(std::vector<GroupRecord>& records);
Flag QVDB_GetGroupInfoFromId(const std::string& groupId, GroupRecord& record);
// The trimmed name; "" when no row matches; one NUL character on failure.
std::string QVDB_SearchGroupName(const std::string& groupId);
Flag QVDB_DeleteGroupInfo(const std::string& groupId);

// ---- reading and searching user rows (QVDBAccess_User.cpp) -----------------
// kTrue found (record filled), kFalse none (record untouched) or failure.
Flag QVDB_GetUserInfoFromUserId(const std::string& userId, UserRecord& record);
// The group's rows by USER_ID, none for an empty group; the status tells a
// failed read from an empty group.
DbStatus ReadGroupUserRows(const std::string& groupId, std::vector<UserRecord>& records);
// Slots 0..N-1 hold the group's rows by USER_ID, slot N stays empty.
Flag QVDB_GetUserInfoFromGroupId(const std::string& groupId, std::vector<UserRecord>& records);
// True when the table holds two or more rows (the instructor alone is none).
Flag QVDB_ExistUser();
// True when the user has measured days. A failed check counts as data, so a
// delete that asks first never goes ahead on a guess.
Flag QVDB_HaveData(const std::string& userId);

// Tests: true when a row matches; true as well on failure (taken).
// An empty groupToLeaveOut searches every group.
Flag QVDB_isUsedName(const std::string& firstName, const std::string& middleName, const std::string& lastName,
                     const std::string& groupToLeaveOut);
Flag QVDB_isUsedName_Japanese(const std::string& firstName, const std::string& nickName,
                              const std::string& groupToLeaveOut);
Flag QVDB_isUsedNickName(const std::string& nickName);

// Searches: the trimmed USER_ID of the first match; "" when none and on
// failure. The Try forms tell a failure (nullopt) from "none" ("").
std::string QVDB_SearchUserIdFromNickName(const std::string& nickName);
std::string QVDB_SearchUserIdFromNickName_JPN(const std::string& nickName);
std::string QVDB_SearchUserIdFromName(const std::string& firstName, const std::string& middleName,
                                      const std::string& lastName, const std::string& groupToLeaveOut);
std::string QVDB_SearchUserIdFromName_Japanese(const std::string& firstName, const std::string& nickName,
                                               const std::string& groupToLeaveOut);
std::string QVDB_SearchUserIdFromLoginID(const std::string& loginId);
std::optional<std::string> TrySearchUserIdFromNickName(const std::string& nickName);
std::optional<std::string> TrySearchUserIdFromNickName_JPN(const std::string& nickName);
std::optional<std::string> TrySearchUserIdFromName(const std::string& firstName, const std::string& middleName,
                                                   const std::string& lastName, const std::string& groupToLeaveOut);
std::optional<std::string> TrySearchUserIdFromName_Japanese(const std::string& firstName,
                                                            const std::string& nickName,
                                                            const std::string& groupToLeaveOut);
std::optional<std::string> TrySearchUserIdFromLoginID(const std::string& loginId);

// ---- writing user rows (QVDBAccess_UserWrite.cpp) --------------------------
// Line breaks of every field become blanks (CR LF two, CR or LF one).
void BlankUserRecordBreaks(UserRecord& record);
Flag QVDB_SetUserInfo(UserRecord& record);
// kFalse quietly when no row has the record's USER_ID.
Flag QVDB_ChangeUserInfo(UserRecord& record);
// kTrue also when no row had the identifier.
Flag QVDB_DeleteUserInfo(const std::string& userId);

// ---- deleting a user's rows (QVDBAccess_UserDelete.cpp) ---------------------
// Every device binding of the user (a stale one would hand the device's next
// download to a user that no longer exists).
Flag QVDB_DeleteAllCPUNoOnUserId(const std::string& userId);
// Every import record of the user.
Flag QVDB_DeleteReceiveHistoryDateOfUser(const std::string& userId);

// ---- general data (QVDBAccess_GeneralData.cpp) -----------------------------
void BlankGeneralDataRecordBreaks(GeneralDataRecord& record);
// Month counts only with a year, day only with a month; `unused` is not read.
Flag QVDB_GetGeneralDataInfo(std::vector<GeneralDataRecord>& records, const std::string& item,
                             const std::string& userId, const std::string& year, const std::string& month,
                             const std::string& day, const std::string& unused);
Flag QVDB_SetGeneralData(GeneralDataRecord& record);
Flag QVDB_DeleteGeneralData(const std::string& userId, const std::string& item, const std::string& year,
                            const std::string& month, const std::string& day, const std::string& subItem);
// Every GENERAL_DATA row of the user, whatever its item (user deletion).
Flag QVDB_DeleteGeneralDataOfUser(const std::string& userId);

// ---- day records for the CSV export (QVDBAccess_Csv.cpp) -------------------
// Rows read (elements 0..n-1, element n blank), 0 none (array untouched),
// -1 on failure.
std::int32_t QVDB_GetChartDataForCSV(const std::string& userId, const std::string& fromDay,
                                     const std::string& toDay, std::vector<CsvDayRecord>& records);
// Exercise amount of levels 4..9 of the record; 0 on any failure.
double ExerciseOfCsvDay(const CsvDayRecord& record);

// ---- profile update from a download or an import (QVDBAccess_UserUpdate.cpp)
Flag QVDB_UpdateUserData(const std::string& userId, const std::string& receiveId, const FlashManageRecord& manage,
                         const FlashDataRecord& day, Flag keepTargets, std::int32_t ringSize);
Flag QVDB_UpdateUserDataForCSV(const std::string& userId, const CsvDayRecord& day);

// ---- storing imported days (QVDBAccess_CsvDayStore.cpp) --------------------
Flag QVDB_SetDayMeasurementForCSV(const std::string& receiveId, std::int16_t seqNum, const UserInfo& user,
                                  const CsvDayRecord& day);
Flag QVDB_SetTimeMeasurementBlockForCSV(const std::string& receiveId, std::int16_t seqNum, const UserInfo& user,
                                        const CsvDayRecord& day);

// ---- one imported file (QVDBAccess_CsvImport.cpp) -------------------------
// Stores the days of one file that carry LatestOfDay, numbered from 1, with
// their blocks, updates the user's profile from the last of them and
// records the import (systemDate "yyyymmddhhnnss"), all in one transaction:
// the file is stored whole or not at all. The number of days stored (0 when
// none carried data, nothing then written), or -1 after a failure, traced
// under "StoreImportedDays" with the failed operation's name.
std::int32_t StoreImportedDays(const std::string& receiveId, const UserInfo& user,
                               const std::vector<CsvDayRecord>& days, const std::string& systemDate);
// The same steps inside a transaction the caller holds (the import also
// creates the file's user in it): nullptr when all were stored, else the
// failed step's name; `stored` counts the days written.
const char* StoreImportedDaysInTransaction(const std::string& receiveId, const UserInfo& user,
                                           const std::vector<CsvDayRecord>& days, const std::string& systemDate,
                                           std::int16_t& stored);
