#pragma once
// Charts drawn straight into a target of their own (a printer page, a
// bitmap), built for one call and destroyed after it, of the same kinds
// (ChartKinds) as the window's charts.
#include <memory>
#include <string>

#include "GraphTypes.h"

class DirectChart {
 public:
  virtual ~DirectChart() = default;
  // Reads the chart interface file and draws the chart into `rect`.
  virtual long Draw(CRect rect, const std::string& interfaceFile) = 0;
};

// The chart of a chart type drawing into `target` as the window draws it,
// or null for a type the window does not serve (the body-mass-index charts
// among them).
std::unique_ptr<DirectChart> MakeDirectChart(int chartType, HWND wnd, HDC target, HDC memDC, HDC memDCCir,
                                             HDC memDCBalloon);
// The same, and for the types served only as bitmap files (the
// body-mass-index charts) their chart too.
std::unique_ptr<DirectChart> MakeBitmapChart(int chartType, HWND wnd, HDC target, HDC memDC, HDC memDCCir,
                                             HDC memDCBalloon);
