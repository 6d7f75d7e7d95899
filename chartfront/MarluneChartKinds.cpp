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

template <class Chart>
std::unique_ptr<CGraph> Make(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                             HDC memDCBalloon) {
  return std::make_unique<Chart>(wnd, target, section, memDC, memDCCir, memDCBalloon);
}

}  // namespace

const std::vector<ChartKind>& ChartKinds() {
  static const std::vector<ChartKind> kinds{
      {{100, 101, 102}, "SOLEN_DATAVIEW", true, &Make<CSolenDataView>},
      {{200, 201, 202}, "SOLEN_STEP", true, &Make<CSolenStepGraph>},
      {{300, 301, 302}, "SOLEN_ACTIVITYCAL", true, &Make<CActivityCalGraph>},
      {{500, 501, 502}, "SOLEN_EXPENDITURE", true, &Make<CSolenExpenditureGraph>},
      {{600, 601, 602}, "SOLEN_DISTANCE", true, &Make<CSolenDistanceGraph>},
      {{800, 801, 802}, "SOLEN_SIMULATION", true, &Make<CSimulation>},
      {{400, 401, 402}, "SOLEN_ACTIVITYMINUTE", true, &Make<CSolenActivityMinuteGraph>},
      {{900, 901, 902}, "SOLEN_EXERCISE", true, &Make<CSolenExerciseGraph>},
      // The body-mass-index chart has no window object: the bitmap files
      // draw both of its types with the six-class chart.
      {{700, 701}, "SOLEN_BMI", false, &Make<CBMIGraph_Eng>},
  };
  return kinds;
}

const ChartKind* ChartKindFor(int chartType) {
  for (const ChartKind& kind : ChartKinds())
    if (std::find(kind.types.begin(), kind.types.end(), chartType) != kind.types.end()) return &kind;
  return nullptr;
}
