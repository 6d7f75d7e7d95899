/*
 * Draws a bar chart with a planned-weight line and measured-weight squares over it, on a second
 * scale fitted to the grid of the bars. Draw reads the chart file and then the weight file, whose
 * header line fixes the scale and whose day lines fill three parallel arrays. PointX and WeightY
 * turn those arrays into pixels for the line, the squares and the scale labels, so the arrays must
 * keep equal lengths and the scale must be fitted before drawing starts.
 */
#include "CSimulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "DrawFunctions.h"
#include "GraphCsv.h"
#include "GraphDraw.h"
#include "GraphFile.h"
#include "GraphText.h"

using namespace gdi;

namespace {

// Text that does not start with a number, empty text included, gives 0, so callers that must tell
// a missing weight from zero test for empty text first.
double Weight(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// An empty string counts as blank too. A stray blank line kept as a weight point would narrow the
// slot PointX gives to the others.
bool Blank(const char* line) {
  for (; *line; ++line)
    if (*line != ' ' && *line != '\r' && *line != '\n' && *line != '\t') return false;
  return true;
}

}  // namespace

CSimulation::CSimulation(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon)
    : CActivityCalGraph(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  m_lineOn = 0;
  m_lineSeries = 0;
  m_transparentValues = 1;
  // Virtual dispatch during construction stops at this class, so a derived override of ReadIniFile
  // is not run from here; the qualified call makes that plain.
  CSimulation::ReadIniFile(kGraphIniPath);
}

// Reads just the keys this class adds and does not call the base reader, so a second call with
// another path leaves the base settings as they were.
long CSimulation::ReadIniFile(const std::string& path) {
  const SectionReader ini = SectionOf(path, kShortSectionName);
  m_overColour = ini.Colour("OVERWEIGHTCOLOR_RGB");
  m_underColour = ini.Colour("UNDERWEIGHTCOLOR_RGB");
  m_planColour = ini.Colour("TARGETWEIGHTCOLOR_RGB");
  m_weightLabel = ini.Text("WEIGHTSTRING");
  m_targetWeightLabel = ini.Text("TARGETWEIGHTSTRING");
  return 0;
}

// The weight scale is fitted once, during the second read, to the bar grid as it stands then;
// changing m_min or m_max later does not refit it. Neither read's result stops the drawing.
// Weights are drawn after the bars so that they lie on top of them.
long CSimulation::Draw(CRect rect, const std::string& path) {
  ReadDataFile(path);
  ReadWeightDataFile(path + ".sim");
  const long rc = DrawBackdrop(rect);  // copied once, at the end
  if (rc != 0) return rc;
  DrawRectangle(m_dc, m_canvasRect, m_canvasColour, m_canvasColour, 1);
  DrawCanvasMeasure();
  DrawBarChart();
  DrawWeightValue();
  DrawCanvas();
  DrawValueOnBar();
  DrawDate();
  DrawVAxsLabel();
  DrawHAxsLabel();
  DrawSecExs();
  BitBlt();
  return 0;
}

int CSimulation::GridSteps() const {
  const int steps = static_cast<int>((m_max - m_min) / GridInterval());
  // A scale without a whole interval still gets one weight interval, so the
  // weight scale always has a range to divide by.
  return std::max(1, steps);
}

// For start 80, target 70 and 5 grid steps: the top is 82, the provisional bottom 69 and the span
// 13, so the step is 13 / 5 + 1 = 3 and the final bottom 82 - 15 = 67.
void CSimulation::FitWeightScale(int start, int target) {
  const int steps = GridSteps();
  m_weightMax = static_cast<int>(std::ceil(std::max(start, target) + 1.9));
  m_weightMin = std::max(0, static_cast<int>(std::floor(std::min(start, target) - 0.9)));
  const int span = m_weightMax - m_weightMin;
  m_weightStep = span > steps ? span / steps + 1 : 1;
  // Recomputing the bottom from the top makes the range an exact multiple of the step, so the
  // weight labels end exactly on it.
  m_weightMin = m_weightMax - steps * m_weightStep;
}

long CSimulation::ReadWeightDataFile(const std::string& path) {
  ChartFile f = OpenChartFile(path);
  if (!f) return chart::kReadFileNotOpened;
  try {
    m_plannedWeights.clear();
    m_measuredWeights.clear();
    m_weightDates.clear();
    char line[1280];
    // The first line is read just to step past it; the second replaces it in the buffer and holds
    // start date, start weight, goal date and target weight.
    if (!std::fgets(line, sizeof line, f.get()) || !std::fgets(line, sizeof line, f.get()))
      return chart::kReadNoDayLine;
    m_planStart = getCSV(line, 0);
    m_goalDate = getCSV(line, 2);
    // The scale takes the weights as whole numbers, their fraction dropped.
    FitWeightScale(static_cast<int>(Weight(getCSV(line, 1))), static_cast<int>(Weight(getCSV(line, 3))));
    while (std::fgets(line, sizeof line, f.get())) {
      if (Blank(line)) continue;
      // The three arrays grow together, empty fields included, so one index means the same day in
      // each.
      m_weightDates.push_back(getCSV(line, 0));
      m_measuredWeights.push_back(getCSV(line, 1));
      m_plannedWeights.push_back(getCSV(line, 2));
    }
    return m_weightDates.empty() ? chart::kReadNoDayLine : chart::kOk;
  } catch (...) {
    return chart::kReadException;
  }
}

// The odd numerator picks the middle of a slot: with 7 points on a canvas 700 wide, point 0 lies
// 50 from the left edge and point 1 lies 150.
int CSimulation::PointX(int j) const {
  const int n = static_cast<int>(m_weightDates.size());
  if (n == 0) return m_canvasRect.left;
  return m_canvasRect.left + m_canvasRect.Width() * (2 * j + 1) / (2 * n);
}

// On a scale from 67 to 82 and a canvas 300 high, weight 70 lies 3 * 300 / 15 = 60 above the
// bottom. The guard keeps an unfitted scale from dividing by zero.
int CSimulation::WeightY(double weight) const {
  const CRect& c = m_canvasRect;
  if (m_weightMax <= m_weightMin) return c.bottom;
  return c.bottom - static_cast<int>((weight - m_weightMin) * c.Height()) / (m_weightMax - m_weightMin);
}

// The plan line starts after the plan's start date; a point without a
// planned weight has no place on it.
bool CSimulation::PlanSegmentDrawn(int j) const {
  // Dates are compared as text, which follows the calendar only if both are written year first
  // with fixed widths. The index checks must stay in front of the array accesses.
  return j >= 1 && j < static_cast<int>(m_weightDates.size()) && m_weightDates[j - 1] > m_planStart &&
         !m_plannedWeights[j].empty() && !m_plannedWeights[j - 1].empty();
}

long CSimulation::DrawNoDataMessage() {
  for (int j = 1; j < static_cast<int>(m_weightDates.size()); ++j)
    if (PlanSegmentDrawn(j)) return 0;
  return CActivityCalGraph::DrawNoDataMessage();
}

long CSimulation::DrawWeightValue() {
  const CRect& c = m_canvasRect;
  const int half = c.Width() / 100;
  HPEN pen = CreatePen(PS_SOLID, 1, m_planColour);
  HGDIOBJ oldPen = SelectObject(m_dc, pen);
  const int n = static_cast<int>(m_weightDates.size());
  for (int j = 0; j < n; ++j) {
    const int x = PointX(j);
    const std::string& planned = m_plannedWeights[j];
    if (PlanSegmentDrawn(j)) {
      const int y = WeightY(Weight(planned));
      const int previousX = PointX(j - 1), previousY = WeightY(Weight(m_plannedWeights[j - 1]));
      // Three one-pixel lines, each a row apart, give the plan line its thickness.
      for (int lift = 2; lift >= 0; --lift) {
        MoveToEx(m_dc, x, y - lift, nullptr);
        LineTo(m_dc, previousX, previousY - lift);
      }
    }
    if (m_measuredWeights[j].empty()) continue;
    const double measured = Weight(m_measuredWeights[j]);
    // A weight below the scale gets no square, while one above it is held at the top edge.
    if (measured < m_weightMin) continue;
    // Measured and planned weights are both compared and placed with their
    // fractions, as the plan line is drawn.
    const int y = std::clamp(WeightY(measured), c.top, c.bottom);
    // A day without a planned weight compares against 0, so a positive measured weight there takes
    // the over colour.
    const COLORREF colour = Weight(planned) >= measured ? m_underColour : m_overColour;
    DrawRectangle(m_dc, CRect(x - half, y - half, x + half, y + half), colour, colour, 1);
  }
  SelectObject(m_dc, oldPen);
  DeleteObject(pen);
  return 0;
}

long CSimulation::DrawCanvas() {
  CBarGraph::DrawCanvas();
  SetBkMode(m_dc, TRANSPARENT);
  const CRect& c = m_canvasRect;
  if (m_weightMax > m_weightMin) {
    SelectedObject font(m_dc, PointFont(m_axisLabelSize));
    // The loop ends because FitWeightScale never sets a step below 1.
    for (int w = m_weightMax; w >= m_weightMin; w -= m_weightStep) {
      char label[16];
      std::snprintf(label, sizeof label, "%d", w);
      gdi::RECT rc{c.right + 2, WeightY(w), m_drawRect.right, c.bottom};
      const int h = MeasureText(m_dc, label, DT_SINGLELINE).cy;
      rc.top -= h / 2;
      rc.bottom = rc.top + h;
      DrawTextExA(m_dc, label, &rc, DT_LEFT | DT_SINGLELINE);
    }
  }
  SelectedObject font(m_dc, PointFont(m_axisLabelSize, 2700));
  const std::string label = CutText(m_weightLabel, 255);
  gdi::SIZE size;
  GetTextExtentPoint32A(m_dc, label, &size);
  // Text turned by 270 degrees runs downwards, so it starts half its length above the middle of
  // the canvas.
  TextOutA(m_dc, static_cast<int>(m_drawRect.right - 0.2 * size.cy), (c.top + c.bottom - size.cx) / 2, label);
  return 0;
}

// The legend is laid out from right to left: each label is placed by its right edge, and the next
// item starts from the left edge of what was just drawn.
void CSimulation::DrawSecExs() {
  SetBkMode(m_dc, TRANSPARENT);
  SelectedObject font(m_dc, PointFont(m_targetSize));
  const CRect& c = m_canvasRect;
  auto drawLabel = [&](const std::string& text, int right, int top) {
    const gdi::SIZE size = MeasureText(m_dc, text, DT_SINGLELINE);
    gdi::RECT rc{right - size.cx, top, right, top + size.cy};
    DrawTextExA(m_dc, text, &rc, DT_SINGLELINE);
    return CRect(rc);
  };
  auto square = [&](const CRect& label, COLORREF colour) {
    const int h = label.Height();
    const CRect box(static_cast<int>(label.left - 1.5 * h), label.top, static_cast<int>(label.left - 0.5 * h),
                    label.top + h);
    DrawRectangle(m_dc, box, colour, colour, 1);
    return box;
  };

  // The plan: its label at the canvas's right edge, a sample of its line.
  const int top = static_cast<int>(c.top - 1.2 * MeasureText(m_dc, m_targetWeightLabel, DT_SINGLELINE).cy);
  const CRect plan = drawLabel(m_targetWeightLabel, c.right, top);
  const int h = plan.Height();
  const int sampleLeft = static_cast<int>(plan.left - 2.5 * h);
  const int sampleRight = static_cast<int>(plan.left - 0.5 * h);
  const int middle = (plan.top + plan.bottom) / 2;
  HPEN pen = CreatePen(PS_SOLID, 1, m_planColour);
  HGDIOBJ oldPen = SelectObject(m_dc, pen);
  for (int k = -2; k <= 1; ++k) {
    MoveToEx(m_dc, sampleLeft, middle + k, nullptr);
    LineTo(m_dc, sampleRight, middle + k);
  }
  SelectObject(m_dc, oldPen);
  DeleteObject(pen);

  // Measured weights are marked in two colours, at or below the plan and
  // above it, so their legend shows both: the under colour left of the
  // over colour. Then the bars.
  const CRect weight = drawLabel(m_weightLabel, sampleLeft - h, top);
  const CRect overBox = square(weight, m_overColour);
  const int h2 = weight.Height();
  // Only the left edge, top and height of the passed rectangle matter to square, hence the 0 for
  // its right. With a height of 20 and overBox at 100, the left edge is 106 and the box spans 76
  // to 96, leaving a gap of 4.
  const CRect underBox = square(CRect(static_cast<int>(overBox.left + 0.3 * h2), weight.top, 0, weight.bottom),
                                m_underColour);
  const int h3 = MeasureText(m_dc, m_vLabel, DT_SINGLELINE).cy;
  const CRect bars = drawLabel(m_vLabel, underBox.left - h3, underBox.top);
  square(bars, m_barColour);
}
