#include "DirectChart.h"

#include "CExpenditureGraph.h"
#include "CSolenActivityMinuteGraph.h"
#include "CSolenDataView.h"
#include "CSolenDistanceGraph.h"
#include "CSolenExerciseGraph.h"
#include "CSolenExpenditureGraph.h"
#include "CSolenStepGraph.h"
#include "CWeeklyCircadian.h"

namespace {

// A chart of the root's family switched to direct output, so it draws at
// the rectangle's place in the target and leaves the shared surfaces alone.
template <class Chart>
class DirectGraph : public DirectChart {
 public:
  DirectGraph(const char* section, HWND wnd, HDC target, HDC memDC, HDC memDCCir, HDC memDCBalloon)
      : chart_(wnd, target, section, memDC, memDCCir, memDCBalloon) {
    chart_.SetDirectOutput(1);
  }
  long Draw(CRect rect, const std::string& interfaceFile) override { return chart_.Draw(rect, interfaceFile); }

 private:
  Chart chart_;
};

// The week chart with one row: the whole rectangle shows the first date's day.
class DirectWeek : public DirectChart {
 public:
  DirectWeek(HWND wnd, HDC target, HDC memDC, HDC memDCCir, HDC memDCBalloon)
      : week_(wnd, target, "CIRCADIAN", memDC, memDCCir, memDCBalloon) {
    week_.SetDirectOutput(1);
    week_.SetRowCount(1);
  }
  long Draw(CRect rect, const std::string& interfaceFile) override { return week_.Draw(rect, interfaceFile); }

 private:
  CWeeklyCircadian week_;
};

template <class Chart>
std::unique_ptr<DirectChart> Make(const char* section, HWND wnd, HDC target, HDC memDC, HDC memDCCir,
                                  HDC memDCBalloon) {
  return std::make_unique<DirectGraph<Chart>>(section, wnd, target, memDC, memDCCir, memDCBalloon);
}

}  // namespace

std::unique_ptr<DirectChart> MakeDirectChart(int chartType, HWND wnd, HDC target, HDC memDC, HDC memDCCir,
                                             HDC memDCBalloon) {
  switch (chartType) {
    case 5:
      return std::make_unique<DirectWeek>(wnd, target, memDC, memDCCir, memDCBalloon);
    case 100: case 101: case 102:
      return Make<CSolenDataView>("SOLEN_DATAVIEW", wnd, target, memDC, memDCCir, memDCBalloon);
    case 200: case 201: case 202:
      return Make<CSolenStepGraph>("SOLEN_STEP", wnd, target, memDC, memDCCir, memDCBalloon);
    case 300: case 301: case 302:
      return Make<CActivityCalGraph>("SOLEN_ACTIVITYCAL", wnd, target, memDC, memDCCir, memDCBalloon);
    case 400: case 401: case 402:
      return Make<CSolenActivityMinuteGraph>("SOLEN_ACTIVITYMINUTE", wnd, target, memDC, memDCCir, memDCBalloon);
    case 500: case 501: case 502:
      return Make<CSolenExpenditureGraph>("SOLEN_EXPENDITURE", wnd, target, memDC, memDCCir, memDCBalloon);
    case 600: case 601: case 602:
      return Make<CSolenDistanceGraph>("SOLEN_DISTANCE", wnd, target, memDC, memDCCir, memDCBalloon);
    case 900: case 901: case 902:
      return Make<CSolenExerciseGraph>("SOLEN_EXERCISE", wnd, target, memDC, memDCCir, memDCBalloon);
    default:
      return nullptr;
  }
}
