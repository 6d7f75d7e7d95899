#include "db/DaySchema.h"

#include <string_view>

#include "db/DayColumns.h"

namespace {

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
