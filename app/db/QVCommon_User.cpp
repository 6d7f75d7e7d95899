/*
 * Registers and edits users, and reads stored users back as trimmed UserInfo records. Both writes
 * first pass NameRules, then fill a UserRecord and hand it to the database layer: a registration
 * starts from a blank row with a freshly drawn identifier, an edit from the stored row. Reads go
 * the other way through ToUserInfo, and the group read adds the display name afterwards.
 * GetUserInfoFromGroupId ends its list with one empty slot, and ReverseUserInfo counts on that
 * slot being there.
 */
#include <algorithm>
#include <optional>

#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess.h"
#include "db/QVDBAccess_Users.h"
#include "db/RecordText.h"

namespace {

namespace R = UserOperationResult;

// DISP_NAME is not set here, so a caller has to build it or carry it over. The trimming matters to
// the name functions, which test a part with empty(): a stored nickname of blanks arrives as ""
// and the full name is shown instead.
UserInfo ToUserInfo(const UserRecord& r) {
  UserInfo u;
  u.GROUP_ID = r.GROUP_ID.Trimmed();
  u.LOGIN_ID = r.LOGIN_ID.Trimmed();
  u.PASSWORD = r.PASSWORD.Trimmed();
  u.USER_ID = r.USER_ID.Trimmed();
  u.FIRST_NAME = r.FIRST_NAME.Trimmed();
  u.MIDDLE_NAME = r.MIDDLE_NAME.Trimmed();
  u.LAST_NAME = r.LAST_NAME.Trimmed();
  u.NICK_NAME = r.NICK_NAME.Trimmed();
  u.COMMENT = r.COMMENT.Trimmed();
  u.ICONINDEX = IconIndexOf(r.ICONINDEX);
  u.TARGET_CAL = r.TARGET_CAL.Trimmed();
  u.TARGET_STEP = r.TARGET_STEP.Trimmed();
  u.TARGET_ACTMIN = r.TARGET_ACTMIN.Trimmed();
  u.TARGET_INTAKE = r.TARGET_INTAKE.Trimmed();
  u.MODERATE_LOW = r.MODERATE_LOW.Trimmed();
  u.MODERATE_HIGH = r.MODERATE_HIGH.Trimmed();
  u.GRAPH_TARGET = r.GRAPH_TARGET.Trimmed();
  u.PREF_ID = r.PREF_ID.Trimmed();
  u.CPU_NO = r.CPU_NO.Trimmed();
  u.CPU_STARTDATE = r.CPU_STARTDATE.Trimmed();
  u.EXTRA1 = r.EXTRA1.Trimmed();
  u.EXTRA2 = r.EXTRA2.Trimmed();
  u.EXTRA3 = r.EXTRA3.Trimmed();
  u.GENDAR = r.GENDAR.Trimmed();
  u.AGE = r.AGE.Trimmed();
  u.HEIGHT_CM = r.HEIGHT_CM.Trimmed();
  u.WEIGHT_KG = r.WEIGHT_KG.Trimmed();
  return u;
}

// The fields every write takes from the edited record.
void FillAlwaysWritten(const UserInfo& u, UserRecord& r) {
  // Empty values are written as well, so clearing one of these fields in an edit clears it in the
  // row. USER_ID is not among them; both callers set it themselves.
  r.GROUP_ID = TrimBlanks(u.GROUP_ID);
  r.LOGIN_ID = TrimBlanks(u.LOGIN_ID);
  r.PASSWORD = TrimBlanks(u.PASSWORD);
  r.FIRST_NAME = TrimBlanks(u.FIRST_NAME);
  r.MIDDLE_NAME = TrimBlanks(u.MIDDLE_NAME);
  r.LAST_NAME = TrimBlanks(u.LAST_NAME);
  r.NICK_NAME = TrimBlanks(u.NICK_NAME);
  r.COMMENT = TrimBlanks(u.COMMENT);
  r.PREF_ID = TrimBlanks(u.PREF_ID);
  r.CPU_NO = TrimBlanks(u.CPU_NO);
  r.CPU_STARTDATE = TrimBlanks(u.CPU_STARTDATE);
  r.ICONINDEX = std::to_string(u.ICONINDEX);
  // Unlike the texts above, the two targets go in as given, blanks included; ToUserInfo trims them
  // when they are read back.
  r.TARGET_CAL = u.TARGET_CAL;
  r.TARGET_STEP = u.TARGET_STEP;
}

// The fields a registration writes as given and an edit only when given.
template <class F>
void VisitOptionalFields(const UserInfo& u, UserRecord& r, F&& f) {
  // The callback gets the edited value and the field it belongs to and decides whether to write. A
  // new field has to be listed here once to serve both registration and edit.
  f(u.TARGET_ACTMIN, r.TARGET_ACTMIN);
  f(u.TARGET_INTAKE, r.TARGET_INTAKE);
  f(u.MODERATE_LOW, r.MODERATE_LOW);
  f(u.MODERATE_HIGH, r.MODERATE_HIGH);
  f(u.GRAPH_TARGET, r.GRAPH_TARGET);
  f(u.EXTRA1, r.EXTRA1);
  f(u.EXTRA2, r.EXTRA2);
  f(u.EXTRA3, r.EXTRA3);
  f(u.GENDAR, r.GENDAR);
  f(u.AGE, r.AGE);
  f(u.HEIGHT_CM, r.HEIGHT_CM);
  f(u.WEIGHT_KG, r.WEIGHT_KG);
}

bool HasProhibited(const std::string& text) { return Ini_CheckProhibitChar(text) == kFalse; }
bool Blank(const std::string& text) { return TrimBlanks(text).empty(); }

// How a name test sees the users already stored. A registration asks
// whether any user matches; an edit asks whether a user other than the one
// edited matches. A failed query never lets a name pass.
class NameRules {
 public:
  // The user is held by reference and must outlive this object; both callers use it as a temporary
  // within one expression. The own identifier is trimmed once here for the comparison in Collides.
  explicit NameRules(const UserInfo& user, bool editing)
      : user_(user), editing_(editing), ownId_(TrimBlanks(user.USER_ID)) {}

