#include "db/DBSetup.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/QVIniAccess.h"
#include "db/CommonADO.h"
#include "db/DBRecordIO.h"
#include "db/DBStatement.h"
#include "db/DaySchema.h"
#include "db/QVDBAccess.h"
#include "fs/NativePath.h"


namespace {

// Needs the new database in the shared connection slot, because InsertRecord names no connection.
// Fields are stored padded to their widths: AGE "0" goes in as "0" and two blanks.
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
  // Ties the user to the Instructor group inserted above; the two ids have to stay equal.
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

namespace fs = std::filesystem;

// What SQLite appends to the database's name for the write-ahead log, its shared-memory index and
// the rollback journal.
constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

// Only the owner may read the database: folder 0700, file and side files
// 0600 (the engine gives side files it creates later the file's mode).
void KeepPrivate(const std::string& native) {
  std::error_code ec;
  ::chmod(fs::path(native).parent_path().c_str(), 0700);
  ::chmod(native.c_str(), 0600);
  for (const char* suffix : kSideFileSuffixes) {
    const std::string side = native + suffix;
    if (fs::exists(side, ec)) ::chmod(side.c_str(), 0600);
  }
}

// Opens the installed database read-only with the installation's key; on
// failure nullptr and `error` naming the file and what to do.
sqlite3* OpenInstalledReadOnly(const std::string& native, std::string& error) {
  const std::string shown = platform::ShownPath(native);
  const std::string keyFile = platform::ShownPath(DeploymentSettingsPath());
  const std::string key = DefaultDatabasePassword();
  if (key.empty()) {
    error = shown + ": " + MissingKeyText() + "; nothing was changed.";
    return nullptr;
  }
  sqlite3* db = nullptr;
  std::string detail;
  if (OpenKeyedDatabase(native, key, KeyedOpen::ReadOnly, db, detail) != SQLITE_OK) {
    error = shown + ": cannot be opened with the key in " + keyFile + ": " + detail +
            ". The file was left as it is: restore it from a backup, or move it away to start a new database.";
    return nullptr;
  }
  return db;
}

// The result lines of a check pragma ("ok" alone when sound).
std::vector<std::string> CheckLines(sqlite3* db, const char* pragma) {
  std::vector<std::string> lines;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, pragma, -1, &st, nullptr) != SQLITE_OK) return {sqlite3_errmsg(db)};
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(st, 0);
    lines.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  // A check that breaks off adds its error, so even "ok" followed by that error makes two lines
  // and fails IsOk.
  if (rc != SQLITE_DONE) lines.emplace_back(sqlite3_errmsg(db));
  sqlite3_finalize(st);
  return lines;
}

bool IsOk(const std::vector<std::string>& lines) { return lines.size() == 1 && lines[0] == "ok"; }

