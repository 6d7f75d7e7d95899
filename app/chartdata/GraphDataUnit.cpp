/*
 * Finds the unit of one measured day of the user and rewrites the display values of all chart days
 * in it. The lookup goes from the measured date range to a day, from the day to its download and
 * slot, and from there to the stored row. A failed step is traced and gives -1, which leaves the
 * records untouched.
 */
#include "chartdata/GraphDataUnit.h"

#include "chartdata/ChartNumber.h"
#include "core/CalendarDate.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/QVDBAccess.h"

namespace {

std::int16_t Failed(const char* what) {
  WriteTraceLog("2", "GetUnitFlag", what);
  return -1;
}

}  // namespace

std::int16_t GetUnitFlag(std::int16_t mode, const std::string& userId, const std::string& endDate) {
  std::string first, last;
  if (GetDataRange(userId, first, last, kFalse) == kFalse || first.empty() || last.empty()) {
    return Failed("GetDataRange Error");
  }
  std::string day = last;
  if (mode != 1) {
    if (endDate.empty()) return Failed("GraphEndDate Error");
    const std::string end = CalendarDate::Parse(endDate).ToYmd();
    // Both sides are "yyyymmdd", so comparing texts compares dates. An end date outside the
    // measured days falls back to the last measured day.
    if (end >= first && end <= last) day = end;
  }
  std::string receiveId, seqNum;
  if (QVDB_GetDayMeasurementReceiveId(userId, day, receiveId, seqNum, kTrue) == kFalse) {
    return Failed("QVDB_GetDayMeasurementReceiveId Error");
  }
  DayRecord row;
  // A slot text that is not a number raises an exception here instead of returning -1.
  const auto seq = static_cast<std::int16_t>(chartnum::ToWholeNumber(chartnum::ParseNumberText(seqNum)));
  if (QVDB_GetDayMeasurement(receiveId, seq, row) == kFalse) return Failed("QVDB_GetDayMeasurement Error");
  return static_cast<std::int16_t>(chartnum::ToWholeNumber(chartnum::ParseNumberText(row.SELECT_UNIT.Trimmed())));
}

std::optional<DayUnit> SetGraphDataUnitOf(std::int16_t mode, const std::string& userId,
                                          std::vector<ChartDayRecord>& days, const std::string& endDate) {
  // A negative number is the lookup's failure (or a stored unit below 0).
  const std::int16_t flag = GetUnitFlag(mode, userId, endDate);
  if (flag < 0) {
    WriteTraceLog("2", "SetGraphDataUnit", "CheckGraphUnitFlag Error");
    return std::nullopt;
  }
  const DayUnit unit = UnitOfSelectUnitNumber(flag);
  // Runs only after the lookup succeeded, so the records are never left half converted by a failed
  // one.
  ConvertGraphDataUnit(unit, days);
  return unit;
}

Flag SetGraphDataUnit(std::int16_t mode, const std::string& userId, std::vector<ChartDayRecord>& days,
                      const std::string& endDate) {
  return ToFlag(SetGraphDataUnitOf(mode, userId, days, endDate).has_value());
}

void ConvertGraphDataUnit(std::int16_t unitFlag, std::vector<ChartDayRecord>& records) {
  ConvertGraphDataUnit(UnitOfSelectUnitNumber(unitFlag), records);
}

void ConvertGraphDataUnit(DayUnit unit, std::vector<ChartDayRecord>& records) {
  for (auto& r : records) {
    // Both units are already stored in each record; this only picks one, so repeated switching
    // adds no rounding error.
    r.DisplayHeight = ByUnit(unit, r.HEIGHT_CM, FeetAndInchesText(r.HEIGHT_FEET, r.HEIGHT_INCH));
    r.DisplayWeight = ByUnit(unit, r.WEIGHT_KG, r.WEIGHT_PAUND);
    r.DisplayDistance = ByUnit(unit, r.DISTANCE_KM, r.DISTANCE_MILE);
  }
}