  // Language "0" requires a first name; any other language requires a first and a last name. kDone
  // means the name may be stored, and any other value is returned to the caller of SetUser or
  // EditUser as it is.
  std::int16_t Validate() const {
    return GetLanguage() == "0" ? ValidateJapanese() : ValidateOther();
  }

 private:
  std::string First() const { return TrimBlanks(user_.FIRST_NAME); }
  std::string Middle() const { return TrimBlanks(user_.MIDDLE_NAME); }
  std::string Last() const { return TrimBlanks(user_.LAST_NAME); }
  std::string Nick() const { return TrimBlanks(user_.NICK_NAME); }
  // Tests the untrimmed text on purpose of the callers' branches: a nickname of two blanks counts
  // as present, and NickNameCheck then refuses it as kNickNameInvalid instead of it passing as
  // absent.
  bool NickPresent() const { return !user_.NICK_NAME.empty(); }
  bool InstructorGroup() const { return TrimBlanks(user_.GROUP_ID) == kInstructorGroupId; }

  // A match by another user (or by anyone, when registering).
  bool Collides(const std::optional<std::string>& found) const {
    // No value means the query failed, which counts as a collision.
    if (!found) return true;
    // An empty text means nobody matched. With own identifier "U000000012", an edit that finds
    // "U000000012" has met itself and passes, while "U000000007" collides. A registration collides
    // with either.
    return !found->empty() && (!editing_ || *found != ownId_);
  }
  // A failed lookup counts as the instructor, so the name is refused while the database cannot
  // answer.
  static bool IsInstructor(const std::optional<std::string>& found) { return !found || *found == kInstructorUserId; }
  bool InstructorFirstName() const { return IsInstructor(TrySearchUserIdFromName_Japanese(First(), "", "")); }

