#include "simulation/PlanChartRange.h"

#include <algorithm>

namespace {

constexpr int kMonthWeeks = 5;
constexpr int kMonthSpan = kMonthWeeks * 7 - 1;  // a page's last day after its first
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

// The six-month page that starts at the lower bound: the six periods from
// the one that holds lo.
ChartRange SixPageFromLo(CalendarDate lo, CalendarDate hi, CalendarDate anchor) {
  return {lo, Clamp(PeriodEnd(anchor, lo, 5), lo, hi)};
}

// The first range as the plan's own step lays it around the earlier of the
// latest day and the plan end.
ChartRange AroundLatest(PlanView view, CalendarDate lo, CalendarDate hi, const PlanChartDays& days) {
  const CalendarDate d = days.latest;
  ChartRange r;
  if (view == PlanView::Month) {
    std::int16_t weekStart = 0, weekEnd = 0;
    GetSpanWeekdays(d, weekStart, weekEnd);
    const CalendarDate e = MoveTo(std::min(d, days.planEnd), weekEnd, +1, 6);
    r.to = Clamp(e + 14, lo, hi);
    r.from = Clamp(e - 20, lo, r.to);
    return r;
  }
  const CalendarDate x = std::min(d, days.planEnd);
  r.to = Clamp(PeriodEnd(d, x, 2), lo, hi);
  r.from = Clamp(PeriodStart(d, x, -3), lo, r.to);
  return r;
}

// A range of one day, or one that ends before the plan starts, shows
// nothing of the plan: the first view is then the plan's first page, the
// one at which paging back stops: five weeks from lo (a week start), or six
// periods. So is it without a measured day, around which no range can be
// laid.
ChartRange FirstRange(PlanView view, CalendarDate lo, CalendarDate hi, const PlanChartDays& days) {
  if (days.measured) {
    const ChartRange r = AroundLatest(view, lo, hi, days);
    if (r.from != r.to && r.to >= days.planStart) return r;
  }
  return view == PlanView::Month ? ChartRange{lo, Clamp(lo + kMonthSpan, lo, hi)} : SixPageFromLo(lo, hi, days.latest);
}

}  // namespace

PlanChartBounds AdjustBounds(const PlanChartDays& days) {
  std::int16_t weekStart = 0, weekEnd = 0;
  GetSpanWeekdays(days.latest, weekStart, weekEnd);
  PlanChartBounds b;
  b.monthHi = MoveTo(days.planEnd, weekEnd, +1, 6) + 14;
  b.monthLo = MoveTo(days.planStart, weekStart, -1, 6) - 14;
  b.sixHi = PeriodEnd(days.latest, days.planEnd, 2);
  b.sixLo = PeriodStart(days.latest, days.planStart, -3);
  return b;
}

ChartRange DisplayRange(PlanView view, const PlanChartBounds& bounds, const PlanChartDays& days,
                        const ChartRange& shown, int step) {
  const CalendarDate lo = bounds.Lo(view);
  const CalendarDate hi = bounds.Hi(view);
  const CalendarDate d = days.latest;
  if (step == 0) return FirstRange(view, lo, hi, days);
  ChartRange r = shown;
  if (view == PlanView::Month) {
    std::int16_t weekStart = 0, weekEnd = 0;
    GetSpanWeekdays(d, weekStart, weekEnd);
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
        r.to = Clamp(f + kMonthSpan, lo, hi);
        break;
      }
    }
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
      return SixPageFromLo(lo, hi, d);
    }
  }
  return r;
}
