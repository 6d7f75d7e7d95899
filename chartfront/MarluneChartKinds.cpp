/*
 * Maps chart type numbers to the section and factory that build their chart. ChartKindFor searches
 * the table that ChartKinds builds on first use, and the caller then creates the chart through the
 * entry it gets back.
 */
#include "MarluneChartKinds.h"

#include <algorithm>

#include "CBMIGraph.h"
#include "CExpenditureGraph.h"
#include "CSimulation.h"
#include "CSolenActivityMinuteGraph.h"
#include "CSolenDataView.h"
#include "CSolenDistanceGraph.h"
#include "CSolenExerciseGraph.h"
#include "CSolenExpenditureGraph.h"
#include "CSolenStepGraph.h"

namespace {

// Gives the differing chart constructors one function signature, so a plain pointer to each
// instantiation fits the table.
template <class Chart>
std::unique_ptr<CGraph> Make(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                             HDC memDCBalloon) {
  return std::make_unique<Chart>(wnd, target, section, memDC, memDCCir, memDCBalloon);
}

// The three periods of a chart family.
std::vector<int> Periods(int family) {
  // A type number is the family's base plus a period offset.
  return {family + chart::kWeekByDay, family + chart::kMonthByWeek, family + chart::kSixMonthsBy28Days};
}

}  // namespace

const std::vector<ChartKind>& ChartKinds() {
  // Never changed after it is built, so pointers into it stay valid between calls.
  static const std::vector<ChartKind> kinds{
      {Periods(chart::kDataView), "SOLEN_DATAVIEW", true, &Make<CSolenDataView>},
      {Periods(chart::kSteps), "SOLEN_STEP", true, &Make<CSolenStepGraph>},
      {Periods(chart::kActivityCal), "SOLEN_ACTIVITYCAL", true, &Make<CActivityCalGraph>},
      {Periods(chart::kTotalExpenditure), "SOLEN_EXPENDITURE", true, &Make<CSolenExpenditureGraph>},
      {Periods(chart::kDistance), "SOLEN_DISTANCE", true, &Make<CSolenDistanceGraph>},
      {Periods(chart::kWeightPlan), "SOLEN_SIMULATION", true, &Make<CSimulation>},
      {Periods(chart::kActivityMinutes), "SOLEN_ACTIVITYMINUTE", true, &Make<CSolenActivityMinuteGraph>},
      {Periods(chart::kExercise), "SOLEN_EXERCISE", true, &Make<CSolenExerciseGraph>},
      // The body-mass-index chart has no window object: the chart bitmap
      // file draws both of its types with the six-class chart.
      {{chart::kBmiBar, chart::kBmiBoxes}, "SOLEN_BMI", false, &Make<CBMIGraph_Eng>},
  };
  return kinds;
}

// The first entry listing the type wins, so a type repeated in a later entry would never reach
// that one.
const ChartKind* ChartKindFor(int chartType) {
  for (const ChartKind& kind : ChartKinds())
    if (std::find(kind.types.begin(), kind.types.end(), chartType) != kind.types.end()) return &kind;
  return nullptr;
}
