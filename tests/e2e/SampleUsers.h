#pragma once
// The people of the end-to-end tests' installed trees.
#include <gtest/gtest.h>

#include "InstalledTree.h"
#include "core/QVIniAccess.h"
#include "testsupport/chartdata/ChartDayFixtures.h"
#include "testsupport/chartdata/ChartDbFixture.h"
#include "testsupport/db/UserFixtures.h"

namespace e2e {

// Registers four users with different pictures in the tree's database, the
// way the program reaches it from its own folder, numbered from
// `firstNumber`.
inline void AddSampleUsers(const fs::path& root, bool japanese, int firstNumber = 1) {
  const bool opened = WithTreeDatabase(root, [&] {
    const char* const names[][2] = {{"佐藤花子", "Hannah Sato"},
                                    {"鈴木一郎", "Ichiro Suzuki"},
                                    {"高橋美咲", "Misaki Takahashi"},
                                    {"田中健", "Ken Tanaka"}};
    for (int i = 0; i < 4; ++i) {
      const std::string number = std::to_string(firstNumber + i);
      const std::string id = "U" + std::string(9 - number.size(), '0') + number;
      const std::string name = names[i][japanese ? 0 : 1];
      const auto blank = name.find(' ');
      vt::test::AddUser({.id = id,
                         .first = blank == std::string::npos ? name : name.substr(0, blank),
                         .last = blank == std::string::npos ? "" : name.substr(blank + 1)});
      const std::string icon =
          "UPDATE [USER] SET [ICONINDEX] = '" + std::to_string(i * 2 % 6 + 1) + "' WHERE [USER_ID] = '" + id + "'";
      ASSERT_EQ(sqlite3_exec(DBConnection(), icon.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
  });
  ASSERT_TRUE(opened);
}

// One user with seven weeks of stored days, the user the program starts on.
inline void AddUserWithDays(const fs::path& root) {
  chartfix::StoredUser user;
  const bool opened = WithTreeDatabase(root, [&] {
    chartfix::InsertUser(user);
    std::vector<ChartDayRecord> days;
    for (CalendarDate d = CalendarDate::Parse("2025/02/01"); d <= CalendarDate::Parse("2025/03/20"); d = d + 1)
      days.push_back(chartfix::StoredDay(d.ToSlashYmd(), 4000 + (d.days * 389) % 9000));
    chartfix::InsertDays(user.userId, days);
    WriteIniString(GetConfigPath(), "OTHER", "LAST_USER_ID", user.userId);
  });
  ASSERT_TRUE(opened);
}

}  // namespace e2e
