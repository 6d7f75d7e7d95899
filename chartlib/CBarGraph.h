#pragma once
// Bar chart: a value scale with grid lines, one bar per day or period (one
// series coloured by its target, or several stacked), values on the bars, a
// date row, average and target lines with legends, axis labels, and the
// hit tests and mouse-over balloon of the bars.
#include "CGraph.h"
#include "SettingRanges.h"

class CBarGraph : public CGraph {
 public:
  CBarGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);
  ~CBarGraph() override;

  long ClearArrays() override;
  long ReadDataFile(const std::string& path) override;
  long ReadIniFile(const std::string& path) override;
  long Draw(CRect rect, const std::string& path) override;
  void SetCanvasRect() override;

  virtual long DrawBarChart();
  virtual long DrawCanvas();
  virtual long DrawCanvasMeasure();
  virtual void DrawTargetAverage();
  virtual void DrawTarget();
  virtual void CalcTargetRect();
  virtual void DrawAverage();
  virtual long DrawValueOnBar();
  virtual long DrawDate();
  virtual long DrawDateDailyCoach();
  using CGraph::OnClick;
  using CGraph::OnMouseMove;
  virtual long OnClick(int x, int y);
  virtual long OnClick(CPoint p);
  virtual long OnMouseMove(long x, long y);
  virtual long OnMouseMove(CPoint p);
  virtual void DrawSecExs();
  virtual long DrawVAxsLabel();
  virtual long DrawHAxsLabel();
  virtual int ResetGraphMeasure();
  virtual int GetGraphMeasure();

  void SetPrintTarget(int on) { m_printTarget = on; }
  void SetPrintAverage(int on) { m_printAverage = on; }
  COLORREF GetBarColor() const { return m_barColour; }
  COLORREF GetBarColor2() const { return m_barColour2; }
  void SetBarColor2(COLORREF c) { m_barColour2 = c; }

  // Read access for the front end and tests.
  int ScaleMax() const { return m_max; }
  int ScaleMin() const { return m_min; }
  double ScaleInterval() const { return m_interval; }
  int DateSize() const { return m_dateSize; }
  const std::vector<CRect>& BarRects() const { return m_barRects; }
  // Where the vertical axis label and the drawn scale numbers stood at the
  // last draw.
  const CRect& VAxisLabelRect() const { return m_vAxisLabelRect; }
  const std::vector<CRect>& ScaleNumberRects() const { return m_scaleNumberRects; }
  const std::string& Average() const { return m_average; }
  CStringArray& Targets() { return m_targets; }

 protected:
  // The vertical axis label reads upward.
  static constexpr int kVAxisEscapement = 900;
  // A number of a scale: its text, where it stands, the height it marks,
  // and whether it is written (coach mode writes every second one).
  struct ScaleNumber {
    std::string text;
    CRect rect;
    int y = 0;
    bool drawn = true;
  };
  // The value scale's numbers on the current canvas and scale, right-aligned
  // 5 pixels left of the canvas, measured in the scale font.
  std::vector<ScaleNumber> ScaleNumbers();
  static std::vector<CRect> DrawnRects(const std::vector<ScaleNumber>& numbers);
  // Where the vertical axis label stands on the current canvas, measured in
  // its turned font: its start at the side bar, centred on the canvas height.
  CRect VAxisLabelPlace();
  // Pixels a value label's plate reaches beyond its text on every side.
  static constexpr int kLabelPlateMargin = 2;
  // y of a value on the current scale: CB below the minimum, CT above the
  // maximum. A scale without range (max <= min) has no height to map to.
  int ValueY(double v) const;
  int SlotLeft(int day) const;  // CL + CW * d / N
  int BarLeft(int day) const;
  int BarWidth() const;
  // The grid step the scale is drawn with: a non-positive interval draws as
  // 10, and the scale never draws more than kMaxScaleLines lines, whatever
  // maximum a data file or the big scale brings.
  double GridInterval() const { return BoundedInterval(m_min, m_max, m_interval); }
  int DayCount() const { return static_cast<int>(m_dates.size()); }
  double DaySum(int day) const;
  // Draws the legend lines and the slot-wide target lines for k = -2..1.
  void DrawTargetLines(const CRect& legend, int legendDirection, bool integerScale);
  void DrawAverageLines(const CRect& legend, int legendDirection);
  // How the date row is set: font size, labels on two lines, every
  // step-th label.
  struct DateRowLayout {
    int points;
    bool twoLines;
    int step;
  };
  struct DateLabel {
    int day = 0;
    std::string text;
    gdi::RECT rect{};    // handed to DrawText (DT_CENTER)
    gdi::RECT extent{};  // where the text lands
  };
  // The labels of a layout in the selected font, moved in at the picture's
  // edges.
  std::vector<DateLabel> PlaceDateLabels(const DateRowLayout& layout);
  // No label runs past the picture, and neighbours keep a gap.
  bool DateLabelsFit(const std::vector<DateLabel>& labels) const;
  // Frees the bar rectangles and empties statuses, dates, values (and targets).
  void ResetForRead(bool targetsToo);
  // The scale maximum falls back to `fallback` (logged as code 340) when below 1.
  void FallBackScaleMax(int fallback);

  // Scale as configured, and as currently drawn.
  int m_cfgMax = 0, m_cfgInterval = 0, m_cfgMaxBig = 0, m_cfgIntervalBig = 0;
  int m_max = 0, m_min = 0;
  double m_interval = 0;
  int m_maxBig = 0, m_intervalBig = 0;

  int m_series = 1;
  COLORREF m_barColours[10] = {};
  std::vector<CRect> m_barRects;
  std::vector<COLORREF> m_barFills;  // the fill colour of each bar rectangle
  CRect m_vAxisLabelRect;
  std::vector<CRect> m_scaleNumberRects;
  COLORREF m_barColour = 0;
  COLORREF m_barColour2 = 0;
  std::string m_vLabel;
  std::string m_hLabel;
  std::string m_targetLabel;
  CStringArray m_targets;
  COLORREF m_targetColour = 0;
  std::string m_averageLabel;
  std::string m_average;
  COLORREF m_averageColour = 0;
  CRect m_averageLegendRect;
  CRect m_targetLegendRect;
  int m_printTarget = 0;
  int m_printAverage = 0;
  int m_valuesOnBars = 1;
  int m_dateRow = 1;
  int m_dateEscapement = 0;
  std::string m_header0;
  std::string m_header1;
  int m_weekdayOffset = 0;
  int m_decimals = 0;
  int m_transparentValues = 0;
  int m_scaleLabelSize = 12;
  int m_axisLabelSize = 12;
  int m_hScaleSize = 12;
  int m_hLabelSize = 12;
  int m_dateSize = 12;
  int m_balloonSize = 20;
  COLORREF m_balloonColour = 0;
  int m_vAxisSize = 0, m_hAxisSize = 0;
  int m_targetTop = 0, m_targetLeft = 0, m_averageTop = 0, m_averageLeft = 0;
};