  // The text is tested before any query runs. Outside Japanese, an edit needs the identifier of
  // the match to leave out the user itself, while a registration needs just a yes or no.
  std::int16_t NickNameCheck(bool japanese) const {
    if (Blank(user_.NICK_NAME) || HasProhibited(user_.NICK_NAME)) return R::kNickNameInvalid;
    if (japanese) {
      if (Collides(TrySearchUserIdFromNickName_JPN(Nick()))) return R::kNickNameUsed;
    } else if (editing_) {
      if (Collides(TrySearchUserIdFromNickName(Nick()))) return R::kNickNameUsed;
    } else if (QVDB_isUsedNickName(Nick()) != kFalse) {
      return R::kNickNameUsed;
    }
    return R::kDone;
  }

  // The order of the tests decides which code is returned when a name breaks several rules. The
  // nickname is tested for members of the instructor group too; they skip just the final search
  // for a used name.
  std::int16_t ValidateJapanese() const {
    if (Blank(user_.FIRST_NAME)) return R::kNameMissing;
    if (NickPresent()) {
      if (const auto r = NickNameCheck(true); r != R::kDone) return r;
    }
    // An edit tests the instructor's name before the characters of the name.
    if (editing_ && InstructorFirstName()) return R::kInstructorName;
    if (HasProhibited(user_.FIRST_NAME)) return R::kNameInvalid;
    if (!editing_ && InstructorFirstName()) return R::kInstructorName;
    if (!InstructorGroup()) {
      // The first name is searched together with the nickname, which is empty when none was given.
      const bool used = editing_ ? Collides(TrySearchUserIdFromName_Japanese(First(), Nick(), kInstructorGroupId))
                                 : QVDB_isUsedName_Japanese(First(), Nick(), kInstructorGroupId) != kFalse;
      if (used) return R::kNameUsed;
    }
    return R::kDone;
  }

  std::int16_t ValidateOther() const {
    if (Blank(user_.FIRST_NAME) || Blank(user_.LAST_NAME)) return R::kNameMissing;
    // Here the instructor's name is tested before the characters for registration and edit alike.
    if (IsInstructor(TrySearchUserIdFromName(First(), Middle(), Last(), ""))) return R::kInstructorName;
    if (HasProhibited(user_.FIRST_NAME) || HasProhibited(user_.MIDDLE_NAME) || HasProhibited(user_.LAST_NAME))
      return R::kNameInvalid;
    if (InstructorGroup()) return R::kDone;
    // With a nickname, its check gives the final result and the full name is not compared with
    // other users.
    if (NickPresent()) return NickNameCheck(false);
    const bool used = editing_ ? Collides(TrySearchUserIdFromName(First(), Middle(), Last(), kInstructorGroupId))
                               : QVDB_isUsedName(First(), Middle(), Last(), kInstructorGroupId) != kFalse;
    return used ? R::kNameUsed : R::kDone;
  }

  const UserInfo& user_;
  bool editing_;
  std::string ownId_;
};

}  // namespace

// Rows are converted even when the status reports a failure, so check the status before relying on
// the list.
DbStatus ReadGroupUsers(const std::string& groupId, std::vector<UserInfo>& users) {
  users.clear();
  std::vector<UserRecord> records;
  const DbStatus status = ReadGroupUserRows(groupId, records);
  for (const UserRecord& record : records) {
    users.push_back(ToUserInfo(record));
    // Built from the converted copy, because the display name needs the trimmed parts.
    users.back().DISP_NAME = GetUserDisplayName(users.back());
  }
  return status;
}

