#pragma once
// One row of the 24-hour activity chart: the day's 720 two-minute
// intensities as a filled polygon over the bands of the three intensity
// classes, with hour labels, event markers, the date and a line of the
// day's totals; right of it (Japanese look) the minutes at each intensity
// level 1 to 9 as bars coloured by class. The week chart hands each row its
// day through Set and draws it; nothing else builds one.
#include <array>

#include "CGraph.h"
#include "CircadianDay.h"
#include "Intensity.h"

class CCircadianGraph : public CGraph {
 public:
  CCircadianGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);

  long ReadIniFile(const std::string& path) override;
  // Draws the day handed over by Set into `rect`; the path is not read.
  long Draw(CRect rect, const std::string& path) override;
  void DrawSideBar() override {}
  long DrawNoRecordsMessage() override;
  long DrawNoDataMessage() override;
  long DrawExcludeMessage() override;

  // Takes one day (a copy) for the weekday row `row`, with the class limits
  // and the window and target it is drawn for; `rect` becomes the chart
  // rectangle until the next draw.
  virtual void Set(HWND wnd, HDC target, CRect rect, const CircadianDay& day, IntensityThresholds thresholds, int row);
  // Forgets the day: the row then draws blank.
  void Clear();
  virtual void DrawLeftGraph();
  virtual void DrawRightGraph();
  virtual void WriteMessage();
  virtual void SetLeftRect();
  virtual void SetRightRect();
  virtual void CalcLongestDay();
  virtual void DrawDate();
  virtual void DrawPolygon();
  virtual void DrawClasses();
  virtual void DrawEvent();

  // With 1 the finished row goes to GMemDCCir instead of GMemDC.
  void SetSecondTarget(int flag) { m_secondTarget = flag; }
  int Lang() const { return m_lang; }

  // Read access for the week chart and tests.
  const CircadianDay& Day() const { return m_day; }
  IntensityThresholds Thresholds() const { return m_thresholds; }
  int Row() const { return m_row; }
  const CRect& LeftGraph() const { return m_left; }
  const CRect& RightGraph() const { return m_right; }
  const CRect& DateRect() const { return m_dateRect; }
  const std::string& LongestDayName() const { return m_longestDayName; }
  int MessageSize() const { return m_messageFontSize; }

 private:
  HFONT PointFont(int points, int escapement = 0) const;
  // The class colour of intensity level 1 to 9.
  COLORREF LevelColour(int level) const;

  CircadianDay m_day;
  IntensityThresholds m_thresholds{4.0, 6.0};
  int m_row = 0;
  CRect m_left;
  CRect m_dateRect;
  CRect m_right;

  COLORREF m_vigorousColour = 0, m_moderateColour = 0, m_lightColour = 0, m_eventColour = 0;
  COLORREF m_polygonColour = 0;
  std::string m_vigorousLabel, m_moderateLabel, m_lightLabel, m_calmLabel;
  std::string m_stepUnit, m_activityEnergyUnit, m_totalEnergyUnit, m_timeUnit;
  std::string m_exerciseUnit, m_exerciseLabel, m_torokenText;
  std::string m_intensityHeading, m_minutesCaption;
  std::array<std::string, 7> m_dayNames;  // abbreviated, Monday first
  std::string m_longestDayName;

  int m_scaleMax = 40;  // minutes at the right edge of the level-minutes graph
  int m_scaleStep = 20;
  int m_dateFontSize = 14;
  int m_classLabelFontSize = 12;
  int m_axisFontSize = 12;
  int m_messageFontSize = 12;
};
