#pragma once
// The record operations through which the rest of the program reaches users,
// groups and general data: fixed-width rows turned into trimmed records and
// back, with the validation and result codes of registration, editing and
// deletion. They show no message of their own; the caller picks one from
// the result.
#include <cstdint>
#include <string>
#include <vector>

#include "core/VbTypes.h"
#include "core/UserInfo.h"
#include "db/DBError.h"

struct FlashDataRecord;
struct FlashManageRecord;

struct GroupInfo {
  std::string GROUP_ID;
  std::string GROUP_NAME;
  std::string COMMENT;
  std::int16_t ICONINDEX = 0;
};

struct GeneralDataInfo {
  std::string USER_ID;
  std::string YEAR;
  std::string MONTH;
  std::string DAY;
  std::string ITEM;
  std::string SUB_ITEM;
  std::string VALUE;
};

// Result codes of the record operations.
namespace UserOperationResult {
constexpr std::int16_t kDone = 0;
constexpr std::int16_t kHasData = 2;          // DeleteUser refused: the user has days
constexpr std::int16_t kDeleteFailed = 4;     // DeleteUser: nothing was deleted
constexpr std::int16_t kWriteFailed = 6;      // SetUser
constexpr std::int16_t kNickNameUsed = 7;
constexpr std::int16_t kNickNameInvalid = 8;  // blank, or a prohibited character
constexpr std::int16_t kNameUsed = 9;
constexpr std::int16_t kInstructorName = 10;
constexpr std::int16_t kRewriteFailed = 12;   // EditUser
constexpr std::int16_t kNameMissing = 13;
constexpr std::int16_t kNameInvalid = 18;     // a prohibited character
constexpr std::int16_t kUpdateFailed = 22;    // UpdateUserData
constexpr std::int16_t kGeneralDataFailed = 24;
}  // namespace UserOperationResult

// ---- groups (QVCommon_Group.cpp) --------------------------------------------
// Number of groups N (slots 0..N-1, slot N empty), or -1 (array untouched).
std::int16_t GetGroupInfo(std::vector<GroupInfo>& groups);
Flag GetGroupInfoFromId(GroupInfo& group, const std::string& groupId);
std::string SearchGroupName(const std::string& groupId);

// ---- users (QVCommon_User.cpp) ----------------------------------------------
// The group's users with display names, none for an empty group; the status
// tells a failed read (reported) from an empty group.
DbStatus ReadGroupUsers(const std::string& groupId, std::vector<UserInfo>& users);
// Number of users N with display names (slots 0..N-1, slot N empty), or -1
// for none or a failure (array untouched).
std::int16_t GetUserInfoFromGroupId(const std::string& groupId, std::vector<UserInfo>& users);
Flag GetUserInfoFromUserId(UserInfo& user, const std::string& userId);
// True with the record untouched when the device is bound to nobody, true
// with the record filled for a bound user; false when the binding or the
// bound user's row cannot be read (a failed lookup never passes for "none").
Flag GetUserInfoFromCPUNo(UserInfo& user, const std::string& cpuNo);
Flag ExistUser();
// 0 (USER_ID filled in), 6, 7, 8, 9, 10, 13 or 18.
std::int16_t SetUser(UserInfo& user);
// 0, 7, 8, 9, 10, 12, 13 or 18.
std::int16_t EditUser(const UserInfo& user);
void ReverseUserInfo(std::vector<UserInfo>& users);

// ---- deleting a user (QVCommon_UserDelete.cpp) ------------------------------
// 0, 2 (has days, not forced) or 4 (a step failed: nothing deleted).
std::int16_t DeleteUser(const std::string& userId, Flag force);

// ---- display names (QVCommon_UserName.cpp) ----------------------------------
std::string GetUserDisplayName(const UserInfo& user);
std::string GetCSVUserName(const UserInfo& user, Flag withLogin);

// ---- profile update after a download (QVDBAccess_UserUpdate.cpp) ------------
// 0, or 22 when the update failed.
// ringSize: the day slots in the device's page ring, for a page span that wraps.
std::int16_t UpdateUserData(const std::string& userId, const std::string& receiveId, const FlashManageRecord& manage,
                            const FlashDataRecord& day, Flag keepTargets, std::int32_t ringSize);

// ---- general data (QVCommon_GeneralData.cpp) --------------------------------
// Number of rows N (slots 0..N-1, slot N empty), or -1 (array untouched).
std::int16_t GetGeneralDataInfo(std::vector<GeneralDataInfo>& rows, const std::string& item,
                                const std::string& userId, const std::string& year, const std::string& month,
                                const std::string& day, const std::string& unused);
// 0 stored, 24 failure.
std::int16_t SetGeneralData(const GeneralDataInfo& row);
