#include "db/DaySchema.h"

#include <sqlite3.h>

#include <string_view>

#include "db/DayColumns.h"

namespace {

// The latest stored row on or before a day (QVDB_GetDayMeasurementReceiveId
// with the latest first) walks a user's rows from the newest download and
// its highest slot, read as a number, and stops at the first row on or
// before the day: for the last measured day that is the first row, however
// many years the user has.
constexpr const char* kDayIndexes =
    "CREATE INDEX IF NOT EXISTS [IX_DAY_USER_RECEIVE_SEQ] ON [DAY_MEASUREMENT] "
    "([USER_ID], [RECEIVE_ID], CAST([SEQ_NUM] AS INTEGER), [MEASUREMENT_DAY]);";

// "\n  [A] TEXT COLLATE ORDINARY,\n  [B] TEXT COLLATE ORDINARY\n"
template <std::size_t N>
std::string ColumnDefinitions(const char* const (&names)[N]) {
  std::string out;
  for (std::size_t i = 0; i < N; ++i) {
    out += "\n  [";
    out += names[i];
    out += i + 1 < N ? "] TEXT COLLATE ORDINARY," : "] TEXT COLLATE ORDINARY\n";
  }
  return out;
}

void Replace(std::string& text, std::string_view marker, const std::string& by) {
  const auto at = text.find(marker);
  if (at != std::string::npos) text.replace(at, marker.size(), by);
}

}  // namespace

std::string WithDayColumns(std::string schemaSql) {
  Replace(schemaSql, "@DAY_MEASUREMENT@", ColumnDefinitions(daycol::kDayMeasurement));
  Replace(schemaSql, "@TIME_MEASUREMENT_BLOCK@", ColumnDefinitions(daycol::kTimeMeasurementBlock));
  return schemaSql;
}

std::string WithDayIndexes(std::string schemaSql) {
  Replace(schemaSql, "@DAY_INDEXES@", kDayIndexes);
  return schemaSql;
}

int AddDayIndexes(sqlite3* connection, std::string& detail) {
  char* err = nullptr;
  const int rc = sqlite3_exec(connection, kDayIndexes, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) detail = err ? err : sqlite3_errstr(rc);
  sqlite3_free(err);
  return rc;
}
