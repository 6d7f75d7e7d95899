#include <cstring>
#include <limits>

#include "db/DBError.h"
#include "db/DBRecordIO.h"
#include "db/DBQueryParts.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess.h"
#include "db/QVDBAccess_Users.h"

namespace {

// Columns of USER that an older row may hold as Null; they read as blanks.
void ReadUserRow(const DbStatement& row, UserRecord& record) {
  ReadRecord(row, record, {"PREF_ID", "CPU_NO", "CPU_STARTDATE", "EXTRA1", "EXTRA2", "EXTRA3"});
}

// The width of a USER column, as its record field holds it.
int UserColumnWidth(const char* column) {
  UserRecord widths;
  int width = 0;
  UserRecord::Visit(widths, [&](const char* name, FixedText& field) {
    if (std::strcmp(name, column) == 0) width = field.Width();
  });
  return width;
}

// The filter of a name search: each condition compares in the ordinary way
// unless an exact comparison is asked for, and the group to leave out, when
// given, drops that group's rows. Values are compared as they would be
// stored, cut to their column's width: two names that differ only beyond it
// are one stored name.
class UserFilter : public SqlConditions {
 public:
  UserFilter& Equal(const char* column, const std::string& value) {
    SqlConditions::Equal(column, FitToWidth(value, UserColumnWidth(column)));
    return *this;
  }
  // The value fitted to the column's width, then compared character for
  // character, case included.
  UserFilter& Exact(const char* column, const std::string& value, int width) {
    Add(std::string("[") + column + "] = ? COLLATE EXACT", FitToWidth(value, width));
    return *this;
  }
  UserFilter& LeaveOutGroup(const std::string& group) {
    if (!group.empty()) Add("([GROUP_ID] <> ? OR [GROUP_ID] IS NULL)", group);
    return *this;
  }
};

// A failed check counts as a row found: a name is never taken twice on a
// guess.
bool AnyUserRow(const char* operation, const UserFilter& filter) {
  return RunDbOperation(operation, true, [&] {
    DbStatement st("SELECT 1 FROM [USER]" + filter.Where() + " LIMIT 1");
    filter.Bind(st);
    return st.Step();
  });
}

std::optional<std::string> FirstUserId(const char* operation, const UserFilter& filter) {
  return RunDbOperation(operation, std::optional<std::string>(), [&]() -> std::optional<std::string> {
    DbStatement st("SELECT [USER_ID] FROM [USER]" + filter.Where() + " LIMIT 1");
    filter.Bind(st);
    return st.Step() ? TrimBlanks(st.TextAt(0)) : std::string();
  });
}

UserFilter NameFilter(const std::string& first, const std::string& middle, const std::string& last,
                      const std::string& group) {
  UserFilter f;
  f.Equal("FIRST_NAME", first).Equal("MIDDLE_NAME", middle).Equal("LAST_NAME", last).LeaveOutGroup(group);
  return f;
}

UserFilter JapaneseNameFilter(const std::string& first, const std::string& nick, const std::string& group) {
  UserFilter f;
  f.Equal("FIRST_NAME", first).Equal("NICK_NAME", nick).LeaveOutGroup(group);
  return f;
}

}  // namespace

Flag QVDB_GetUserInfoFromUserId(const std::string& userId, UserRecord& record) {
  return RunDbOperation("QVDB_GetUserInfoFromUserId", kFalse, [&]() -> Flag {
    DbStatement row("SELECT " + RecordColumnList<UserRecord>() + " FROM [USER] WHERE [USER_ID] = ? LIMIT 1");
    row.BindAll(userId);
    if (!row.Step()) return kFalse;
    ReadUserRow(row, record);
    return kTrue;
  });
}

DbStatus ReadGroupUserRows(const std::string& groupId, std::vector<UserRecord>& records) {
  records.clear();
  return RunDbStep("QVDB_GetUserInfoFromGroupId", [&] {
    DbStatement count("SELECT count(*) FROM [USER] WHERE [GROUP_ID] = ?");
    count.BindAll(groupId);
    count.Step();
    const auto n = count.IntAt(0);
    if (n == 0) return;
    // The lists count their slots in 16 bits.
    if (n > std::numeric_limits<std::int16_t>::max()) throw DbFailure(dberr::kOverflow, "too many users");
    std::vector<UserRecord> rows(static_cast<std::size_t>(n));
    DbStatement read("SELECT " + RecordColumnList<UserRecord>() +
                     " FROM [USER] WHERE [GROUP_ID] = ? ORDER BY [USER_ID]");
    read.BindAll(groupId);
    for (std::size_t i = 0; i < rows.size() && read.Step(); ++i) ReadUserRow(read, rows[i]);
    records = std::move(rows);
  });
}

