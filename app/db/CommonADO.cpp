#include "db/CommonADO.h"

#include <sqlite3.h>

#include <QString>
#include <cstring>
#include <filesystem>

#include "core/FailureReporter.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "db/DBError.h"
#include "db/DBStatement.h"
#include "db/DaySchema.h"
#include "fs/NativePath.h"

namespace {

sqlite3* g_connection = nullptr;
std::string g_lastErrText;
std::string g_lastErrNo;

// Length of a text without its trailing blanks.
int RightTrimmed(const char* p, int n) {
  while (n > 0 && p[n - 1] == ' ') --n;
  return n;
}

bool IsAscii(const char* p, int n) {
  for (int i = 0; i < n; ++i)
    if (static_cast<unsigned char>(p[i]) >= 0x80) return false;
  return true;
}

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

int CompareOrdinary(void*, int n1, const void* v1, int n2, const void* v2) {
  const auto* a = static_cast<const char*>(v1);
  const auto* b = static_cast<const char*>(v2);
  n1 = RightTrimmed(a, n1);
  n2 = RightTrimmed(b, n2);
  if (IsAscii(a, n1) && IsAscii(b, n2)) {
    const int n = n1 < n2 ? n1 : n2;
    for (int i = 0; i < n; ++i) {
      int ca = static_cast<unsigned char>(a[i]);
      int cb = static_cast<unsigned char>(b[i]);
      if (ca >= 'a' && ca <= 'z') ca -= 32;
      if (cb >= 'a' && cb <= 'z') cb -= 32;
      if (ca != cb) return ca - cb;
    }
    return n1 - n2;
  }
  // Letters beyond ASCII (accented, full-width) fold their case too.
  const QString qa = QString::fromUtf8(a, n1);
  const QString qb = QString::fromUtf8(b, n2);
  return Sign(QString::compare(qa, qb, Qt::CaseInsensitive));
}

int CompareExact(void*, int n1, const void* v1, int n2, const void* v2) {
  const auto* a = static_cast<const char*>(v1);
  const auto* b = static_cast<const char*>(v2);
  n1 = RightTrimmed(a, n1);
  n2 = RightTrimmed(b, n2);
  const int n = n1 < n2 ? n1 : n2;
  const int c = n > 0 ? std::memcmp(a, b, static_cast<std::size_t>(n)) : 0;
  return c != 0 ? c : n1 - n2;
}

void Exec(const char* sql) {
  if (!g_connection) throw DbFailure(dberr::kNotOpen, "no connection");
  char* err = nullptr;
  const int rc = sqlite3_exec(g_connection, sql, nullptr, nullptr, &err);
  std::string detail = err ? err : "";
  sqlite3_free(err);
  if (rc != SQLITE_OK) throw DbFailure(sqlite3_extended_errcode(g_connection), detail);
}

}  // namespace

sqlite3* DBConnection() { return g_connection; }
sqlite3*& SharedConnectionSlot() { return g_connection; }

void InitConnectionPool() {}

void RegisterCollations(sqlite3* connection) {
  sqlite3_create_collation(connection, kOrdinaryCollation, SQLITE_UTF8, nullptr, CompareOrdinary);
  sqlite3_create_collation(connection, kExactCollation, SQLITE_UTF8, nullptr, CompareExact);
}

