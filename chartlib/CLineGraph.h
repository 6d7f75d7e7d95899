#pragma once
// Bar chart with a second series drawn as dots joined by lines, with its
// own scale on the right of the canvas. With the line switched off (every
// chart object of this system) it is the bar chart with symmetric margins.
#include "CBarGraph.h"

class CLineGraph : public CBarGraph {
 public:
  CLineGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);

  long ClearArrays() override;
  long ReadIniFile(const std::string& path) override;
  void SetCanvasRect() override;
  long DrawBarChart() override;
  long DrawCanvasMeasure() override;
  int ResetGraphMeasure() override;
  virtual long DrawVLineAxsLabel();

  CStringArray& LineValues() { return m_lineValues; }
  void SetLineOn(int on) { m_lineOn = on; }
  // Where the line's axis label and its drawn scale numbers stood at the
  // last draw.
  const CRect& LineAxisLabelRect() const { return m_lineAxisLabelRect; }
  const std::vector<CRect>& LineScaleNumberRects() const { return m_lineScaleNumberRects; }

 protected:
  // The line's axis label reads downward.
  static constexpr int kLineAxisEscapement = 2700;
  // The line's scale numbers on the current canvas, left-aligned 5 pixels
  // right of it, measured in the scale font; none while the line or its
  // numbers are switched off.
  std::vector<ScaleNumber> LineScaleNumbers();
  // Where the line's axis label stands on the current canvas, measured in
  // its turned font: near the picture's right edge, centred on the canvas.
  CRect LineAxisLabelPlace();

  int m_lineOn = 1;
  int m_secondLine = 1;
  int m_lineSeries = 1;
  CStringArray m_lineValues;
  COLORREF m_lineColours[10] = {};
  COLORREF m_lineTargetColours[10] = {};
  CStringArray m_secondLineValues;
  int m_cfgLineMax = 0, m_cfgLineInterval = 0, m_cfgLineMaxBig = 0, m_cfgLineIntervalBig = 0;
  std::vector<CRect> m_linePoints;
  int m_rightLabels = 1;
  std::string m_rightLabel;
  int m_rightAxisSize = 0, m_rightAxisSize2 = 0;
  double m_lineMax = 0, m_lineMin = 0, m_lineInterval = 0;
  int m_lineDecimals = 0;
  int m_lineMaxBig = 0, m_lineIntervalBig = 0;
  CRect m_lineAxisLabelRect;
  std::vector<CRect> m_lineScaleNumberRects;
};

// The daily step chart: its own reader, and its target and average legends
// on the title line at the right.
class CStepGraph : public CLineGraph {
 public:
  CStepGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);

  long ReadDataFile(const std::string& path) override;
  void DrawTarget() override;
  void DrawAverage() override;

 protected:
  std::string AverageLegendText() const;
  // The target legend and lines in a pen of the target colour and `penStyle`.
  void DrawTargetWithPen(int penStyle);
};
