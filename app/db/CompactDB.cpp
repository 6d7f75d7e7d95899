#include "db/CompactDB.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/CommonADO.h"
#include "db/DBError.h"
#include "db/QVDBAccess.h"
#include "fs/NativePath.h"
#include "fs/PrivateFile.h"
#include "seams/Clock.h"

namespace fs = std::filesystem;

namespace {

CompactFault g_fault;

CompactStep g_step = CompactStep::Checkpoint;

void Reach(CompactStep step) {
  g_step = step;
  if (g_fault) g_fault(step);
}

// What the step was doing, for the message that names a failure.
std::string StepText(CompactStep step, const std::string& db) {
  const auto text = [](const char* key, const std::string& file) { return MessageText(key, {{"file", file}}); };
  switch (step) {
    case CompactStep::Checkpoint: return text("DBCP-C-0002", db);
    case CompactStep::Backup: return text("DBCP-C-0003", CompactBackupName(db));
    case CompactStep::SourceCopy: return text("DBCP-C-0004", CompactSourceName(db));
    case CompactStep::Compact: return text("DBCP-C-0005", CompactWorkName(db));
    case CompactStep::Verify: return text("DBCP-C-0006", CompactWorkName(db));
    case CompactStep::Replace: return text("DBCP-C-0007", db);
    case CompactStep::RemoveSource: return text("DBCP-C-0008", CompactSourceName(db));
  }
  return db;
}

// A failure as the user reads it: what was being done, then the reason; a
// file system error gives its reason and file, not the library's own text.
std::string FailureText(const std::exception& e, const std::string& db) {
  std::string reason = e.what();
  if (const auto* f = dynamic_cast<const fs::filesystem_error*>(&e)) {
    reason = f->code().message();
    if (!f->path1().empty()) reason += " (" + f->path1().string() + ")";
  }
  return MessageText("DBCP-C-0001", {{"step", StepText(g_step, db)}, {"reason", reason}});
}

// A keyed connection, opened as the database layer opens files, that
// closes itself.
class Keyed {
 public:
  Keyed(const std::string& file, const std::string& password, KeyedOpen mode) {
    std::string detail;
    if (OpenKeyedDatabase(file, password, mode, db_, detail) != SQLITE_OK)
      throw std::runtime_error(MessageText("DBCP-C-0009", {{"file", file}, {"detail", detail}}));
  }
  ~Keyed() { sqlite3_close_v2(db_); }
  Keyed(const Keyed&) = delete;
  Keyed& operator=(const Keyed&) = delete;

  void Exec(const std::string& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
    const std::string detail = err ? err : "";
    sqlite3_free(err);
    if (rc != SQLITE_OK) throw std::runtime_error(sql + ": " + (detail.empty() ? sqlite3_errmsg(db_) : detail));
  }
  // The first column of every row, as text, with the texts bound in order.
  std::vector<std::string> Column(const std::string& sql, const std::vector<std::string>& values = {}) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) Fail(sql);
    for (std::size_t i = 0; i < values.size(); ++i)
      sqlite3_bind_text(st, static_cast<int>(i + 1), values[i].c_str(), -1, SQLITE_TRANSIENT);
    std::vector<std::string> out;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(st, 0);
      out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) Fail(sql);
    return out;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
  }
  sqlite3* db_ = nullptr;
};

