/*
 * Thins a day-by-day range into weekly weight points below two leading lines. The records must run
 * in date order from the start day, since a record's index gives its date.
 */
#include "chartdata/WeightDataLines.h"

#include <stdexcept>

std::int16_t WeightPointWeekday(const std::string& lastMeasuredYmd) {
  if (lastMeasuredYmd.empty()) return 6;
  std::int16_t first = 0, last = 0;
  GetSpanWeekdays(CalendarDate::Parse(lastMeasuredYmd), first, last);
  return ToMondayWeekday(last);
}

void WriteWeightDataLines(std::ostream& out, const SimulationData& plan, std::int16_t pointWeekday, CalendarDate start,
                          CalendarDate end, const std::vector<ChartDayRecord>& days) {
  out << "900\r\n";
  // Without a saved plan the points carry no plan weight.
  const ChartPlanWeight planWeight(plan);
  out << plan.DietStart << ',' << plan.StartWeight << ',' << plan.DietEnd << ',' << plan.TargetWeight << "\r\n";
  // From 1 to 31 July this is 29, the index of 30 July; with start equal to end it is -1 and no
  // point is written.
  const std::int32_t secondToLast = end - start - 1;  // index; the last day never gets a point
  if (static_cast<std::int32_t>(days.size()) <= secondToLast) {
    throw std::out_of_range("day records do not cover the range");
  }
  std::string measured;
  for (std::int32_t i = 0; i <= secondToLast; ++i) {
    const ChartDayRecord& r = days[static_cast<std::size_t>(i)];
    // Days without a row keep the earlier weight, so a point carries the latest one since the
    // previous point.
    if (r.LatestOfDay != kFalse) measured = r.DisplayWeight;
    const CalendarDate d = start + i;
    if (r.WEEK_DAY != std::to_string(pointWeekday) && i != secondToLast) continue;
    out << d.ToYmd() << ',' << measured << ',' << planWeight.OfWeightPoint(d) << "\r\n";
    // A week without measurements then gets an empty field.
    measured.clear();
  }
}
