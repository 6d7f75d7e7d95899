/*
 * Checks at start-up that the configured database opens and that its USER table answers a query,
 * closing the connection again after either answer of that probe.
 */
#include "db/DBCheck.h"

#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess.h"

const char* const kDamagedDatabaseText = "データベースが破損している可能性がありますので、起動を終了します。";

namespace {
std::string DamagedDatabaseText() { return MessageBoxTextOr("DBCK-C-0001", kDamagedDatabaseText); }
}  // namespace

Flag CheckUserTable() {
  try {
    DbStatement probe("SELECT * FROM [USER]");
    // The step's result is ignored, so an empty table counts as readable; only an exception gives
    // kFalse.
    probe.Step();
    return kTrue;
  } catch (...) {
    return kFalse;
  }
}

Flag CheckDB(std::string& message) {
  message.clear();
  try {
    std::string path = Ini_GetDBName();
    std::string password = Ini_GetDBPassword();
    if (QVDB_Open(path, password) != 0) return kFalse;
    if (CheckUserTable() == kTrue) {
      QVDB_Close();
      return kTrue;
    }
    message = DamagedDatabaseText();
    QVDB_Close();
    return kFalse;
  } catch (...) {
    message = DamagedDatabaseText();
    return kFalse;
  }
}
