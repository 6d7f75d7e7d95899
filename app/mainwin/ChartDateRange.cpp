/*
 * Works out the from and to dates of the chart for a display period and a move, and keeps the two
 * range pickers one period apart. DateAdjustment copies the chart pickers' dates into a
 * ChartPickers, lets the routine of the period change them, and hands them back. The end date is
 * settled first and the start is then derived from it; near the first measured day the end may be
 * set once more. Dates are compared as texts and turned into CalendarDate just for arithmetic.
 */
#include "mainwin/ChartDateRange.h"

#include <stdexcept>

#include "core/CalendarDate.h"
#include "mainwin/ChartSelection.h"

namespace {

constexpr int kWeekSpan = 6;                 // a week's last day after its first
constexpr int kMonthSpan = 4 * 7 + 6;        // five weeks
constexpr int kSixMonthsSpan = 5 * 28 + 27;  // six 28-day periods
constexpr int kWeekdaySearch = 8;            // steps to find a weekday, with room to spare

CalendarDate D(const std::string& text) { return CalendarDate::Parse(text); }
std::string T(CalendarDate d) { return d.ToSlashYmd(); }

// The chart pickers hold dates within the measured days; `lower` and
// `upper` narrow that ("" : no narrowing).
struct ChartPickers {
  const MeasuredDays& days;
  std::string from;
  std::string to;

  // The measured days are tested last, so they win over `upper` and `lower`. An empty date sorts
  // before a real one and so becomes the first measured day.
  std::string Clamp(std::string date, const std::string& upper, const std::string& lower) const {
    if (!upper.empty() && date > upper) date = upper;
    else if (!lower.empty() && date < lower) date = lower;
    if (date > days.last) date = days.last;
    if (date < days.first) date = days.first;
    return date;
  }
  // set-to: the date limited to lower .. upper; with no date, upper.
  std::string SetTo(const std::string& upper, const std::string& date, const std::string& lower) {
    to = Clamp(date.empty() ? upper : date, upper, lower);
    return to;
  }
  // set-from with no date: upper moved by the offset, not before lower.
  std::string SetFromOffset(const std::string& lower, const std::string& upper, int offsetDays) {
    const std::string moved = T(D(upper) + offsetDays);
    from = Clamp(moved < lower ? lower : moved, "", "");
    return from;
  }
  void SetFrom(const std::string& date) { from = Clamp(date, "", ""); }
};

// Back and next count from the chart's present end date, and the move's own value, -1 or 1, is the
// number of days added. A week ending 2024/03/10 starts six days earlier, on 2024/03/04.
void DayOrWeek(const DateAdjustInput& in, ChartPickers& p) {
  const MeasuredDays& days = in.days;
  std::string to;
  if (in.move == kMoveLatest)
    to = p.SetTo(days.last, "", "");
  else if (in.move == kMoveBack || in.move == kMoveNext)
    to = p.SetTo(days.last, T(D(p.to) + in.move), days.first);
  else
    to = p.SetTo(CheckOneDayRange(days.last, in.rangeEnd), "", "");
  const int offset = in.period == kPeriodWeek ? -kWeekSpan : 0;
  const std::string from = p.SetFromOffset(days.first, to, offset);
  // The week keeps its seven days at the first measured day.
  if (in.period == kPeriodWeek && in.move != kMoveAround && in.move != kMoveLatest && from == days.first)
    p.SetTo(days.last, T(D(from) + kWeekSpan), days.first);
}

// The anchor supplies the weekdays on which the range starts and ends, so that stepping keeps to
// whole weeks.
void Month(const DateAdjustInput& in, const std::string& anchor, ChartPickers& p) {
  const MeasuredDays& days = in.days;
  std::int16_t wdFirst = 0, wdLast = 0;
  GetSpanWeekdays(D(anchor), wdFirst, wdLast);
  if (in.move == kMoveLatest) {
    p.SetTo(days.last, "", "");
  } else if (in.move == kMoveBack || in.move == kMoveNext) {
    CalendarDate d = D(p.to);
    // At least one step is taken: an end already on the wanted weekday moves seven days, another
    // one moves to the nearest such day in that direction.
    for (int i = 0; i < kWeekdaySearch; ++i) {
      d = d + in.move;
      if (d.SundayWeekday() == wdLast) break;
    }
    p.SetTo(days.last, T(d), days.first);
  } else {
    p.SetTo(days.last, in.rangeEnd, "");
    // Limiting the end to the last measured day may have changed it, so the weekdays are taken
    // again from the date really set.
    GetSpanWeekdays(D(p.to), wdFirst, wdLast);
  }
  CalendarDate s = D(p.to);
  for (int i = 0; i < kWeekdaySearch && s.SundayWeekday() != wdFirst; ++i) s = s - 1;
  // Each pass moves the start one week further back, so five passes without an early return leave
  // it 28 days before the first start tried.
  for (int i = 0; i < 5; ++i) {
    if (T(s) <= days.first) {
      p.SetFrom(days.first);
      // The end is counted from `s`, not from the first measured day. With `s` 2024/03/04 and days
      // from 2024/03/06, the range is 2024/03/06 to 2024/04/07, if measured that far.
      if (in.move != kMoveAround) p.SetTo(days.last, T(s + kMonthSpan), days.first);
      return;
    }
    if (T(s) > p.to) {
      p.SetFrom(p.to);
      return;
    }
    p.SetFrom(T(s));
    s = s - 7;
  }
}

void SixMonths(const DateAdjustInput& in, const std::string& anchor, ChartPickers& p) {
  const MeasuredDays& days = in.days;
  const CalendarDate a = D(anchor);
  CalendarDate ps, pe;
  if (in.move == kMoveLatest) {
    p.SetTo(days.last, "", "");
  } else if (in.move == kMoveBack || in.move == kMoveNext) {
    GetFourWeekPeriod(a, D(p.to), in.move, ps, pe);
    p.SetTo(days.last, T(pe), days.first);
  } else {
    p.SetTo(days.last, in.rangeEnd, "");
  }
  // The periods are laid out from the anchor, and the end set above picks the one where the walk
  // back through six of them begins.
  GetFourWeekPeriod(a, D(p.to), 0, ps, pe);
  for (int i = 0; i < 6; ++i) {
    if (T(ps) <= days.first) {
      p.SetFrom(days.first);
      if (in.move != kMoveAround) {
        // Offset 5 from the first day's period makes six periods in all, so the range keeps its
        // length when it reaches the start of the data.
        GetFourWeekPeriod(a, D(days.first), 5, ps, pe);
        p.SetTo(days.last, T(pe), days.first);
      }
      return;
    }
    if (T(ps) > p.to) {
      p.SetFrom(p.to);
      return;
    }
    p.SetFrom(T(ps));
    GetFourWeekPeriod(a, ps, -1, ps, pe);
  }
}

}  // namespace

