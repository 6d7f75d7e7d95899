#include "simulation/PlanChartRange.h"

#include <algorithm>

namespace {

constexpr int kMonthWeeks = 5;
constexpr int kSixPeriods = 6;

CalendarDate Clamp(CalendarDate d, CalendarDate lo, CalendarDate hi) { return std::max(lo, std::min(d, hi)); }

// Moves by one day at a time (at most `limit` moves) until the weekday is
// reached; the start day itself counts.
CalendarDate MoveTo(CalendarDate d, std::int16_t weekday, int direction, int limit) {
  for (int i = 0; i < limit && d.SundayWeekday() != weekday; ++i) d = d + direction;
  return d;
}

CalendarDate PeriodStart(CalendarDate anchor, CalendarDate day, int n) {
  CalendarDate start, end;
  GetFourWeekPeriod(anchor, day, n, start, end);
  return start;
}

CalendarDate PeriodEnd(CalendarDate anchor, CalendarDate day, int n) {
  CalendarDate start, end;
  GetFourWeekPeriod(anchor, day, n, start, end);
  return end;
}

}  // namespace

PlanChartBounds AdjustBounds(CalendarDate planStart, CalendarDate planEnd, CalendarDate lastMeasured) {
  std::int16_t weekStart = 0, weekEnd = 0;
  GetSpanWeekdays(lastMeasured, weekStart, weekEnd);
  PlanChartBounds b;
  b.monthHi = MoveTo(planEnd, weekEnd, +1, 6) + 14;
  b.monthLo = MoveTo(planStart, weekStart, -1, 6) - 14;
  b.sixHi = PeriodEnd(lastMeasured, planEnd, 2);
  b.sixLo = PeriodStart(lastMeasured, planStart, -3);
  return b;
}

ChartRange DisplayRange(PlanView view, const PlanChartBounds& bounds, CalendarDate planEnd, CalendarDate lastMeasured,
                        const ChartRange& shown, int step) {
  const CalendarDate lo = bounds.Lo(view);
  const CalendarDate hi = bounds.Hi(view);
  const CalendarDate d = lastMeasured;
  ChartRange r = shown;
  if (view == PlanView::Month) {
    std::int16_t weekStart = 0, weekEnd = 0;
    GetSpanWeekdays(d, weekStart, weekEnd);
    if (step == 0) {
      const CalendarDate e = MoveTo(std::min(d, planEnd), weekEnd, +1, 6);
      r.to = Clamp(e + 14, lo, hi);
      r.from = Clamp(e - 20, lo, r.to);
      return r;
    }
    CalendarDate t = shown.to;
    for (int i = 0; i < 8; ++i) {
      t = t + step;
      if (t.SundayWeekday() == weekEnd) break;
    }
    r.to = Clamp(t, lo, hi);
    CalendarDate f = MoveTo(r.to, weekStart, -1, 8);
    for (int pass = 0; pass < kMonthWeeks; ++pass) {
      if (f >= lo) {
        if (f > r.to) {
          r.from = r.to;
          break;
        }
        r.from = f;
        f = f - 7;
      } else {
        r.from = lo;
        r.to = Clamp(f + 34, lo, hi);
        break;
      }
    }
    return r;
  }
  if (step == 0) {
    const CalendarDate x = std::min(d, planEnd);
    r.to = Clamp(PeriodEnd(d, x, 2), lo, hi);
    r.from = Clamp(PeriodStart(d, x, -3), lo, r.to);
    return r;
  }
  r.to = Clamp(PeriodEnd(d, shown.to, step), lo, hi);
  CalendarDate f = PeriodStart(d, r.to, 0);
  for (int pass = 0; pass < kSixPeriods; ++pass) {
    if (f >= lo) {
      if (f > r.to) {
        r.from = r.to;
        break;
      }
      r.from = f;
      f = f - 28;
    } else {
      r.from = lo;
      r.to = Clamp(PeriodEnd(d, lo, 5), lo, hi);
      break;
    }
  }
  return r;
}
