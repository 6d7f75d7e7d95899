#pragma once
// The ranges of the plan chart window: the four bounds taken from the plan
// and the latest day, the first range of each view and the paging by one
// week (one-month view) or one 28-day period (six-month view).
// Weeks end on the weekday of the latest day; the 28-day periods are laid
// so that one of them ends on it.
#include "core/CalendarDate.h"

enum class PlanView { Month, SixMonths };

// The days the ranges are laid on: the saved plan's first and last day and
// the latest day, which is the last measured day when there is one
// (`measured`), else the day the weight-loss dialog shows as the latest.
struct PlanChartDays {
  CalendarDate planStart, planEnd, latest;
  bool measured = true;
};

struct PlanChartBounds {
  CalendarDate monthLo, monthHi, sixLo, sixHi;

  CalendarDate Lo(PlanView v) const { return v == PlanView::Month ? monthLo : sixLo; }
  CalendarDate Hi(PlanView v) const { return v == PlanView::Month ? monthHi : sixHi; }
};

struct ChartRange {
  CalendarDate from, to;
};

PlanChartBounds AdjustBounds(const PlanChartDays& days);

// Step 0: the first range, around the earlier of the latest day and the
// plan end; when that range would be a single day or end before the plan
// starts (or no day was measured), the plan's first page instead: the page
// from the lower bound at which paging back stops.
// -1 / +1: the shown range paged back or forward, kept within the bounds.
ChartRange DisplayRange(PlanView view, const PlanChartBounds& bounds, const PlanChartDays& days,
                        const ChartRange& shown, int step);

// The page buttons: back while From is after the lower bound, forward while
// To is before the upper one.
inline bool PreviousEnabled(const ChartRange& r, CalendarDate lo) { return r.from > lo; }
inline bool NextEnabled(const ChartRange& r, CalendarDate hi) { return r.to < hi; }
