#pragma once
// A pie of three activity classes (light, moderate, vigorous) with a legend
// of colour boxes, labels, percentages and minutes. The values are the
// minutes per intensity level; the class boundaries split them in groups.
#include <string>

#include "CGraph.h"

class CCircleGraph : public CGraph {
 public:
  CCircleGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);
  ~CCircleGraph() override;

  long ReadIniFile(const std::string& file) override;
  long SetData(const CStringArray& values);
  long Draw(CRect rect, const std::string& path) override;
  virtual long DrawSeparate(CRect rect, const std::string& path);
  virtual void DrawCircle();
  void DrawSecExs();
  void CalcCircleRect();

  // Levels 1..9 stored at indexes 0..8: boundaries 4 and 6 (the default) make
  // the groups levels 1-3, 4-6 and 7-9.
  void SetClassBoundaries(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
  }
  double Percent(int group) const { return m_percent[group]; }
  double Sum(int group) const { return m_sum[group]; }
  const CRect& CircleRect() const { return m_circleRect; }
  const CRect& LegendRect() const { return m_legendRect; }

  // The three percentages as the legend writes them: one decimal each, the
  // largest taking up the difference to 100.
  static void RoundToHundred(double& p1, double& p2, double& p3);

 private:
  long DrawWithLayout(CRect rect, const std::string& path, int separate);

  int m_lower = 4;
  int m_upper = 6;
  int m_separate = 0;
  CRect m_legendRect;
  CRect m_circleRect;
  COLORREF m_colour[3] = {0, 0, 0};  // light, moderate, vigorous
  CString m_label[3];
  double m_percent[3] = {0, 0, 0};
  double m_sum[3] = {0, 0, 0};
  CString m_minutesUnit;
};
