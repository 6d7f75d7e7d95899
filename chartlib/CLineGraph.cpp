/*
 * Adds a line with its own right-hand scale to a bar chart, and builds a step count chart on top
 * of that. Settings give the line's range and colours, SetCanvasRect makes room on the right,
 * DrawCanvasMeasure draws the scale, and DrawBarChart puts the line over the bars.
 * LineScaleNumbers and LineAxisLabelPlace only compute positions, so layout and drawing work from
 * the same figures. CStepGraph fills the day arrays from a text file and draws the average and
 * target legends, where the target's place depends on the average's.
 */
#include "CLineGraph.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "AxisLabelPlace.h"
#include "DrawFunctions.h"
#include "GraphCsv.h"
#include "GraphDraw.h"
#include "GraphLog.h"
#include "GraphText.h"
#include "fs/NativePath.h"

using namespace gdi;

CLineGraph::CLineGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                       HDC memDCBalloon)
    : CBarGraph(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  // These have to be set before the settings are read, because m_lineSeries decides how many line
  // colours ReadIniFile fetches.
  m_lineOn = 1;
  m_secondLine = 1;
  m_lineSeries = 1;
  m_lineDecimals = 0;
  m_rightLabels = 1;
  CLineGraph::ReadIniFile(kGraphIniPath);
}

long CLineGraph::ReadIniFile(const std::string& path) {
  const SectionReader ini = SectionOf(path, kShortSectionName);
  m_rightLabel = ini.Text("VLINEAXSLABEL");
  m_rightAxisSize = m_rightAxisSize2 = ini.Number("VLineAXSSIZE");
  for (int j = 0; j < m_lineSeries && j < 10; ++j) {
    m_lineColours[j] = ini.Colour("LINESCOLOR" + std::to_string(j) + "_RGB");
    m_lineTargetColours[j] = ini.Colour("LINES_TARGETCOLOR" + std::to_string(j) + "_RGB");
  }
  m_lineMax = ini.Number("CHARTLINEMAX");
  m_lineMin = ini.Number("CHARTLINEMIN");
  m_lineInterval = ini.Number("CHARTLINEINTERVAL");
  m_lineMaxBig = ini.Number("CHARTLINEMAX_BIG");
  m_lineIntervalBig = ini.Number("CHARTLINEINTERVAL_BIG");
  // Copies for ResetGraphMeasure, since the working values can change later: DrawCanvasMeasure,
  // for one, overwrites m_lineInterval. The minimum has no copy and is not touched by a reset.
  m_cfgLineMax = static_cast<int>(m_lineMax);
  m_cfgLineInterval = static_cast<int>(m_lineInterval);
  m_cfgLineMaxBig = m_lineMaxBig;
  m_cfgLineIntervalBig = m_lineIntervalBig;
  return 0;
}

long CLineGraph::ClearArrays() {
  CBarGraph::ClearArrays();
  m_lineValues.clear();
  m_secondLineValues.clear();
  m_targets.clear();
  m_values.clear();
  m_dates.clear();
  m_dayStatus.clear();
  m_linePoints.clear();
  return 0;
}

int CLineGraph::ResetGraphMeasure() {
  CBarGraph::ResetGraphMeasure();
  m_lineMax = m_cfgLineMax;
  m_lineInterval = m_cfgLineInterval;
  m_lineMaxBig = m_cfgLineMaxBig;
  m_lineIntervalBig = m_cfgLineIntervalBig;
  return 0;
}

void CLineGraph::SetCanvasRect() {
  CBarGraph::SetCanvasRect();
  // Mirrors the left margin on the right: with a drawing from 0 to 600 and a canvas starting at
  // 50, the canvas ends at 550. The base call must come first because it sets that left edge.
  m_canvasRect.right = m_drawRect.right - (m_canvasRect.left - m_drawRect.left);
  if (m_lineOn != 1) return;
  // The canvas, and the line's scale numbers with it, make room for the
  // line's axis label as the context measures it.
  const CRect label = LineAxisLabelPlace();
  // The scale numbers are placed from m_canvasRect.right, so they can be measured only after the
  // line above has set it. Moving the edge left afterwards takes them along, as they are computed
  // again when drawn.
  m_canvasRect.right -= AxisLabelClearance(label, DrawnRects(LineScaleNumbers()), m_canvasRect.right, CanvasSide::Left,
                                           AxisLabelGap(label.Width()));
}

