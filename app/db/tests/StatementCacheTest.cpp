// The prepared statements kept on the shared connection: a kept statement
// starts over with no values, several of one query read apart, and closing
// the connection lets go of the database file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "db/CommonADO.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess.h"
#include "testsupport/db/TestDatabase.h"

using vt::test::InstalledDatabase;

namespace {

constexpr const char* kQuery = "SELECT [V] FROM [T] WHERE [K] >= ? ORDER BY [K]";

int PreparedOnConnection() {
  int n = 0;
  for (sqlite3_stmt* s = sqlite3_next_stmt(DBConnection(), nullptr); s; s = sqlite3_next_stmt(DBConnection(), s)) ++n;
  return n;
}

// Open descriptors of this process that name the file.
int OpenHandlesOf(const std::filesystem::path& file) {
  int n = 0;
  const auto target = std::filesystem::weakly_canonical(file);
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const auto link = std::filesystem::read_symlink(fd.path(), ec);
    if (!ec && link == target) ++n;
  }
  return n;
}

std::vector<std::string> Values(DbStatement& q) {
  std::vector<std::string> out;
  while (q.Step()) out.push_back(q.TextAt(0));
  return out;
}

}  // namespace

TEST(StatementCache, AKeptStatementStartsOverWithoutValues) {
  InstalledDatabase db;
  db.Exec("CREATE TABLE [T] ([K] TEXT, [V] TEXT); INSERT INTO [T] VALUES ('a', '1'), ('b', '2'), ('c', '3')");
  const int before = PreparedOnConnection();
  {
    DbStatement q(kQuery);
    q.BindAll("a");
    ASSERT_TRUE(q.Step());  // left in the middle of its rows
  }
  {
    DbStatement unbound(kQuery);
    EXPECT_FALSE(unbound.Step()) << "the last values stayed bound";
  }
  {
    DbStatement q(kQuery);
    q.BindAll("a");
    EXPECT_EQ(Values(q), (std::vector<std::string>{"1", "2", "3"}));
  }
  EXPECT_EQ(PreparedOnConnection(), before + 1) << "the query was prepared again";
  // Nothing kept holds the table: it can go.
  db.Exec("DROP TABLE [T]");
}

TEST(StatementCache, TwoOfTheSameQueryAtOnceReadApart) {
  InstalledDatabase db;
  db.Exec("CREATE TABLE [T] ([K] TEXT, [V] TEXT); INSERT INTO [T] VALUES ('a', '1'), ('b', '2'), ('c', '3')");
  for (int round = 0; round < 2; ++round) {
    DbStatement outer(kQuery);
    outer.BindAll("b");
    ASSERT_TRUE(outer.Step());
    {
      DbStatement inner(kQuery);
      inner.BindAll("a");
      EXPECT_EQ(Values(inner), (std::vector<std::string>{"1", "2", "3"}));
    }
    EXPECT_EQ(outer.TextAt(0), "2");
    ASSERT_TRUE(outer.Step());
    EXPECT_EQ(outer.TextAt(0), "3");
  }
}

TEST(StatementCache, ClosingLetsGoOfTheFileAndTheNextDatabaseIsReadAfresh) {
  std::filesystem::path first;
  {
    InstalledDatabase db;  // the set-up seeded it through the shared connection
    first = db.File();
    DbStatement q("SELECT count(*) FROM [USER]");
    ASSERT_TRUE(q.Step());
    EXPECT_EQ(q.TextAt(0), "1");
  }
  EXPECT_EQ(OpenHandlesOf(first), 0);

  InstalledDatabase second;
  second.Exec("INSERT INTO [USER] ([USER_ID]) VALUES ('U000000099')");
  {
    DbStatement q("SELECT count(*) FROM [USER]");
    ASSERT_TRUE(q.Step());
    EXPECT_EQ(q.TextAt(0), "2");
  }
  EXPECT_GE(OpenHandlesOf(second.File()), 1);
  QVDB_Close();
  EXPECT_EQ(OpenHandlesOf(second.File()), 0);

  // A statement still in use when the connection closes is let go when done.
  second.Open();
  {
    DbStatement q("SELECT count(*) FROM [USER]");
    ASSERT_TRUE(q.Step());
    QVDB_Close();
  }
  EXPECT_EQ(OpenHandlesOf(second.File()), 0);
}
