// The database the set-up creates: its tables, columns and indexes exactly
// as installed databases hold them, whatever builds the schema text.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QByteArray>

#include <sqlite3.h>

#include "core/QVIniAccess.h"
#include "testsupport/db/TestDatabase.h"
#include "testsupport/db/UserFixtures.h"

namespace {

// Every entry of the catalogue, in the order it was created.
constexpr const char* kCatalogue =
    "SELECT group_concat(type || '|' || name || '|' || tbl_name || '|' || sql, char(10)) FROM "
    "(SELECT * FROM sqlite_master ORDER BY rowid)";

}  // namespace

TEST(CreatedSchema, CatalogueIsTheInstalledDatabasesOne) {
  vt::test::InstalledDatabase db;
  const std::string catalogue = db.Scalar(kCatalogue);
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray::fromStdString(catalogue), QCryptographicHash::Sha256).toHex();
  // The digest of the catalogue every installed database has: a change here
  // makes new databases differ from the ones users already hold (which get
  // what the program adds at open, DatabaseWithoutTheDayIndexesGetsThemWhenOpened).
  EXPECT_EQ(digest.toStdString(), "75f553a24983a4ff39d2238e729d219f98b11d47aa25ad551b01bf9312136b8a") << catalogue;
}

// A database made before the day indexes: the set-up's check and its
// integrity check accept it as it is and change nothing; the program's open
// adds the indexes, after which its catalogue is a new database's and its
// rows are the ones it held. Both checks accept it with the indexes too.
TEST(CreatedSchema, DatabaseWithoutTheDayIndexesGetsThemWhenOpened) {
  vt::test::InstalledDatabase db;
  const std::string created = db.Scalar(kCatalogue);
  vt::test::AddDay(db, "R000000001", "1", "U000000001", "20180312");
  vt::test::AddDay(db, "R000000002", "1", "U000000001", "20180313");
  db.Exec("DROP INDEX [IX_DAY_USER_RECEIVE_SEQ]");
  const std::string older = db.Scalar(kCatalogue);
  ASSERT_NE(older, created);
  QVDB_Close();

  std::string report;
  EXPECT_TRUE(InstallDefaultDatabase(report)) << report;
  EXPECT_TRUE(CheckInstalledDatabase(report)) << report;
  sqlite3* raw = nullptr;
  ASSERT_EQ(OpenKeyedDatabase(db.File().string(), DefaultDatabasePassword(), KeyedOpen::ReadOnly, raw, report),
            SQLITE_OK)
      << report;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(raw, kCatalogue, -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), older);  // the set-up changed nothing
  sqlite3_finalize(st);
  sqlite3_close_v2(raw);

  db.Open();
  EXPECT_EQ(db.Scalar(kCatalogue), created);
  EXPECT_EQ(db.Scalar("SELECT group_concat([RECEIVE_ID] || [MEASUREMENT_DAY]) FROM [DAY_MEASUREMENT]"),
            "R00000000120180312,R00000000220180313");
  QVDB_Close();
  EXPECT_TRUE(InstallDefaultDatabase(report)) << report;
  EXPECT_TRUE(CheckInstalledDatabase(report)) << report;
}