std::string Quoted(const std::string& name) {
  std::string q = "\"";
  for (char c : name) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

void SyncFile(const std::string& file) {
  if (FILE* f = std::fopen(file.c_str(), "rb+")) {
    fsync(fileno(f));
    std::fclose(f);
  }
}

// The engine's files beside a database file (a copy that goes takes them
// with it).
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

// Folds the write-ahead log into the file and leaves the file in rollback
// mode, so that the file alone holds every row (the next open of the
// database layer turns the log on again).
void FoldLog(const std::string& db, const std::string& password) {
  {
    Keyed k(db, password, KeyedOpen::Existing);
    k.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
    k.Exec("PRAGMA journal_mode=DELETE");
  }
  // Every row is in the file now: what the log left beside it is stale and
  // must not meet the compacted file that takes the database's name.
  fs::remove(db + "-wal");
  fs::remove(db + "-shm");
}

// Copies under a temporary name and renames, so the copy is whole or
// absent; the copy is owner-only from its first byte.
void CopyWhole(const std::string& from, const std::string& to) {
  const std::string part = to + ".part";
  fs::remove(part);
  std::string error;
  if (!platform::CopyToPrivateFile(from, part, error)) throw std::runtime_error(error);
  fs::rename(part, to);
}

void RemoveWithSideFiles(const std::string& file) {
  fs::remove(file);
  for (const char* suffix : kSideSuffixes) fs::remove(file + suffix);
}

// The source copy shares the database's bytes (a second name for the same
// file) where the file system allows it; else it is a full copy.
void MakeSourceCopy(const std::string& db, const std::string& org) {
  std::error_code ec;
  fs::create_hard_link(db, org, ec);
  if (ec) CopyWhole(db, org);
}

void WriteCompacted(const std::string& source, const std::string& target, const std::string& password) {
  RemoveWithSideFiles(target);
  // An attached file takes the flags of the source's connection, which
  // never creates: the target starts as an empty owner-only file (an empty
  // file is a new database, and the engine gives its journal the file's
  // mode). Read-write for the target's sake; no row of the source is
  // written, and the source keeps the rollback journal FoldLog left it in,
  // so no log files are made beside it.
  std::string error;
  if (!platform::CreatePrivateFile(target, error)) throw std::runtime_error(error);
  Keyed k(source, password, KeyedOpen::ExistingNoLog);
  const std::string version = k.Column("PRAGMA user_version").at(0);
  k.Column("ATTACH DATABASE ?1 AS compacted KEY ?2", {target, password});
  k.Exec("SELECT sqlcipher_export('compacted')");
  k.Exec("PRAGMA compacted.user_version = " + std::to_string(std::stoll(version)));
  k.Exec("DETACH DATABASE compacted");
  SyncFile(target);
}

// The compacted file opens with the same password, passes the engine's own
// check and holds as many rows in every table as its source.
void CheckCompacted(const std::string& source, const std::string& target, const std::string& password) {
  Keyed from(source, password, KeyedOpen::ReadOnly);
  Keyed to(target, password, KeyedOpen::ReadOnly);
  if (to.Column("PRAGMA quick_check").at(0) != "ok") throw std::runtime_error(MessageText("DBCP-C-0010"));
  for (const auto& table : from.Column("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")) {
    const std::string count = "SELECT count(*) FROM " + Quoted(table);
    if (from.Column(count) != to.Column(count)) throw std::runtime_error(MessageText("DBCP-C-0011", {{"table", table}}));
  }
}

// After a failure: the database is back under its own name and no half
// made file is left.
void PutBack(const std::string& db, const std::string& org, const std::string& work) {
  std::error_code ec;
  fs::remove(work, ec);
  for (const char* suffix : kSideSuffixes) fs::remove(work + suffix, ec);
  if (!fs::exists(db, ec) && fs::exists(org, ec)) fs::rename(org, db, ec);
}

}  // namespace

void SetCompactFaultForTests(CompactFault fault) { g_fault = std::move(fault); }

std::string CompactBackupName(const std::string& nativePath) { return nativePath + ".bak"; }
std::string CompactSourceName(const std::string& nativePath) { return nativePath + ".org"; }
std::string CompactWorkName(const std::string& nativePath) { return nativePath + ".compact"; }

std::int16_t CompactDB(std::string& path, CompactProgress& progress) {
  if (path.empty()) path = kDefaultDatabasePath;
  const std::string db = platform::NativePath(path);
  if (IsFileExist(path) == kFalse) {
    WriteTraceLog("2", "CompactDB", "DBFile No Exist");
    return -1;
  }
  std::string password = Ini_GetDBPassword();
  if (password.empty()) password = DefaultDatabasePassword();
  const std::string bak = CompactBackupName(db);
  const std::string org = CompactSourceName(db);
  const std::string work = CompactWorkName(db);
  try {
    Reach(CompactStep::Checkpoint);
    FoldLog(db, password);
    progress.CountUp(20);
    Reach(CompactStep::Backup);
    CopyWhole(db, bak);
    progress.CountUp(20);
    Reach(CompactStep::SourceCopy);
    RemoveWithSideFiles(org);
    MakeSourceCopy(db, org);
    progress.CountUp(20);
    platform::SleepMs(100);
    Reach(CompactStep::Compact);
    WriteCompacted(org, work, password);
    Reach(CompactStep::Verify);
    CheckCompacted(org, work, password);
    Reach(CompactStep::Replace);
    fs::rename(work, db);
    Reach(CompactStep::RemoveSource);
    RemoveWithSideFiles(org);
    progress.ToMaximum();
    return 0;
  } catch (const std::exception& e) {
    PutBack(db, org, work);
    const std::string text = FailureText(e, platform::ShownPath(db));
    WriteTraceLog("2", "CompactDB", text);
    ReportDbFailureText(text);
    return -1;
  }
}