Flag QVDB_GetUserInfoFromGroupId(const std::string& groupId, std::vector<UserRecord>& records) {
  std::vector<UserRecord> rows;
  if (!ReadGroupUserRows(groupId, rows).Ok() || rows.empty()) return kFalse;
  rows.emplace_back();  // the empty slot after the last row
  records = std::move(rows);
  return kTrue;
}

Flag QVDB_ExistUser() {
  return RunDbOperation("QVDB_ExistUser", kFalse, []() -> Flag {
    DbStatement count("SELECT count(*) FROM [USER]");
    count.Step();
    return count.IntAt(0) >= 2 ? kTrue : kFalse;
  });
}

Flag QVDB_HaveData(const std::string& userId) {
  std::string first, last;
  // A failed check counts as data: a delete that asks first never goes
  // ahead on a guess.
  if (QVDB_GetDayMeasurementRange(userId, first, last, kFalse) == kFalse) return kTrue;
  return !first.empty() && !last.empty() ? kTrue : kFalse;
}

Flag QVDB_isUsedName(const std::string& firstName, const std::string& middleName, const std::string& lastName,
                     const std::string& groupToLeaveOut) {
  return ToFlag(AnyUserRow("QVDB_isUsedName", NameFilter(firstName, middleName, lastName, groupToLeaveOut)));
}

Flag QVDB_isUsedName_Japanese(const std::string& firstName, const std::string& nickName,
                              const std::string& groupToLeaveOut) {
  return ToFlag(AnyUserRow("QVDB_isUsedName_Japanese", JapaneseNameFilter(firstName, nickName, groupToLeaveOut)));
}

Flag QVDB_isUsedNickName(const std::string& nickName) {
  return ToFlag(AnyUserRow("QVDB_isUsedNickName", UserFilter().Equal("NICK_NAME", nickName)));
}

std::optional<std::string> TrySearchUserIdFromNickName(const std::string& nickName) {
  return FirstUserId("QVDB_SearchUserIdFromNickName", UserFilter().Equal("NICK_NAME", nickName));
}

std::optional<std::string> TrySearchUserIdFromNickName_JPN(const std::string& nickName) {
  return FirstUserId("QVDB_SearchUserIdFromNickName_JPN", UserFilter().Exact("NICK_NAME", nickName, 20));
}

std::optional<std::string> TrySearchUserIdFromName(const std::string& firstName, const std::string& middleName,
                                                   const std::string& lastName,
                                                   const std::string& groupToLeaveOut) {
  return FirstUserId("QVDB_SearchUserIdFromName", NameFilter(firstName, middleName, lastName, groupToLeaveOut));
}

std::optional<std::string> TrySearchUserIdFromName_Japanese(const std::string& firstName,
                                                            const std::string& nickName,
                                                            const std::string& groupToLeaveOut) {
  return FirstUserId("QVDB_SearchUserIdFromName_Japanese", JapaneseNameFilter(firstName, nickName, groupToLeaveOut));
}

std::optional<std::string> TrySearchUserIdFromLoginID(const std::string& loginId) {
  return FirstUserId("QVDB_SearchUserIdFromLoginID", UserFilter().Exact("LOGIN_ID", loginId, 10));
}

std::string QVDB_SearchUserIdFromNickName(const std::string& nickName) {
  return TrySearchUserIdFromNickName(nickName).value_or("");
}
std::string QVDB_SearchUserIdFromNickName_JPN(const std::string& nickName) {
  return TrySearchUserIdFromNickName_JPN(nickName).value_or("");
}
std::string QVDB_SearchUserIdFromName(const std::string& firstName, const std::string& middleName,
                                      const std::string& lastName, const std::string& groupToLeaveOut) {
  return TrySearchUserIdFromName(firstName, middleName, lastName, groupToLeaveOut).value_or("");
}
std::string QVDB_SearchUserIdFromName_Japanese(const std::string& firstName, const std::string& nickName,
                                               const std::string& groupToLeaveOut) {
  return TrySearchUserIdFromName_Japanese(firstName, nickName, groupToLeaveOut).value_or("");
}
std::string QVDB_SearchUserIdFromLoginID(const std::string& loginId) {
  return TrySearchUserIdFromLoginID(loginId).value_or("");
}
