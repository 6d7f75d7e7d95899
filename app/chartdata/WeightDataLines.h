#pragma once
// The lines of the weight data file (".sim" beside the chart interface file):
// the saved plan, then one point a week on the weekday of the user's latest
// measurement and a last point on the day before the range's last day.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/CalendarDate.h"
#include "chartdata/ChartPlanWeight.h"
#include "db/ChartDayRecord.h"
#include "plan/SimulationData.h"

// Monday-first weekday of the user's last measured day ("yyyymmdd"), or
// Saturday (6) for a user never measured.
std::int16_t WeightPointWeekday(const std::string& lastMeasuredYmd);

void WriteWeightDataLines(std::ostream& out, const SimulationData& plan, std::int16_t pointWeekday, CalendarDate start,
                          CalendarDate end, const std::vector<ChartDayRecord>& days);
