/*
 * Turns the rows of a text file into energy bars on top of the line and bar chart classes. Draw
 * first fills the arrays through the virtual ReadDataFile, then paints backdrop, canvas, intake
 * band, scale, bars, labels and legend into the drawing context, and copies the picture last. The
 * derived chart inherits that sequence and changes what feeds it: it reads another column layout,
 * stores one value per day instead of two, and draws no legend of parts. Dates, statuses and
 * values are matched by position, so a reader must append to them in step.
 */
#include "CExpenditureGraph.h"

#include <cstdio>
#include <cstdlib>

#include "DrawFunctions.h"
#include "GraphCsv.h"
#include "GraphDraw.h"
#include "GraphLog.h"
#include "GraphText.h"
#include "fs/NativePath.h"

using namespace gdi;

bool IsNarrowWorkArea(HWND wnd) {
  const gdi::RECT area = GetWorkArea(wnd);
  return area.right - area.left <= 820;
}

CExpenditureGraph::CExpenditureGraph(HWND wnd, HDC target, const std::string& section, HDC memDC,
                                     HDC memDCCir, HDC memDCBalloon)
    : CLineGraph(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  // Two values are stacked per day. This is set before the settings are read, since the bar keys
  // are read again for two parts.
  m_series = 2;
  m_decimals = 0;
  m_printTarget = 1;
  m_printAverage = 0;
  m_intakeLabelSize = 10;
  CExpenditureGraph::ReadIniFile(kGraphIniPath);
}

long CExpenditureGraph::ReadIniFile(const std::string& path) {
  // Again the bar keys, now that there are two parts to colour.
  CBarGraph::ReadIniFile(path);
  const SectionReader ini = SectionOf(path);
  m_part1Label = ini.Text("EX1_LABEL");
  m_part2Label = ini.Text("EX2_LABEL");
  m_intakeLabel = ini.Text("AVERAGE_INTAKE_LABEL");
  m_intakeColour = ini.Colour("INTAKECOLOR_RGB");
  return 0;
}

long CExpenditureGraph::Draw(CRect rect, const std::string& path) {
  // The read comes first because DrawBackdrop works out the no-records, no-data and excluded flags
  // from the statuses it leaves behind.
  ReadDataFile(path);
  const long rc = DrawBackdrop(rect);  // copied once, at the end
  if (rc != 0) return rc;
  DrawRectangle(m_dc, m_canvasRect, m_canvasColour, m_canvasColour, 1);
  // The band goes onto the freshly filled canvas before the bars, so that it cannot cover them.
  DrawAverageIntake();
  DrawCanvasMeasure();
  DrawBarChart();
  DrawCanvas();
  DrawTargetAverage();
  DrawValueOnBar();
  DrawDate();
  DrawVAxsLabel();
  DrawHAxsLabel();
  DrawSecExs();
  BitBlt();
  return 0;
}

void CExpenditureGraph::SetCanvasRect() { CLineGraph::SetCanvasRect(); }

long CExpenditureGraph::DrawAverageIntake() {
  const double v = std::strtod(m_averageIntake.c_str(), nullptr);
  // A maximum of 0 would divide by zero; there is no band to show then.
  if (v < m_min || v > m_max || m_max <= 0) return 0;
  const CRect& c = m_canvasRect;
  // The height is the intake's share of the maximum in whole pixels: 2000 of 10000 on a canvas 300
  // high gives 600000 / 10000 = 60 pixels up from the bottom.
  m_intakeBand = CRect(c.left, c.bottom - static_cast<int>(v * c.Height()) / m_max, c.right, c.bottom);
  DrawRectangle(m_dc, m_intakeBand, m_intakeColour, m_intakeColour, 1);
  SelectedObject font(m_dc, PointFont(m_intakeLabelSize));
  gdi::RECT rc{c.right, m_intakeBand.top, m_drawRect.right, m_drawRect.bottom};
  DrawTextExA(m_dc, CutText(m_intakeLabel, 255), &rc, DT_WORDBREAK);
  return 0;
}