// Computes text and place of each number without drawing it. SetCanvasRect uses the result to
// reserve room and DrawCanvasMeasure to draw, so a change here affects both. The list is empty
// when the line or its labels are switched off.
std::vector<CBarGraph::ScaleNumber> CLineGraph::LineScaleNumbers() {
  std::vector<ScaleNumber> numbers;
  if (m_lineOn != 1 || m_rightLabels != 1) return numbers;
  SelectedObject font(m_dc, PointFont(m_scaleLabelSize));
  // The loop below advances by this bounded step and not by the raw setting, as a step of zero
  // would never reach the maximum.
  const double interval = BoundedInterval(m_lineMin, m_lineMax, m_lineInterval);
  const CRect& c = m_canvasRect;
  int k = 0;
  for (double v = m_lineMin; v <= m_lineMax; v += interval, ++k) {
    ScaleNumber n;
    char label[64];
    // Whole values are written without decimals. For the others the format is put together first:
    // with m_lineDecimals at 1 it becomes "%-.1f", and 2.5 is written as "2.5".
    if (v == std::floor(v)) {
      std::snprintf(label, sizeof label, "%d", static_cast<int>(v));
    } else {
      char fmt[16];
      std::snprintf(fmt, sizeof fmt, "%%-.%df", m_lineDecimals);
      std::snprintf(label, sizeof label, fmt, v);
    }
    n.text = label;
    const gdi::SIZE size = MeasureText(m_dc, n.text, 0);
    // For a range of 0 to 200 on a canvas 400 high, the value 50 lies 100 above the bottom. An
    // empty range would divide by zero, so its number goes to the bottom.
    const int offset =
        m_lineMax > m_lineMin ? static_cast<int>((v - m_lineMin) * c.Height() / (m_lineMax - m_lineMin)) : 0;
    n.y = c.bottom - offset;
    const int top = n.y - size.cy / 2;
    n.rect = CRect(c.right + 5, top, c.right + 5 + size.cx, top + size.cy);
    // With m_coach set, every second number is left out, starting with the first: a scale of 0,
    // 10, 20, 30 shows 10 and 30. The others stay in the list, only marked as not drawn.
    n.drawn = m_coach == 0 || k % 2 == 1;
    numbers.push_back(std::move(n));
  }
  return numbers;
}

long CLineGraph::DrawCanvasMeasure() {
  CBarGraph::DrawCanvasMeasure();
  // The bounded step is stored, so it stays in force after this drawing until ResetGraphMeasure
  // brings the configured one back.
  if (m_lineOn == 1 && m_rightLabels == 1) m_lineInterval = BoundedInterval(m_lineMin, m_lineMax, m_lineInterval);
  const std::vector<ScaleNumber> numbers = LineScaleNumbers();
  {
    SelectedObject font(m_dc, PointFont(m_scaleLabelSize));
    SetBkMode(m_dc, TRANSPARENT);
    for (const ScaleNumber& n : numbers) {
      gdi::RECT rc = n.rect;
      if (n.drawn) DrawTextExA(m_dc, n.text, &rc, DT_LEFT | DT_SINGLELINE);
    }
  }
  m_lineScaleNumberRects = DrawnRects(numbers);
  DrawVLineAxsLabel();
  return 0;
}

// Uses only the top and bottom of the canvas and not its right edge, which lets SetCanvasRect call
// it while that edge is still being worked out. As the text is turned, its length cx counts as
// height: 100 long on a canvas from 0 to 400, it starts at 150.
CRect CLineGraph::LineAxisLabelPlace() {
  SelectedObject font(m_dc, PointFont(m_axisLabelSize, kLineAxisEscapement));
  gdi::SIZE size;
  GetTextExtentPoint32A(m_dc, CutText(m_rightLabel, 255), &size);
  return TurnedTextRect(static_cast<int>(m_drawRect.right - 0.1 * size.cy - 5),
                        (m_canvasRect.top + m_canvasRect.bottom - size.cx) / 2, size, kLineAxisEscapement);
}

