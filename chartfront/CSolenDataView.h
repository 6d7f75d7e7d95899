#pragma once
// The evaluation table of chart types 100-102: a label panel on the left and
// one column per day, week or 28-day period with its steps, activity time,
// activity energy, total energy, distance, weight, exercise (Japanese
// layout), effort mark and a circle graph of the minutes by intensity.
// LANG 0 of graph.cnf chooses the Japanese layout, any other the English.
#include <string>
#include <vector>

#include "CGraph.h"
#include "DataViewRules.h"
#include "SolenUnit.h"

class CSolenDataView : public CGraph {
 public:
  CSolenDataView(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);

  long ReadDataFile(const std::string& path) override;
  long ReadIniFile(const std::string& path) override;
  long Draw(CRect rect, const std::string& path) override;
  void SetCanvasRect() override;
  void DrawSideBar() override {}  // the table has no side bar

  // Read access for tests.
  const std::vector<DataViewColumn>& Columns() const { return m_columns; }
  const DataViewLayout& Layout() const { return m_layout; }
  int SmallPoints() const { return m_smallPoints; }
  int LargePoints() const { return m_largePoints; }
  int FontWeight() const { return m_fontWeight; }
  int CirclePoints() const { return m_circlePoints; }
  const std::string& ExerciseLabel() const { return m_exerciseLabel; }
  // The distance and weight row labels of the file read last.
  const std::string& DistanceLabel() const { return m_distanceLabel; }
  const std::string& WeightLabel() const { return m_weightLabel; }
  // The effort picture of a level, beside the front-end library.
  std::string EffortPicturePath(int level) const;

 private:
  bool English() const { return m_lang != 0; }
  void ComputeLayout();
  void DrawFrame();
  void DrawActivityLevelLegend();
  void DrawData();
  void DrawColumn(int k, int n);
  void DrawEffort(const DataViewColumn& c, const CRect& cell, const CRect& part);
  void DrawCircleGraph(const DataViewColumn& c, const CRect& cell);
  void DrawGridLines();
  // Text helpers: a value right-aligned with a blank each side, one line,
  // vertically centred; a label left-aligned; "_" centred.
  void Value(const CRect& cell, const std::string& text);
  void SubRowLabel(const CRect& cell, const std::string& text);
  void Underscore(const CRect& cell);
  void Fill(const CRect& rc, COLORREF colour);
  void HLine(int left, int right, int y);
  void VLine(int x, int top, int bottom);
  CRect PanelRow(int top, int bottom) const { return CRect(m_layout.panel.left, top, m_layout.panel.right, bottom); }
  CRect SubRow(int top, int bottom) const { return CRect(m_layout.labelRight, top, m_layout.panel.right, bottom); }

  // Labels, each with one blank in front.
  std::string m_leftSpace, m_leftSpace2;
  std::string m_stepLabel, m_energyLabel, m_timeLabel, m_rangeLabel, m_totalLabel, m_weightLabel, m_effortLabel,
      m_levelLabel, m_distanceLabel, m_targetLabel, m_accumulateLabel, m_exerciseLabel;
  UnitLabels m_distanceLabels, m_weightLabels;
  std::string m_lightLabel, m_moderateLabel, m_vigorousLabel, m_minuteText;
  std::string m_goodText, m_excellentText;
  COLORREF m_lightColour = 0, m_moderateColour = 0, m_vigorousColour = 0;
  COLORREF m_targetCellColour = 0, m_selectedTargetColour = 0;

  int m_smallPoints = 10, m_largePoints = 12, m_fontWeight = 600, m_circlePoints = 10;
  int m_moderateFrom = 0, m_moderateTo = 0;
  std::vector<DataViewColumn> m_columns;
  DataViewLayout m_layout;

  // Fonts of one drawing, made by Draw and freed before it returns.
  HFONT m_smallFont = nullptr, m_largeFont = nullptr, m_circleFont = nullptr;
};