void CExpenditureGraph::DrawSecExs() {
  SelectedObject font(m_dc, PointFont(m_targetSize));
  const gdi::SIZE s1 = MeasureText(m_dc, m_part1Label, 0);
  const gdi::SIZE s2 = MeasureText(m_dc, m_part2Label, 0);
  const int top = m_targetLegendRect.top;
  // The legend is laid out from right to left, so m_targetLegendRect must already have its place.
  // With its left at 700, a second label 100 wide and 16 high spans 520 to 620, and a first label
  // 90 wide spans 398 to 488; the gap of two text heights leaves room for the second label's
  // square at 501 to 517.
  const int right2 = m_targetLegendRect.left - 80;
  m_legend2Rect = CRect(right2 - s2.cx, top, right2, top + s2.cy);
  const int right1 = m_legend2Rect.left - 2 * s2.cy;
  m_legend1Rect = CRect(right1 - s1.cx, top, right1, top + s1.cy);
  gdi::RECT r1 = m_legend1Rect, r2 = m_legend2Rect;
  DrawTextExA(m_dc, m_part1Label, &r1, DT_RIGHT);
  DrawTextExA(m_dc, m_part2Label, &r2, DT_RIGHT);
  const int q1 = s1.cy, q2 = s2.cy;
  const CRect firstRight(m_legend1Rect.left - 3 - q1, top, m_legend1Rect.left - 3, top + q1);
  const CRect firstLeft(firstRight.left - q1, top, firstRight.left, top + q1);
  DrawRectangle(m_dc, firstLeft, m_barColours[0], m_barColours[0], 1);
  DrawRectangle(m_dc, firstRight, m_barColours[1], m_barColours[1], 1);
  DrawRectangle(m_dc, CRect(m_legend2Rect.left - 3 - q2, top, m_legend2Rect.left - 3, top + q2), m_barColours[1],
                m_barColours[1], 1);
}

long CExpenditureGraph::ReadDataFile(const std::string& path) {
  writeLog(kGraphLogPath, "CExpenditureGraph::ReadDataFile");
  std::FILE* f = std::fopen(platform::NativePath(path).c_str(), "r");
  if (!f) return chart::kReadFileNotOpened;
  ResetForRead(true);
  char line[1280];
  int days = 0;
  // The second read overwrites the first line, so the header fields come from line two.
  if (std::fgets(line, sizeof line, f) && std::fgets(line, sizeof line, f)) {
    m_header0 = getCSV(line, 0);
    m_header1 = getCSV(line, 1);
    m_averageIntake = getCSV(line, 2);
    m_max = std::atoi(getCSV(line, 4).c_str());
    m_min = 0;
    m_interval = 500;
    m_headerNumber = std::atoi(getCSV(line, 5).c_str());
    FallBackScaleMax(10000);
    m_average.clear();
    while (std::fgets(line, sizeof line, f)) {
      ++days;
      m_dates.push_back(getCSV(line, 1));
      const int status = std::atoi(getCSV(line, 0).c_str());
      m_dayStatus.push_back(status);
      if (status == 0) {
        const int total = std::atoi(getCSV(line, 2).c_str());
        const int activity = std::atoi(getCSV(line, 3).c_str());
        m_values.push_back(std::to_string(activity));
        // A total of 2300 with 500 of activity is stored as 500 and 1800, lower part first.
        m_values.push_back(std::to_string(total - activity));
      } else {
        // A day with another status still takes two places, or the values of later days would
        // shift to the wrong dates.
        m_values.push_back("");
        m_values.push_back("");
      }
    }
  }
  std::fclose(f);
  return days == 0 ? chart::kReadNoDayLine : chart::kOk;
}

// ---- CActivityCalGraph ------------------------------------------------------

CActivityCalGraph::CActivityCalGraph(HWND wnd, HDC target, const std::string& section, HDC memDC,
                                     HDC memDCCir, HDC memDCBalloon)
    : CExpenditureGraph(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  // The base constructor has already run with two series and read the settings, so these
  // assignments override what it left.
  m_series = 1;
  m_printTarget = 1;
  m_lineOn = 0;
  m_lineSeries = 0;
  m_clickEnabled = 0;
  if (IsNarrowWorkArea(wnd)) m_dateSize -= 3;
}

void CActivityCalGraph::DrawSecExs() {}

long CActivityCalGraph::ReadDataFile(const std::string& path) {
  writeLog(kGraphLogPath, "CActivityCalGraph::ReadDataFile");
  ResetGraphMeasure();
  std::FILE* f = std::fopen(platform::NativePath(path).c_str(), "r");
  if (!f) return chart::kReadFileNotOpened;
  ResetForRead(true);
  char line[1280];
  int days = 0;
  if (std::fgets(line, 1279, f) && std::fgets(line, 1279, f)) {
    m_header0 = getCSV(line, 0);
    m_header1 = getCSV(line, 1);
    // The inherited Draw still calls DrawAverageIntake; an intake of 0 puts the band's top on the
    // canvas bottom, so it has no height.
    m_averageIntake.assign(1, '0');
    FallBackScaleMax(10000);
    if (std::fgets(line, sizeof line, f)) {
      m_average = getCSV(line, 2);
      while (std::fgets(line, sizeof line, f)) {
        ++days;
        m_dates.push_back(PeriodLabel(getCSV(line, 1), getCSV(line, 2)));
        const int status = std::atoi(getCSV(line, 0).c_str());
        m_dayStatus.push_back(status);
        m_targets.push_back(getCSV(line, 9));
        m_values.push_back(status == 0 ? getCSV(line, 11) : "");
      }
    }
  }
  std::fclose(f);
  if (days == 0) return chart::kReadNoDayLine;
  GetGraphMeasure();
  return 0;
}
