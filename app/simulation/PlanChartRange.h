#pragma once
// The ranges of the plan chart window: the four bounds taken from the plan
// and the last measured day, the first range of each view and the paging
// by one week (one-month view) or one 28-day period (six-month view).
// Weeks end on the weekday of the last measured day; the 28-day periods
// are laid so that one of them ends on it.
#include "chartdata/ChartDate.h"

enum class PlanView { Month, SixMonths };

struct PlanChartBounds {
  ChartDate monthLo, monthHi, sixLo, sixHi;

  ChartDate Lo(PlanView v) const { return v == PlanView::Month ? monthLo : sixLo; }
  ChartDate Hi(PlanView v) const { return v == PlanView::Month ? monthHi : sixHi; }
};

struct ChartRange {
  ChartDate from, to;
};

PlanChartBounds AdjustBounds(ChartDate planStart, ChartDate planEnd, ChartDate lastMeasured);

// Step 0: the first range around the earlier of the last measured day and
// the plan end; -1 / +1: the shown range paged back or forward, kept
// within the bounds.
ChartRange DisplayRange(PlanView view, const PlanChartBounds& bounds, ChartDate planEnd, ChartDate lastMeasured,
                        const ChartRange& shown, int step);

// The page buttons: back while From is after the lower bound, forward while
// To is before the upper one.
inline bool PreviousEnabled(const ChartRange& r, ChartDate lo) { return r.from > lo; }
inline bool NextEnabled(const ChartRange& r, ChartDate hi) { return r.to < hi; }
