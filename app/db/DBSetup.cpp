#include "db/DBSetup.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/QVIniAccess.h"
#include "db/CommonADO.h"
#include "db/DBRecordIO.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess.h"
#include "fs/NativePath.h"


namespace {

void SeedRows() {
  GroupRecord group;
  group.GROUP_ID = "G000000001";
  group.GROUP_NAME = "Default";
  group.COMMENT = "";
  group.ICONINDEX = "0";
  InsertRecord("GROUP", group);
  group.GROUP_ID = "G999999999";
  group.GROUP_NAME = "Instructor";
  InsertRecord("GROUP", group);

  UserRecord user;
  UserRecord::Visit(user, [](const char*, FixedText& f) { f = ""; });
  user.USER_ID = "U999999999";
  user.GROUP_ID = "G999999999";
  user.LOGIN_ID = "999999999";
  user.FIRST_NAME = "Instructor";
  user.ICONINDEX = "0";
  user.GENDAR = "0";
  user.AGE = "0";
  user.HEIGHT_CM = "0";
  user.HEIGHT_FEET = "0";
  user.HEIGHT_INCH = "0";
  user.WEIGHT_KG = "0.0";
  user.WEIGHT_PAUND = "0";
  user.TARGET_CAL = "0";
  user.LAST_PAGE = "0";
  user.TARGET_STEP = "0";
  user.TARGET_ACTMIN = "0";
  user.TARGET_INTAKE = "0";
  user.MODERATE_LOW = "4";
  user.MODERATE_HIGH = "7";
  user.GRAPH_TARGET = "0";
  InsertRecord("USER", user);
}

}  // namespace

bool CreateInstalledDatabase(const std::string& path, const std::string& password, const std::string& schemaSql,
                             std::string& error) {
  const std::string native = platform::NativePath(path);
  std::error_code ec;
  if (std::filesystem::exists(native, ec)) {
    error = "the database exists already: " + native;
    return false;
  }
  if (password.empty()) {
    error = "no database password";
    return false;
  }
  sqlite3* db = nullptr;
  std::string detail;
  if (OpenKeyedDatabase(native, password, true, db, detail) != SQLITE_OK) {
    error = "cannot create the database: " + detail;
    std::filesystem::remove(native, ec);
    return false;
  }
  char* err = nullptr;
  bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, &err) == SQLITE_OK &&
            sqlite3_exec(db, schemaSql.c_str(), nullptr, nullptr, &err) == SQLITE_OK;
  if (ok) {
    // The seed rows go through the layer's own record writer.
    sqlite3* previous = SharedConnectionSlot();
    SharedConnectionSlot() = db;
    try {
      SeedRows();
    } catch (const std::exception& e) {
      error = std::string("cannot add the first rows: ") + e.what();
      ok = false;
    }
    SharedConnectionSlot() = previous;
  }
  if (ok) ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, &err) == SQLITE_OK;
  if (!ok && error.empty()) error = std::string("cannot create the tables: ") + (err ? err : sqlite3_errmsg(db));
  sqlite3_free(err);
  sqlite3_close_v2(db);
  if (!ok) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(native + suffix, ec);
  }
  return ok;
}

bool InstallDefaultDatabase(std::string& error) {
  const std::string native = platform::NativePath(kDefaultDatabasePath);
  std::error_code ec;
  if (std::filesystem::exists(native, ec)) return true;
  if (!EnsureDeploymentPassword()) {
    error = "cannot write the installation's password";
    return false;
  }
  std::ifstream in(kSchemaFileName, std::ios::binary);
  if (!in) {
    error = std::string("cannot read ") + kSchemaFileName;
    return false;
  }
  std::stringstream schema;
  schema << in.rdbuf();
  std::filesystem::create_directories(std::filesystem::path(native).parent_path(), ec);
  return CreateInstalledDatabase(kDefaultDatabasePath, DefaultDatabasePassword(), schema.str(), error);
}
