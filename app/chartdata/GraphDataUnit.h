#pragma once
// All days of a chart in one unit system: that of the user's latest
// measurement.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/VbTypes.h"
#include "db/ChartDayRecord.h"
#include "db/DayUnit.h"

// The SELECT_UNIT of the user's latest stored row (mode 1), or of the end
// date's row when it lies within the measured days (other modes): 0 metric,
// non-zero pounds and miles, -1 on failure (traced).
std::int16_t GetUnitFlag(std::int16_t mode, const std::string& userId, const std::string& endDate);
// Switches the display height, weight and distance of every record to one
// unit system, whatever the record's own.
void ConvertGraphDataUnit(DayUnit unit, std::vector<ChartDayRecord>& records);
// The same for a unit flag: 0 metric, anything else pounds, feet and miles.
void ConvertGraphDataUnit(std::int16_t unitFlag, std::vector<ChartDayRecord>& records);
// Switches the records to the unit of GetUnitFlag and gives that unit; none
// when the lookup failed (the records then stay as they were).
std::optional<DayUnit> SetGraphDataUnitOf(std::int16_t mode, const std::string& userId,
                                          std::vector<ChartDayRecord>& days, const std::string& endDate);
// SetGraphDataUnitOf as a flag: False when the lookup failed.
Flag SetGraphDataUnit(std::int16_t mode, const std::string& userId, std::vector<ChartDayRecord>& days,
                      const std::string& endDate);