DateAdjustResult DateAdjustment(const DateAdjustInput& in) {
  DateAdjustResult r;
  if (in.days.Empty()) {
    if (in.move != kMoveAround) {
      r.failed = true;
      return r;
    }
    r.from = r.to = in.today;
    r.noData = true;
    return r;
  }
  try {
    ChartPickers p{in.days, in.chartFrom, in.chartTo};
    const std::string anchor = in.move == kMoveLatest ? in.days.last : in.rangeEnd;
    switch (in.period) {
      case kPeriodDay:
      case kPeriodWeek: DayOrWeek(in, p); break;
      case kPeriodMonth: Month(in, anchor, p); break;
      case kPeriodSixMonths: SixMonths(in, anchor, p); break;
      default: break;
    }
    // Copied out only after the whole adjustment, so a date that fails to parse leaves both
    // results empty beside `failed`.
    r.from = p.from;
    r.to = p.to;
  } catch (const std::invalid_argument&) {
    r.failed = true;
  }
  return r;
}

// The spans leave out the given day itself: a week back from 2024/03/10 is 2024/03/04. The day
// period returns the text without parsing it.
std::string GetStarEndRange(std::int16_t period, const std::string& date, std::int16_t direction) {
  const int sign = direction == 1 ? 1 : -1;
  switch (period) {
    case kPeriodWeek: return T(D(date) + sign * kWeekSpan);
    case kPeriodMonth: return T(D(date) + sign * kMonthSpan);
    case kPeriodSixMonths: return T(D(date) + sign * kSixMonthsSpan);
    default: return date;
  }
}

// The incoming start is ignored. With days 2024/03/01 to 2024/03/20 and a week ending 2024/03/03,
// the start would be 2024/02/26, so the pair becomes 2024/03/01 to 2024/03/07. With less than a
// period measured, it covers just the measured days.
RangePickers UpdateRangeStartDate(std::int16_t period, const MeasuredDays& days, RangePickers p) {
  if (!(p.end < days.last)) p.end = days.last;
  const std::string start = GetStarEndRange(period, p.end, -1);
  if (start > days.first) {
    p.start = start;
  } else {
    p.start = days.first;
    const std::string end = GetStarEndRange(period, days.first, 1);
    p.end = end < days.last ? end : days.last;
  }
  return p;
}

// Mirror of UpdateRangeStartDate: with the same days, a week from 2024/03/18 would pass the last
// day and becomes 2024/03/14 to 2024/03/20.
RangePickers UpdateRangeEndDate(std::int16_t period, const MeasuredDays& days, RangePickers p) {
  if (!(p.start > days.first)) p.start = days.first;
  const std::string end = GetStarEndRange(period, p.start, 1);
  if (end < days.last) {
    p.end = end;
  } else {
    p.end = days.last;
    const std::string start = GetStarEndRange(period, days.last, -1);
    p.start = start > days.first ? start : days.first;
  }
  return p;
}

bool CheckChartRange(const MeasuredDays& days, const std::string& from, const std::string& to) {
  const bool fromOk = from.empty() || (days.first <= from && from <= to);
  if (!fromOk) return false;
  return to.empty() || (from <= to && to <= days.last);
}

std::string CheckOneDayRange(const std::string& last, const std::string& rangeEnd) {
  return rangeEnd < last ? rangeEnd : last;
}

bool IsLatestDate(const std::string& last, const std::string& rangeEnd) { return rangeEnd == last; }

// Expects digits without slashes; characters after the eighth are dropped.
std::string SlashDate(const std::string& ymd) {
  if (ymd.size() < 8) return ymd;
  return ymd.substr(0, 4) + "/" + ymd.substr(4, 2) + "/" + ymd.substr(6, 2);
}
