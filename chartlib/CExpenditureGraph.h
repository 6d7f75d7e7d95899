#pragma once
// Energy charts. CExpenditureGraph: each day's total expenditure as two
// stacked parts (activity energy below, the rest above), an average intake
// band and a legend of the parts. CActivityCalGraph: one bar of activity
// energy per day or period, coloured by the day's target, target always drawn.
#include "CLineGraph.h"

class CExpenditureGraph : public CLineGraph {
 public:
  CExpenditureGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                    HDC memDCBalloon);

  long ReadDataFile(const std::string& path) override;
  long ReadIniFile(const std::string& path) override;
  long Draw(CRect rect, const std::string& path) override;
  void SetCanvasRect() override;
  void DrawSecExs() override;
  virtual long DrawAverageIntake();

 protected:
  std::string m_part1Label;
  std::string m_part2Label;
  std::string m_intakeLabel;
  CRect m_legend1Rect;
  CRect m_legend2Rect;
  COLORREF m_intakeColour = 0;
  std::string m_averageIntake;
  CRect m_intakeBand;
  int m_headerNumber = 0;
  int m_intakeLabelSize = 10;
};

class CActivityCalGraph : public CExpenditureGraph {
 public:
  CActivityCalGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                    HDC memDCBalloon);

  long ReadDataFile(const std::string& path) override;
  void DrawSecExs() override;
};

// Narrow screens (a desktop work area of 820 pixels or less) get dates three
// points smaller.
bool IsNarrowWorkArea(HWND wnd);
