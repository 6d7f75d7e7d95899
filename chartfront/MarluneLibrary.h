#pragma once
// The state the front end keeps while it is loaded: its chart text reader,
// one window chart object per chart kind, the shared memory surfaces and
// the start-up settings.
#include <memory>
#include <string>
#include <vector>

#include "CBarGraph.h"
#include "CWeeklyCircadian.h"
#include "CIniReader.h"

constexpr const char* kChartTextPath = "../app/graph.resmc";

class MarluneLibrary {
 public:
  MarluneLibrary();
  ~MarluneLibrary();

  static MarluneLibrary& Get();

  // The window chart object serving a chart type, or null.
  CGraph* ChartFor(int chartType) const;
  // The bar chart serving a chart type (bar-shaped types only), or null.
  CBarGraph* BarChartFor(int chartType) const;
  // The week chart serving a chart type (the 24-hour activity chart), or null.
  CWeeklyCircadian* WeekChartFor(int chartType) const;

  // GMemDC and GMemDCBalloon for the window: new surfaces when its size
  // changed, otherwise the same ones as they stand.
  void ReplaceSurfaces(HDC windowDC, int width, int height);
  // GMemDC black, as a new surface, for a picture no chart covered.
  void ClearPicture();
  void FreeSurfaces();
  // GMemDCBalloon keeps the picture as drawn, without balloons, to erase
  // them: copied from GMemDC before the first balloon of each picture, so a
  // picture no one points at costs no copy.
  void TakeBalloonCopy();
  bool balloonCopyTaken = false;

  HDC memDC = nullptr;
  HDC memDCCir = nullptr;
  HDC memDCBalloon = nullptr;
  CIniReader textReader{kChartTextPath};
  std::string texts[10];
  int activityLevelAverage = 1;
  int activityLevelMax = 1;

 private:
  struct Surface {
    HDC* dc;
    HBITMAP bitmap = nullptr;
    HGDIOBJ displaced = nullptr;
  };
  void FreeSurface(Surface& s);
  void MakeSurface(Surface& s, HDC windowDC, int width, int height);

  int width_ = 0, height_ = 0;  // of both surfaces
  Surface mem_{&memDC};
  Surface balloon_{&memDCBalloon};
  std::unique_ptr<CWeeklyCircadian> circadian_;
  // One object per window kind of ChartKinds(), null for the other kinds.
  std::vector<std::unique_ptr<CGraph>> windowCharts_;
};

// The chart type from the first line of a chart interface file (at most 63
// characters): leading blanks, a sign and digits; 0 without digits. False
// when the file cannot be opened.
bool ReadChartType(const std::string& path, int* chartType);