// Gives -1 for a failed read and for a group without users, leaving the caller's list untouched in
// both cases. Three users give the result 3 and a list of four elements.
std::int16_t GetUserInfoFromGroupId(const std::string& groupId, std::vector<UserInfo>& users) {
  std::vector<UserInfo> found;
  if (!ReadGroupUsers(groupId, found).Ok() || found.empty()) return -1;
  const auto n = static_cast<std::int16_t>(found.size());
  found.emplace_back();  // the empty slot after the last user
  users = std::move(found);
  return n;
}

Flag GetUserInfoFromUserId(UserInfo& user, const std::string& userId) {
  UserRecord record;
  if (QVDB_GetUserInfoFromUserId(userId, record) == kFalse) return kFalse;
  // ToUserInfo leaves the display name empty, so the caller's own is saved across the assignment.
  const std::string keepName = user.DISP_NAME;
  user = ToUserInfo(record);
  user.DISP_NAME = keepName;
  return kTrue;
}

Flag GetUserInfoFromCPUNo(UserInfo& user, const std::string& cpuNo) {
  std::string userId;
  // A lookup that failed must not make a bound device look unregistered.
  if (!ReadCpuNoOwner(cpuNo, userId).Ok()) return kFalse;
  // An unbound device is a success with the user left as it was passed in; the caller tells it
  // from a found user by the contents of the record.
  if (userId.empty()) return kTrue;
  return GetUserInfoFromUserId(user, TrimBlanks(userId));
}

Flag ExistUser() { return QVDB_ExistUser(); }

// The name is tested before an identifier is drawn, so a refused name uses up no counter value.
// From then on the caller's record carries the new USER_ID, even if the insert fails.
std::int16_t SetUser(UserInfo& user) {
  if (const auto r = NameRules(user, false).Validate(); r != R::kDone) return r;

  const std::string newId = TrimBlanks(GetNewUserId());
  if (newId.empty()) {
    // No identifier could be drawn: writing a row without one would leave a
    // user nobody can select.
    WriteTraceLog("2", "SetUser", "GetNewUserId Error");
    return R::kWriteFailed;
  }
  user.USER_ID = newId;
  UserRecord record;
  record.USER_ID = newId;
  FillAlwaysWritten(user, record);
  VisitOptionalFields(user, record, [](const std::string& value, FixedText& field) { field = value; });
  if (QVDB_SetUserInfo(record) == kFalse) {
    WriteTraceLog("2", "SetUser", "QVDB_SetUserInfo Error");
    return R::kWriteFailed;
  }
  return R::kDone;
}

std::int16_t EditUser(const UserInfo& user) {
  if (const auto r = NameRules(user, true).Validate(); r != R::kDone) return r;

  // The kept columns (pounds, feet and inches, last download) come from the
  // stored row; without it the rewrite would blank them, so it stops here.
  UserRecord record;
  if (QVDB_GetUserInfoFromUserId(TrimBlanks(user.USER_ID), record) == kFalse) {
    WriteTraceLog("2", "EditUser", "QVDB_GetUserInfoFromUserId Error");
    return R::kRewriteFailed;
  }
  record.USER_ID = TrimBlanks(user.USER_ID);
  FillAlwaysWritten(user, record);
  // An empty value keeps what is stored: with "40" in the row, an AGE of "" leaves "40" and "41"
  // replaces it. These fields can therefore not be cleared by an edit.
  VisitOptionalFields(user, record, [](const std::string& value, FixedText& field) {
    if (!value.empty()) field = value;
  });
  if (QVDB_ChangeUserInfo(record) == kFalse) {
    WriteTraceLog("2", "EditUser", "QVDB_ChangeUserInfo Error");
    return R::kRewriteFailed;
  }
  return R::kDone;
}

// The last element is taken to be the empty slot and stays out of the reversal: A, B, C, empty
// becomes C, B, A, empty. It is then overwritten, so a list without that slot would lose a user.
// The test for an empty list keeps end() - 1 valid.
void ReverseUserInfo(std::vector<UserInfo>& users) {
  if (users.empty()) return;
  std::reverse(users.begin(), users.end() - 1);
  users.back() = UserInfo{};
}