int OpenKeyedDatabase(const std::string& nativePath, const std::string& password, KeyedOpen mode,
                      sqlite3*& connection, std::string& detail) {
  connection = nullptr;
  if (password.empty()) {
    // Without a key the engine would read the file as a plain one.
    detail = MessageText("DBCN-C-0005");
    return SQLITE_AUTH;
  }
  std::error_code ec;
  if (mode != KeyedOpen::Create && std::filesystem::is_regular_file(nativePath, ec) &&
      std::filesystem::file_size(nativePath, ec) == 0 && !ec) {
    // The engine takes an empty file for a new database and would start
    // writing one into it.
    detail = MessageText("DBCN-C-0004");
    return SQLITE_NOTADB;
  }
  sqlite3* db = nullptr;
  const int flags = mode == KeyedOpen::ReadOnly  ? SQLITE_OPEN_READONLY
                    : mode == KeyedOpen::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                : SQLITE_OPEN_READWRITE;
  int rc = sqlite3_open_v2(nativePath.c_str(), &db, flags, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_key(db, password.data(), static_cast<int>(password.size()));
  if (rc == SQLITE_OK) {
    RegisterCollations(db);
    // The key is only checked when the first page is read: probe it now, so
    // a wrong password fails here and not inside some later operation.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  }
  if (rc == SQLITE_OK && (mode == KeyedOpen::ReadOnly || mode == KeyedOpen::ExistingNoLog)) {
    connection = db;
    return SQLITE_OK;
  }
  if (rc == SQLITE_OK) {
    // Each download stores its days row by row; write-ahead logging keeps
    // those small commits cheap without changing what is stored.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=OFF", nullptr,
                 nullptr, nullptr);
    connection = db;
    return SQLITE_OK;
  }
  detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  if (rc == SQLITE_NOTADB) detail = MessageText("DBCN-C-0003", {{"detail", detail}});
  const int code = db ? sqlite3_extended_errcode(db) : rc;
  sqlite3_close_v2(db);
  return code == SQLITE_OK ? rc : code;
}

std::int16_t ConnectDB(sqlite3*& connection, const std::string& path, const std::string& password) {
  std::string detail;
  sqlite3* db = nullptr;
  const std::string native = platform::NativePath(path);
  const int rc = OpenKeyedDatabase(native, password, KeyedOpen::Existing, db, detail);
  if (rc != SQLITE_OK) {
    // Without a key the key file is what is wrong, not the database.
    if (password.empty()) detail = MissingKeyText();
    // The box names the file and what failed, never the password.
    GetFailureReporter().Text("ConnectDB : " + platform::ShownPath(native) + ": " + detail);
    connection = nullptr;
    return 1;
  }
  // A database made before the day indexes gets them now. Without them
  // (a file the program may not write) every read still answers, slower.
  if (AddDayIndexes(db, detail) != SQLITE_OK)
    WriteTraceLog("1", "ConnectDB", "day indexes not added: " + detail);
  connection = db;
  return 0;
}

std::int16_t DisconnectDB(sqlite3*& connection) {
  // Kept statements would hold the connection open after the close.
  DropCachedStatements(connection);
  // A transaction still open (a download the program ends in) is dropped
  // now, not whenever a statement nobody finalized lets the connection go:
  // the compaction that may follow needs the database free.
  if (connection && !sqlite3_get_autocommit(connection))
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
  if (connection) sqlite3_close_v2(connection);
  connection = nullptr;
  return 0;
}

std::string MissingKeyText() {
  const std::string keyFile = platform::ShownPath(platform::NativePath(DeploymentSettingsPath()));
  std::error_code ec;
  return MessageText(std::filesystem::exists(keyFile, ec) ? "DBCN-C-0002" : "DBCN-C-0001", {{"file", keyFile}});
}

void ShowErrMsg(const std::string& text) { ReportDbFailureText(text); }

void KeepLastErrText(const std::string& text) { g_lastErrText = text; }

void SetErrNo(const std::string& number) { g_lastErrNo = number; }
std::string GetLastErrText() { return g_lastErrText; }
std::string GetLastErrNo() { return g_lastErrNo; }

void BeginTransaction() { Exec("BEGIN IMMEDIATE"); }
void CommitTransaction() { Exec("COMMIT"); }
void RollbackTransaction() { Exec("ROLLBACK"); }
bool TransactionOpen() { return g_connection && !sqlite3_get_autocommit(g_connection); }
void BeginSavepoint(const char* name) { Exec(("SAVEPOINT " + std::string(name)).c_str()); }
void ReleaseSavepoint(const char* name) { Exec(("RELEASE " + std::string(name)).c_str()); }
void RollbackToSavepoint(const char* name) { Exec(("ROLLBACK TO " + std::string(name)).c_str()); }
