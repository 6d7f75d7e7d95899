#pragma once
// The unit system of a stored day (its SELECT_UNIT column) and the rule
// that goes with it: a metric row carries no imperial profile. The day
// readers and every consumer of a day's profile decide it here.
#include <optional>
#include <string>
#include <string_view>

#include "core/TextTrim.h"

enum class DayUnit { Metric, Imperial };

// The unit a stored SELECT_UNIT text names: "0" metric, "1" imperial. Any
// other text (blank, a damaged row) names none; each reader says which unit
// it takes then.
constexpr std::optional<DayUnit> StoredDayUnit(std::string_view selectUnit) {
  if (selectUnit == "0") return DayUnit::Metric;
  if (selectUnit == "1") return DayUnit::Imperial;
  return std::nullopt;
}

// The unit of the day readers and the report header: exactly "0" is metric,
// any other text imperial.
constexpr DayUnit DayUnitOf(std::string_view selectUnit) {
  return StoredDayUnit(selectUnit).value_or(DayUnit::Imperial);
}

// The unit of a SELECT_UNIT read as a number (the chart's unit lookup): 0 is
// metric, any other number imperial.
constexpr DayUnit UnitOfSelectUnitNumber(long long number) { return number == 0 ? DayUnit::Metric : DayUnit::Imperial; }

// The unit of the device's unit flag: 1 is imperial, anything else metric.
constexpr DayUnit UnitOfDeviceFlag(long long flag) { return flag == 1 ? DayUnit::Imperial : DayUnit::Metric; }

// The SELECT_UNIT text stored for a unit.
constexpr const char* SelectUnitText(DayUnit unit) { return unit == DayUnit::Metric ? "0" : "1"; }

// The value of the day's unit: `metric` for a metric day, else `imperial`.
template <class T>
T ByUnit(DayUnit unit, T metric, T imperial) {
  return unit == DayUnit::Metric ? metric : imperial;
}

// A height in feet and inches as people read it: 5' 7" (feet with an
// apostrophe, inches with a double quote).
inline std::string FeetAndInchesText(const std::string& feet, const std::string& inch) {
  return feet + "' " + inch + "\"";
}

// A day read from a row: a metric row's feet, inches and pounds read as
// empty, whatever the row holds.
template <class Day>
void DropImperialOfMetric(DayUnit unit, Day& day) {
  if (unit != DayUnit::Metric) return;
  day.HEIGHT_FEET.clear();
  day.HEIGHT_INCH.clear();
  day.WEIGHT_PAUND.clear();
}

// The unit of a day's profile as the readers left it: imperial when it has
// a height in feet.
template <class Day>
DayUnit ProfileUnit(const Day& day) {
  return TrimBlanks(day.HEIGHT_FEET).empty() ? DayUnit::Metric : DayUnit::Imperial;
}

// The unit of a day read from a CSV file: imperial when the file gave its
// weight in pounds.
template <class Day>
DayUnit ImportedDayUnit(const Day& day) {
  return day.WEIGHT_PAUND.empty() ? DayUnit::Metric : DayUnit::Imperial;
}
