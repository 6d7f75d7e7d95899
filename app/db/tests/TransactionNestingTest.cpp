// Work that runs in a transaction of its own while a longer one is open on
// the shared connection (a download holds one across its dialogs), and a
// connection closed while a transaction is open.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "db/CommonADO.h"
#include "db/DBTransaction.h"
#include "db/QVDBAccess.h"
#include "testsupport/db/TestDatabase.h"
#include "seams/MessageBoxes.h"

using vt::test::InstalledDatabase;

namespace {

std::string Values(InstalledDatabase& db) { return db.Scalar("SELECT group_concat(x, ',') FROM (SELECT x FROM t ORDER BY x)"); }

TEST(TransactionNesting, WorkInsideAnOpenTransactionCommitsIntoItOrUndoesItselfAlone) {
  InstalledDatabase db;
  platform::ScopedScriptedBoxes boxes;
  db.Exec("CREATE TABLE t(x)");
  BeginTransaction();
  db.Exec("INSERT INTO t VALUES (1)");

  EXPECT_EQ(RunInTransaction("Kept", [&]() -> const char* {
              db.Exec("INSERT INTO t VALUES (2)");
              return nullptr;
            }),
            nullptr);
  EXPECT_STREQ(RunInTransaction("Refused", [&]() -> const char* {
                 db.Exec("INSERT INTO t VALUES (3)");
                 return "Refused";
               }),
               "Refused");
  EXPECT_STREQ(RunInTransaction("Thrown", [&]() -> const char* {
                 db.Exec("INSERT INTO t VALUES (4)");
                 db.Exec("INSERT INTO no_such_table VALUES (5)");
                 return nullptr;
               }),
               "Thrown");
  EXPECT_EQ(Values(db), "1,2");
  EXPECT_EQ(sqlite3_get_autocommit(DBConnection()), 0) << "the outer transaction stays open";

  RollbackTransaction();
  EXPECT_EQ(Values(db), "");
}

// Even with a statement nobody finalized (the engine then keeps the
// connection alive after the close), the open transaction ends at the close:
// the next connection can write at once.
TEST(TransactionNesting, ClosingTheConnectionDropsItsOpenTransaction) {
  InstalledDatabase db;
  db.Exec("CREATE TABLE t(x)");
  BeginTransaction();
  db.Exec("INSERT INTO t VALUES (1)");
  sqlite3_stmt* left = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(DBConnection(), "SELECT x FROM t", -1, &left, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(left), SQLITE_ROW);

  QVDB_Close();
  db.Open();
  EXPECT_EQ(sqlite3_exec(DBConnection(), "BEGIN IMMEDIATE; INSERT INTO t VALUES (2); COMMIT", nullptr, nullptr,
                         nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(DBConnection());
  EXPECT_EQ(Values(db), "2");
  sqlite3_finalize(left);
}

}  // namespace
