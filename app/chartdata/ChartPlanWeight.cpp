#include "chartdata/ChartPlanWeight.h"

#include "chartdata/ChartNumber.h"

ChartPlanWeight::ChartPlanWeight(const SimulationData& plan) : inForce_(plan.InForce()) {
  if (!inForce_) return;
  start_ = CalendarDate::Parse(plan.DietStart);
  goal_ = CalendarDate::Parse(plan.DietEnd);
  startText_ = plan.StartWeight;
  targetText_ = plan.TargetWeight;
  startWeight_ = chartnum::ParseNumberText(plan.StartWeight);
  targetWeight_ = chartnum::ParseNumberText(plan.TargetWeight);
}

// The straight line through (start, start weight) and (goal, target weight),
// also beyond the goal. A plan whose start is its goal day has no line: it
// holds the start weight up to that day and the target weight after it.
double ChartPlanWeight::Line(CalendarDate d) const {
  if (goal_ == start_) return d <= start_ ? startWeight_ : targetWeight_;
  return ((d - start_) * targetWeight_ + (goal_ - d) * startWeight_) / (goal_ - start_);
}

double ChartPlanWeight::DayValue(CalendarDate d) const {
  if (d < start_) return startWeight_;
  if (d > goal_) return targetWeight_;
  return Line(d);
}

std::string ChartPlanWeight::OfDay(CalendarDate d) const {
  return inForce_ ? chartnum::FormatDecimals(DayValue(d), 1) : std::string();
}

std::string ChartPlanWeight::OfSpan(CalendarDate f, CalendarDate l) const {
  if (!inForce_) return {};
  double w = targetWeight_;  // the goal lies strictly inside the span
  if (l < start_) {
    w = startWeight_;
  } else if (f > goal_) {
    w = targetWeight_;
  } else if (l <= goal_ || f >= goal_) {
    w = Line(l);
  }
  return chartnum::FormatDecimals(w, 1);
}

std::string ChartPlanWeight::OfWeightPoint(CalendarDate d) const {
  if (!inForce_) return {};
  if (d <= start_) return startText_;
  if (d >= goal_) return targetText_;
  return chartnum::FormatDecimals(Line(d), 1);
}
