#pragma once
// Weights that the user's saved weight-loss plan foresees: linear from the
// start weight on the plan's start day to the target weight on its goal day.
#include <string>

#include "core/CalendarDate.h"
#include "plan/SimulationData.h"

class ChartPlanWeight {
 public:
  // Without a plan in force every weight is the empty text. Dates or weights
  // that do not read raise std::invalid_argument.
  explicit ChartPlanWeight(const SimulationData& plan);

  bool InForce() const { return inForce_; }
  // Plan weight of one day, "#0.0" (chart interface file).
  std::string OfDay(CalendarDate d) const;
  // Plan weight of a week or period from f to l, "#0.0".
  std::string OfSpan(CalendarDate f, CalendarDate l) const;
  // Plan weight of a point of the weight data file: the stored texts on and
  // before the start day and on and after the goal day, "#0.0" between.
  std::string OfWeightPoint(CalendarDate d) const;

 private:
  double DayValue(CalendarDate d) const;
  double Line(CalendarDate d) const;

  bool inForce_ = false;
  CalendarDate start_;
  CalendarDate goal_;
  double startWeight_ = 0;
  double targetWeight_ = 0;
  std::string startText_;
  std::string targetText_;
};
