#pragma once
// The ranges of the plan chart window: the four bounds taken from the plan
// and the last measured day, the first range of each view and the paging
// by one week (one-month view) or one 28-day period (six-month view).
// Weeks end on the weekday of the last measured day; the 28-day periods
// are laid so that one of them ends on it.
#include "core/CalendarDate.h"

enum class PlanView { Month, SixMonths };

struct PlanChartBounds {
  CalendarDate monthLo, monthHi, sixLo, sixHi;

  CalendarDate Lo(PlanView v) const { return v == PlanView::Month ? monthLo : sixLo; }
  CalendarDate Hi(PlanView v) const { return v == PlanView::Month ? monthHi : sixHi; }
};

struct ChartRange {
  CalendarDate from, to;
};

PlanChartBounds AdjustBounds(CalendarDate planStart, CalendarDate planEnd, CalendarDate lastMeasured);

// Step 0: the first range around the earlier of the last measured day and
// the plan end; -1 / +1: the shown range paged back or forward, kept
// within the bounds.
ChartRange DisplayRange(PlanView view, const PlanChartBounds& bounds, CalendarDate planEnd, CalendarDate lastMeasured,
                        const ChartRange& shown, int step);

// The page buttons: back while From is after the lower bound, forward while
// To is before the upper one.
inline bool PreviousEnabled(const ChartRange& r, CalendarDate lo) { return r.from > lo; }
inline bool NextEnabled(const ChartRange& r, CalendarDate hi) { return r.to < hi; }
