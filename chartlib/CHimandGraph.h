#pragma once
// Three-class chart of the degree of obesity: a row of class boxes with a
// caption each, a second row with a second caption each, and below them the
// value as a circle in its class's colour at its place on the scale, with
// the value and a percent sign beside it.
#include "CBMIGraph.h"

class CHimandGraph : public CBMIGraph_Base {
 public:
  static constexpr int kClasses = 3;

  CHimandGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);

  long ReadIniFile(const std::string& path) override;
  long DrawCanvas() override;
  long DrawValue() override;

  COLORREF ClassNameColour(int i) const { return m_classNameColours[i]; }

 protected:
  COLORREF m_classNameColours[kClasses] = {};
  CStringArray m_secondCaptions;
};
