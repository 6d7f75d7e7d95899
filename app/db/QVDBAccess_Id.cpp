#include "db/CommonADO.h"
#include "db/DBError.h"
#include "db/DBStatement.h"
#include "db/DBUtil.h"
#include "db/QVDBAccess.h"

std::string GetId(const std::string& key) {
  return RunDbOperation("GetId", std::string(), [&]() -> std::string {
    if (!DBConnection()) throw DbFailure(dberr::kNotOpen, "no connection");
    DbStatement table("SELECT [KEY], [CRNTNO] FROM [ID_TABLE]");  // the table must open
    IdRecord record;
    record.KEY = key;
    if (!NextIdCounter(record).Ok()) return {};
    return record.CRNTNO.Str();
  });
}

// A failed draw gives no identifier at all: a bare "U" or "R" would be
// stored as a key by callers that do not look.
std::string GetNewUserId() {
  const std::string n = GetId("02");
  return n.empty() ? std::string() : "U" + n;
}

std::string GetNewReceiveId() {
  const std::string n = GetId("03");
  return n.empty() ? std::string() : "R" + n;
}
