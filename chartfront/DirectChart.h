#pragma once
// Charts drawn straight into a target of their own (a printer page, a
// bitmap), built for one call and destroyed after it: the chart class and
// graph.cnf section that serve each chart type outside the window.
#include <memory>
#include <string>

#include "GraphTypes.h"

class DirectChart {
 public:
  virtual ~DirectChart() = default;
  // Reads the chart interface file and draws the chart into `rect`.
  virtual long Draw(CRect rect, const std::string& interfaceFile) = 0;
};

// The chart of a chart type drawing into `target`, or null for a type
// without one (the body-mass-index charts, and kinds not built yet).
std::unique_ptr<DirectChart> MakeDirectChart(int chartType, HWND wnd, HDC target, HDC memDC, HDC memDCCir,
                                             HDC memDCBalloon);