// An existing database is checked, never changed.
bool CheckExistingDatabase(const std::string& native, std::string& error) {
  const std::string shown = platform::ShownPath(native);
  sqlite3* db = OpenInstalledReadOnly(native, error);
  if (!db) return false;
  sqlite3_stmt* st = nullptr;
  // Stays 0 when the query fails, which is refused like missing tables; a file with only GROUP and
  // USER gives 2 and is refused too.
  int tables = 0;
  if (sqlite3_prepare_v2(db,
                         "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                         "('GROUP', 'USER', 'DAY_MEASUREMENT')",
                         -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    tables = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  // The 5 caps the problems listed, since only the first is shown. The lines are copies, so they
  // outlive the connection closed next.
  const std::vector<std::string> check = tables == 3 ? CheckLines(db, "PRAGMA quick_check(5)") : std::vector<std::string>{};
  sqlite3_close_v2(db);
  if (tables != 3) {
    error = shown + ": not a database of this program (its tables are missing). The file was left as it is: "
                     "move it away to start a new database.";
    return false;
  }
  if (!IsOk(check)) {
    error = shown + ": the database is damaged (" + check.front() +
            "). The file was left as it is: restore it from a backup; \"dbsetup --check\" lists what is wrong.";
    return false;
  }
  return true;
}

}  // namespace

bool CreateInstalledDatabase(const std::string& path, const std::string& password, const std::string& schemaSql,
                             std::string& error) {
  const std::string native = platform::NativePath(path);
  const std::string shown = platform::ShownPath(native);
  std::error_code ec;
  // The second test catches a link whose target is missing, for which exists says false.
  if (fs::exists(native, ec) || fs::is_symlink(native, ec)) {
    error = shown + ": the database exists already";
    return false;
  }
  if (password.empty()) {
    error = shown + ": no database key to create it with";
    return false;
  }
  // The file is made owner-only before anything is written into it.
  const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  // O_EXCL also refuses a file or link that appeared since the check above. Nothing is removed
  // here, as this call did not make what is at the path; later failures delete the file.
  if (fd < 0) {
    error = shown + ": cannot create the database: " + std::strerror(errno);
    return false;
  }
  ::close(fd);
  sqlite3* db = nullptr;
  std::string detail;
  if (OpenKeyedDatabase(native, password, KeyedOpen::Create, db, detail) != SQLITE_OK) {
    error = shown + ": cannot create the database: " + detail;
    fs::remove(native, ec);
    return false;
  }
  char* err = nullptr;
  // Schema and first rows share one transaction, so the schema text must hold no BEGIN or COMMIT
  // of its own.
  bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, &err) == SQLITE_OK &&
            sqlite3_exec(db, WithDayIndexes(WithDayColumns(schemaSql)).c_str(), nullptr, nullptr, &err) == SQLITE_OK;
  if (ok) {
    // The seed rows go through the layer's own record writer.
    sqlite3* previous = SharedConnectionSlot();
    // Lends the new connection to the record writer. Exceptions are caught below so that the
    // previous connection is put back after a failure too.
    SharedConnectionSlot() = db;
    try {
      SeedRows();
    } catch (const std::exception& e) {
      error = shown + ": cannot add the first rows: " + e.what();
      ok = false;
    }
    SharedConnectionSlot() = previous;
    // The finished insert statements wait in the statement cache. They are finalized here because
    // sqlite3_close_v2 would otherwise keep the connection alive behind them.
    DropCachedStatements(db);
  }
  if (ok) ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, &err) == SQLITE_OK;
  // Keeps the text of a failed seeding. The engine's message belongs to the connection, so it is
  // read before the close.
  if (!ok && error.empty()) error = shown + ": cannot create the tables: " + (err ? err : sqlite3_errmsg(db));
  sqlite3_free(err);
  // Closing rolls back a transaction left open by a failure, so no ROLLBACK is needed before the
  // files are removed.
  sqlite3_close_v2(db);
  if (!ok) {
    fs::remove(native, ec);
    for (const char* suffix : kSideFileSuffixes) fs::remove(native + suffix, ec);
  }
  return ok;
}

bool InstallDefaultDatabase(std::string& error) {
  const std::string native = platform::NativePath(kDefaultDatabasePath);
  std::error_code ec;
  if (fs::exists(native, ec) || fs::is_symlink(native, ec)) {
    KeepPrivate(native);
    return CheckExistingDatabase(native, error);
  }
  // No database yet: a key file the user still has is used, never replaced.
  const std::string keyFile = platform::ShownPath(DeploymentSettingsPath());
  if (!EnsureDeploymentPassword()) {
    // A key file that exists lacks a key; one that does not could not be written.
    error = fs::exists(keyFile, ec)
                ? keyFile + ": holds no database key ([DEPLOY] DB_PASSWORD). Restore it from a backup, or move it "
                            "away to have a new key drawn."
                : keyFile + ": cannot write the installation's database key there.";
    return false;
  }
  // The name is relative, so the working folder must be the one holding the schema. Reading it
  // before the folder is made means a missing schema creates no database folder.
  std::ifstream in(kSchemaFileName, std::ios::binary);
  if (!in) {
    error = fs::absolute(kSchemaFileName, ec).string() + ": cannot read the database schema";
    return false;
  }
  std::stringstream schema;
  schema << in.rdbuf();
  fs::create_directories(fs::path(native).parent_path(), ec);
  ::chmod(fs::path(native).parent_path().c_str(), 0700);
  if (!CreateInstalledDatabase(kDefaultDatabasePath, DefaultDatabasePassword(), schema.str(), error)) return false;
  KeepPrivate(native);
  return true;
}

bool CheckInstalledDatabase(std::string& report) {
  const std::string native = platform::NativePath(kDefaultDatabasePath);
  std::error_code ec;
  if (!fs::exists(native, ec)) {
    report = platform::ShownPath(native) + ": there is no database";
    return false;
  }
  sqlite3* db = OpenInstalledReadOnly(native, report);
  if (!db) return false;
  const std::vector<std::string> lines = CheckLines(db, "PRAGMA integrity_check");
  sqlite3_close_v2(db);
  report = platform::ShownPath(native) + ":";
  // A sound database also gets its line: the path, a colon, then "ok" below it.
  for (const auto& line : lines) report += "\n" + line;
  return IsOk(lines);
}
