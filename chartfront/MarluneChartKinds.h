#pragma once
// The chart kinds the front end serves: for each, the chart types it draws,
// its graph.cnf section and how its chart object is built. The window keeps
// one object of every window kind for the whole run; the bitmap files build
// a fresh object of any kind for each call, so both serve the same types
// from this one table.
#include <memory>
#include <string>
#include <vector>

#include "CGraph.h"

struct ChartKind {
  using Maker = std::unique_ptr<CGraph> (*)(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                                            HDC memDCBalloon);
  std::vector<int> types;
  const char* section;
  bool inWindow;  // false: drawn into bitmap files only
  Maker make;

  std::unique_ptr<CGraph> Make(HWND wnd, HDC target, HDC memDC, HDC memDCCir, HDC memDCBalloon) const {
    return make(wnd, target, section, memDC, memDCCir, memDCBalloon);
  }
};

// The 24-hour activity week (chart::kOneDayActivity) is no CGraph: the library keeps
// its window object beside the table, and the direct charts build theirs
// from the same section.
constexpr const char* kWeekChartSection = "CIRCADIAN";
constexpr bool IsWeekChartType(int chartType) { return chartType == chart::kOneDayActivity; }

// Every kind, in the order the window's objects are built.
const std::vector<ChartKind>& ChartKinds();
// The kind serving a chart type, or null.
const ChartKind* ChartKindFor(int chartType);
