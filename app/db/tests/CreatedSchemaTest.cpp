// The database the set-up creates: its tables, columns and indexes exactly
// as installed databases hold them, whatever builds the schema text.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QByteArray>

#include "testsupport/db/TestDatabase.h"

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
  // makes new databases differ from the ones users already hold.
  EXPECT_EQ(digest.toStdString(), "b8747c8df70db50024800791154a7f6f6b43a5e85565e0946d5a78592a9274d1") << catalogue;
}
