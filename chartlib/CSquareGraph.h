#pragma once
// A square divided into four coloured quadrants by a vertical and a
// horizontal target line, with numbered scales, axis captions, a legend of
// the quadrants and a box of the share of points in each quadrant. Its
// reader takes the chart interface file (three heading lines, then a line
// per day); the axes and the quadrant counts are given by the caller.
#include <string>

#include "CGraph.h"

class CSquareGraph : public CGraph {
 public:
  enum Quadrant { LeftUpper = 0, RightUpper = 1, LeftLower = 2, RightLower = 3 };
  struct Axis {
    int min = 0;
    int max = 100;
    int target = 50;
    int step = 20;
  };

  CSquareGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);
  ~CSquareGraph() override;

  long ClearArrays() override;
  long ReadIniFile(const std::string& file) override;
  long ReadDataFile(const std::string& path) override;
  long Draw(CRect rect, const std::string& path) override;
  virtual void DrawSecExs();
  virtual long DrawVAxsLabel();
  virtual long DrawHAxsLabel();
  virtual long DrawCanvas();
  virtual long DrawTargetAverage();
  virtual long DrawPoints();
  virtual long DrawPoint(int x, int y, const std::string& text);
  virtual long GetGraphMeasure();

  // The axes: a range that is empty or reversed is widened to one unit and a
  // step below 1 becomes the whole range, so the scales always end.
  void SetAxes(const Axis& vertical, const Axis& horizontal);
  // Points counted in the left-upper, left-lower, right-upper and
  // right-lower quadrants (column by column). Each read counts its days with
  // data anew: a day is a point of its steps (over HAXSSTEPS_PER_UNIT) and
  // its minutes at or above the minimum level; a point on a target line
  // counts on the right or upper side.
  void SetQuadrantCounts(int leftUpper, int leftLower, int rightUpper, int rightLower);
  const int* QuadrantCounts() const { return m_counts; }

  // The four percentage texts of the box, in the same order as the counts.
  static void PercentTexts(const int counts[4], std::string out[4]);

  int MinimumLevel() const { return m_minimumLevel; }
  const CString& HeadingCaption() const { return m_headingCaption; }
  const CString& FirstTargetText() const { return m_targetText[0]; }
  const CString& SecondTargetText() const { return m_targetText[1]; }
  const CStringArray& LevelMinutes() const { return m_levelMinutes; }
  const CStringArray& Steps() const { return m_steps; }
  const CString& VerticalCaption() const { return m_vCaption; }
  const CRect& SquareRect() const { return m_square; }
  const CRect& QuadrantRect(Quadrant q) const { return m_quadrantRect[q]; }

 private:
  void CountDays();
  HFONT MakeTextFont(int size, int escapement) const;

  int m_pointsFlag = 1;
  int m_minimumLevel = 0;
  CString m_headingCaption;
  CString m_targetText[2];
  CString m_headingValues[3];
  CString m_avePoint, m_point;
  int m_pointSize = 0;
  CStringArray m_steps;
  CStringArray m_energy;
  CStringArray m_levelMinutes;
  Axis m_v;
  Axis m_h;
  CString m_vCaption, m_hCaption;
  int m_textSize = 0;
  int m_hAxsSize = 0;
  CString m_quadrantLabel[4];
  COLORREF m_quadrantColour[4] = {0, 0, 0, 0};
  CRect m_quadrantRect[4];
  CRect m_square;
  CString m_targetLabel, m_averageLabel;
  COLORREF m_targetColour = 0, m_averageColour = 0;
  CString m_leftSpace, m_rightSpace;
  int m_stepsPerUnit = 1;
  int m_counts[4] = {0, 0, 0, 0};  // left-upper, left-lower, right-upper, right-lower
};