long CLineGraph::DrawVLineAxsLabel() {
  if (m_lineOn != 1) return 0;
  m_lineAxisLabelRect = LineAxisLabelPlace();
  SelectedObject font(m_dc, PointFont(m_axisLabelSize, kLineAxisEscapement));
  // The text is cut at 255 characters just as it was when measured, so the drawn label matches the
  // stored rectangle.
  TextOutA(m_dc, m_lineAxisLabelRect.right, m_lineAxisLabelRect.top, CutText(m_rightLabel, 255));
  return 0;
}

long CLineGraph::DrawBarChart() {
  CBarGraph::DrawBarChart();
  if (m_lineOn != 1) return 0;
  // Points from an earlier drawing are dropped, so that a line is not joined to them.
  m_linePoints.clear();
  const CRect& c = m_canvasRect;
  const int n = DayCount();
  for (int d = 0; d < n; ++d) {
    for (int j = 0; j < m_lineSeries; ++j) {
      // Values lie day by day with the series side by side: with 2 series, day 3 and series 1 are
      // found at index 7. A short array only leaves points out.
      const std::size_t i = static_cast<std::size_t>(d) * m_lineSeries + j;
      if (i >= m_lineValues.size()) continue;
      // The mark is a twentieth of the canvas wide and centred in its day's column. With 8 days on
      // a width of 800, day 2 reaches from 230 to 270 around the centre 250. Without days the loop
      // does not run, so n is not zero here.
      const int left = c.left + c.Width() / (2 * n) + c.Width() * d / n - c.Width() / 40;
      const int right = left + c.Width() / 20;
      const double v = std::strtod(m_lineValues[i].c_str(), nullptr);
      int y;
      // Values beyond the scale are held at its edge. The test for an empty range has to stay
      // ahead of the division, whose divisor would otherwise be zero.
      if (v < m_lineMin) y = c.bottom;
      else if (v > m_lineMax) y = c.top;
      else if (m_lineMax <= m_lineMin) y = c.bottom;
      else y = c.bottom - static_cast<int>((v - m_lineMin) / (m_lineMax - m_lineMin) * c.Height());
      // Growing by index fills skipped places with default rectangles, so a point keeps the same
      // index as its value.
      if (m_linePoints.size() <= i) m_linePoints.resize(i + 1);
      m_linePoints[i] = CRect(left, y, right, y);
      // Only status 0 counts as a day with a value; a day without a status entry is treated as
      // having none. Its point is stored, but gets neither dot nor line.
      const bool here = d < static_cast<int>(m_dayStatus.size()) && m_dayStatus[d] == 0;
      // The ten colours repeat, so series 10 would take colour 0 again.
      const COLORREF colour = m_lineColours[j % 10];
      const int cx = (left + right) / 2;
      if (here) {
        HPEN pen = CreatePen(PS_SOLID, 1, colour);
        gdi::HBRUSH brush = CreateSolidBrush(colour);
        HGDIOBJ op = SelectObject(m_dc, pen), ob = SelectObject(m_dc, brush);
        const int r = (right - left) / 10;
        Ellipse(m_dc, cx - r, y - r, cx + r, y + r);
        SelectObject(m_dc, op);
        SelectObject(m_dc, ob);
        DeleteObject(pen);
        DeleteObject(brush);
      }
      // On the first day this unsigned subtraction wraps round to a huge number. The test d >= 1
      // comes first in the condition, so that number is not used as an index.
      const std::size_t prev = i - m_lineSeries;
      // Both neighbouring days must have status 0, so a day without a value leaves a gap in the
      // line and is not bridged.
      if (d >= 1 && here && m_dayStatus[d - 1] == 0 && prev < m_linePoints.size()) {
        const CRect& p = m_linePoints[prev];
        HPEN pen = CreatePen(PS_SOLID, 1, colour);
        DrawLine(m_dc, CPoint(cx, y), CPoint((p.left + p.right) / 2, p.top), pen);
        DeleteObject(pen);
      }
    }
  }
  return 0;
}

// ---- CStepGraph -------------------------------------------------------------

CStepGraph::CStepGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                       HDC memDCBalloon)
    : CLineGraph(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  m_series = 1;
}

