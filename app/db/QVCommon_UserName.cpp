/*
 * Builds the name shown for a user and the name used for CSV from the parts of a UserInfo, with
 * the language setting deciding how a nickname and the full name are used.
 */
#include "core/QVCommon.h"
#include "db/QVCommon_Records.h"

namespace {

// Parts are joined with one blank each, empty parts included.
std::string FullName(const UserInfo& u) {
  if (!u.MIDDLE_NAME.empty()) return u.FIRST_NAME + " " + u.MIDDLE_NAME + " " + u.LAST_NAME;
  return u.FIRST_NAME + " " + u.LAST_NAME;
}

}  // namespace

std::string GetUserDisplayName(const UserInfo& user) {
  if (!user.NICK_NAME.empty()) return GetLanguage() == "0" ? user.FIRST_NAME + " " + user.NICK_NAME : user.NICK_NAME;
  return FullName(user);
}

std::string GetCSVUserName(const UserInfo& user, Flag withLogin) {
  std::string name = withLogin != kFalse ? user.LOGIN_ID + "_" : std::string();
  // Any language but "1" gives the first name alone, after the login prefix if asked for.
  if (GetLanguage() != "1") return name + user.FIRST_NAME;
  return name + (!user.NICK_NAME.empty() ? user.NICK_NAME : FullName(user));
}
