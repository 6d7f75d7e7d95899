#pragma once
// An installed tree with its database, opened the way the program opens it
// (QVDB_Open with the configured defaults). Header-only so that the tests of
// every folder can use it.
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "TempTree.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "db/CommonADO.h"
#include "db/DBSetup.h"
#include "db/QVDBAccess.h"

namespace vt::test {

class InstalledDatabase {
 public:
  explicit InstalledDatabase(bool open = true) {
    Ini_InitConfigPath();  // as the program does first: settings and log of this tree
    std::string error;
    if (!InstallDefaultDatabase(error)) throw std::runtime_error("database set-up failed: " + error);
    if (open) Open();
  }
  ~InstalledDatabase() {
    QVDB_Close();
    SetConfigPath("");
  }

  void Open() {
    std::string path, password;
    if (QVDB_Open(path, password) != 0) throw std::runtime_error("QVDB_Open failed");
  }
  TempTree& Tree() { return tree_; }
  std::filesystem::path File() const { return tree_.Root() / "data" / "mdb" / "ZOLT.mdb"; }

  // Runs SQL on the open connection (fixtures only).
  void Exec(const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(DBConnection(), sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
      std::string text = err ? err : "?";
      sqlite3_free(err);
      throw std::runtime_error("fixture SQL failed: " + text);
    }
  }
  // The single text value of a query ("" for Null or no row).
  std::string Scalar(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(DBConnection(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("fixture SQL failed: ") + sqlite3_errmsg(DBConnection()));
    std::string out;
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
      out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return out;
  }

 private:
  TempTree tree_;  // first: the current folder is its app/ while it lives
};

}  // namespace vt::test