long CStepGraph::ReadDataFile(const std::string& path) {
  writeLog(kGraphLogPath, "CStepGraph::ReadDataFile");
  std::FILE* f = std::fopen(platform::NativePath(path).c_str(), "r");
  if (!f) return chart::kReadFileNotOpened;
  // Clearing waits until the file is open, so a file that cannot be opened leaves the data already
  // loaded as it was.
  ResetForRead(false);
  char line[1280];
  int days = 0;
  // The second read overwrites the first, so the opening line of the file is skipped and the
  // header fields come from the second. Day lines start with the third.
  if (std::fgets(line, sizeof line, f) && std::fgets(line, sizeof line, f)) {
    m_header0 = getCSV(line, 0);
    m_header1 = getCSV(line, 1);
    m_max = std::atoi(getCSV(line, 7).c_str());
    m_min = 0;
    m_interval = 1000;
    FallBackScaleMax(10000);
    m_average = getCSV(line, 9);
    while (std::fgets(line, sizeof line, f)) {
      ++days;
      m_dates.push_back(getCSV(line, 1));
      const int status = std::atoi(getCSV(line, 0).c_str());
      m_dayStatus.push_back(status);
      // Each day line adds one entry to the dates, the status list and the values, with an empty
      // text for a day whose status is not 0, so one index means the same day in all three.
      m_values.push_back(status == 0 ? getCSV(line, 4) : "");
    }
  }
  std::fclose(f);
  return days == 0 ? chart::kReadNoDayLine : chart::kOk;
}

// Shared by DrawAverage and DrawTargetWithPen, so the legend is measured with the same text
// whether or not the average is printed.
std::string CStepGraph::AverageLegendText() const {
  char text[1024];
  std::snprintf(text, sizeof text, "  %s: %s %s", m_averageLabel.c_str(), m_average.c_str(), m_vLabel.c_str());
  return text;
}

void CStepGraph::DrawAverage() {
  HPEN pen = CreatePen(PS_DOT, 1, m_averageColour);
  HGDIOBJ old = SelectObject(m_dc, pen);
  const std::string text = AverageLegendText();
  const gdi::SIZE size = MeasureText(m_dc, text, DT_SINGLELINE);
  const int right = m_canvasRect.right - m_drawRect.left;
  // Stored as a member because DrawTargetWithPen places its own legend beside it; when both are
  // printed, the average has to be drawn first.
  m_averageLegendRect = CRect(right - size.cx, m_titleRect.bottom - size.cy, right, m_titleRect.bottom);
  DrawAverageLines(m_averageLegendRect, -1);
  gdi::RECT rc = m_averageLegendRect;
  DrawTextExA(m_dc, text, &rc, DT_BOTTOM | DT_RIGHT | DT_SINGLELINE);
  SelectObject(m_dc, old);
  DeleteObject(pen);
}

void CStepGraph::DrawTarget() { DrawTargetWithPen(PS_DASH); }

void CStepGraph::DrawTargetWithPen(int penStyle) {
  HPEN pen = CreatePen(penStyle, 1, m_targetColour);
  HGDIOBJ old = SelectObject(m_dc, pen);
  // Without a printed average no legend rectangle has been set for this drawing, so one is made up
  // past the drawing's width. It is not painted, but its top still gives the target legend its
  // height on the page.
  if (m_printAverage == 0) {
    const gdi::SIZE size = MeasureText(m_dc, AverageLegendText(), DT_SINGLELINE);
    const int left = m_drawRect.Width();
    m_averageLegendRect = CRect(left, m_titleRect.bottom - size.cy, left + size.cx, m_titleRect.bottom);
  }
  char text[512];
  std::snprintf(text, sizeof text, "  %s ", m_targetLabel.c_str());
  const gdi::SIZE size = MeasureText(m_dc, text, DT_SINGLELINE);
  // Leaves 80 units between the legends: an average legend starting at 400 makes the target's end
  // at 320. Alone, the target legend moves to the canvas's right edge.
  const int right = m_printAverage == 1 ? m_averageLegendRect.left - 80 : m_canvasRect.right;
  m_targetLegendRect =
      CRect(right - size.cx, m_averageLegendRect.top, right, m_averageLegendRect.top + size.cy);
  DrawTargetLines(m_targetLegendRect, -1, false);
  gdi::RECT rc = m_targetLegendRect;
  DrawTextExA(m_dc, text, &rc, DT_BOTTOM | DT_RIGHT | DT_SINGLELINE);
  // The old pen goes back before the new one is deleted, as GDI requires for an object in use.
  SelectObject(m_dc, old);
  DeleteObject(pen);
}
