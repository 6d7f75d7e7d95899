#pragma once
// Body-mass-index charts: one person's value placed on a scale of classes.
// CBMIGraph_Base reads the value file ("bmi.txt": line 1 the chart type,
// line 2 the value, empty when it cannot be computed) and the class table;
// CBMIGraph_Eng draws the value as a horizontal bar in its class's colour
// with the value written at its end, over the scale of its classes (their
// captions and bounds).
#include <vector>

#include "CGraph.h"

class CBMIGraph_Base : public CGraph {
 public:
  static constexpr int kMaxClasses = 6;

  CBMIGraph_Base(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);

  long ReadDataFile(const std::string& path) override;
  long ReadIniFile(const std::string& path) override;
  long Draw(CRect rect, const std::string& path) override;
  virtual long DrawCanvas();
  virtual long DrawValue();
  // The classes the value is placed among; the base draws none.
  virtual long DrawClassScale();

  // The class of a value: the first class whose upper bound lies above it;
  // the class count for a value at or above the scale maximum, -1 below the
  // minimum when no bound lies above it.
  int ClassIndexOf(double value) const;

  // Read access for tests.
  int ClassCount() const { return m_classCount; }
  int ClassIndex() const { return m_classIndex; }
  double Value() const { return m_value; }
  const std::string& ValueText() const { return m_valueText; }
  int ScaleMin() const { return m_scaleMin; }
  int ScaleMax() const { return m_scaleMax; }
  double ClassBound(int i) const { return m_classBounds[i]; }
  COLORREF ClassColour(int i) const { return m_classColours[i]; }

 protected:
  // x of a value on the canvas, truncated towards zero; the canvas's left
  // edge when the scale has no range.
  int ValueX(double value) const;
  // The colour of a class index, the last class standing for values beyond it.
  COLORREF ColourOf(int index) const;

  // Space between a value's text and its bar or circle.
  static constexpr int kTextGap = 4;
  // A class caption as drawn: every " __n__ " of the setting breaks the line.
  static std::string CaptionText(std::string caption);

  int m_classCount = kMaxClasses;
  int m_scaleMin = 0;
  int m_scaleMax = 0;
  double m_value = 0;
  std::string m_valueText;
  int m_classIndex = 0;
  COLORREF m_classColours[kMaxClasses] = {};
  double m_classBounds[kMaxClasses] = {};
  CStringArray m_classCaptions;
};

class CBMIGraph_Eng : public CBMIGraph_Base {
 public:
  CBMIGraph_Eng(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);

  long DrawValue() override;
  long DrawClassScale() override;

 private:
  static constexpr int kScaleTextPoints = 8;
  static constexpr int kTickLength = 3;
  static constexpr COLORREF kScaleTextColour = gdi::RGB(64, 64, 64);
  // The bar's band: the middle eight tenths of the canvas height.
  int BandTop() const { return m_canvasRect.top + m_canvasRect.Height() / 10; }
  int BandBottom() const { return m_canvasRect.bottom - m_canvasRect.Height() / 10; }
};
