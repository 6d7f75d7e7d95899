#include <sqlite3.h>

#include "core/QVIniAccess.h"
#include "db/CommonADO.h"
#include "db/QVDBAccess.h"

std::int16_t QVDB_Open(std::string& path, std::string& password) {
  if (path.empty()) path = kDefaultDatabasePath;
  if (password.empty()) password = DefaultDatabasePassword();
  InitConnectionPool();
  // A second open replaces the connection; the previous one is released.
  DisconnectDB(SharedConnectionSlot());
  return ConnectDB(SharedConnectionSlot(), path, password);
}

std::int16_t QVDB_Close() { return DisconnectDB(SharedConnectionSlot()); }
