#include "device/UserSelectStep.h"

#include <algorithm>
#include <optional>

#include "core/QVCommon.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess.h"
#include "device/RecvRoadSteps.h"

namespace {
// Drops the last character (not byte) of a UTF-8 text.
void DropLastCharacter(std::string& text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((byte & 0xC0) != 0x80) break;
  }
}

std::size_t CharacterCount(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

UserListContents UserListOf(const std::string& groupId) {
  UserListContents out;
  const std::string group = groupId.empty() ? GetCurrentGroupID() : groupId;
  const std::int16_t count = GetUserInfoFromGroupId(group, out.users);
  if (count <= 0) {
    out.users.clear();
  } else if (GetSortOrder() == 1) {
    ReverseUserInfo(out.users);
  }
  // The read leaves an empty slot after the users.
  out.users.resize(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)));
  switch (GetSortOrder()) {
    case 0: out.sort = ListSort::None; break;
    case 1: out.sort = ListSort::None; break;
    case 2: out.sort = ListSort::Ascending; break;
    case 3: out.sort = ListSort::Descending; break;
    default: out.sort = ListSort::Unchanged; break;
  }
  return out;
}

std::string FittedUserName(const std::string& userId, const std::string& honorific, int room,
                           const std::function<int(const std::string&)>& width) {
  UserInfo user;
  if (GetUserInfoFromUserId(user, userId) == kFalse) user = UserInfo{};
  const bool japanese = GetLanguage() == "0";
  std::string shown;
  std::string tail;  // measured after the name in language "0"
  if (japanese) {
    shown = user.FIRST_NAME;
    tail = " " + honorific;
  } else {
    shown = user.FIRST_NAME + " ";
    if (!user.MIDDLE_NAME.empty()) shown += user.MIDDLE_NAME + " ";
    shown += user.LAST_NAME;
  }
  const int roomForName = japanese ? room - width(tail) : room;
  for (std::size_t tries = CharacterCount(shown); tries > 0; --tries) {
    if (roomForName >= width(shown)) break;
    DropLastCharacter(shown);
  }
  const bool blank = std::all_of(shown.begin(), shown.end(), [](char c) { return c == ' '; });
  if (japanese && !blank) shown += tail;
  return shown;
}

void UserSelectStep::Load() {
  groupId_ = GetCurrentGroupID();
  groupName_ = GetCurrentGroupName();
  userId_ = GetCurrentUserID();
  userName_ = GetCurrentUserName();
  SetCurrentGroup(kDefaultGroupId, SearchGroupName(kDefaultGroupId));
}

void UserSelectStep::Unload() {
  SetCurrentGroup(groupId_, groupName_);
  SetCurrentUser(userId_, userName_);
}

void UserSelectStep::MouseDown(int button, const UserInfo* item) {
  lastButton_ = static_cast<std::int16_t>(button);
  if (item)
    SetCurrentUser(item->USER_ID, item->DISP_NAME);
  else
    SetCurrentUser("", "");
}

std::optional<RecvNext> UserSelectStep::DoubleClick(bool itemUnderPointer) {
  if (lastButton_ != kLeftButton || !itemUnderPointer) return std::nullopt;
  const std::string userId = GetCurrentUserID();
  RecvNext next = RecvNext::RecvData;
  if (QVDB_DeleteCPUNoOnUserId(userId) == kFalse) {
    next = EndRoadOnBindingFailure();
  } else {
    SetReceiveUserID(userId);
  }
  SetCallerForm("");
  return next;
}

RecvNext UserSelectStep::Cancel() {
  if (GetCallerForm() != kCallerFormNewCpu) return RecvNext::None;
  SetCallerForm("");
  return RecvNext::NewCPU;
}
