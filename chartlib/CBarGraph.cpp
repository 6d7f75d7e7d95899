/*
 * Draws a bar chart from a CSV data file and answers clicks and mouse moves over its bars. Draw
 * reads the rows, picks the normal or the big scale, then paints grid, bars, lines, values, dates
 * and axis labels in that order into m_dc, and one BitBlt at the end hands the result over. The
 * steps share m_canvasRect, the scale members and two parallel lists, m_barRects and m_barFills,
 * which DrawBarChart fills and the value labels and hit tests read. Values lie in one flat list,
 * m_series cells for each day, and the bars follow the same order, so day and series turn into an
 * index by day * m_series + series. Pixel positions come from ValueY, SlotLeft and BarWidth, which
 * depend on the canvas and the day count, so data and layout must be in place before any drawing.
 */
#include "CBarGraph.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "AxisLabelPlace.h"
#include "DrawFunctions.h"
#include "GraphCsv.h"
#include "GraphDate.h"
#include "GraphDraw.h"
#include "GraphLog.h"
#include "GraphText.h"
#include "fs/NativePath.h"

using namespace gdi;

namespace {

// Parses the leading number of a CSV cell. Text that does not start with a number gives 0 instead
// of an error, so an unreadable cell counts as zero in sums and comparisons.
double Num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// The whole part of a value as text, however large (a cast to int would wrap
// a step count beyond 32 bits into a negative number).
std::string WholeText(double v) {
  char buf[64];
  // Adding 0.0 turns a negative zero into a plain one: -0.4 truncates to -0.0, which would
  // otherwise print as "-0".
  std::snprintf(buf, sizeof buf, "%.0f", std::trunc(v) + 0.0);
  return buf;
}

std::string ScaleLabel(double v, int decimals) {
  // Whole values drop their decimals, so with one decimal configured a scale reads 0, 0.5, 1 and
  // not 0.0, 0.5, 1.0.
  if (v == std::floor(v)) return WholeText(v);
  char buf[64];
  char fmt[16];
  // The format is built first: the doubled percent sign survives as a single one, so decimals = 2
  // gives "%-.2f" for the call below.
  std::snprintf(fmt, sizeof fmt, "%%-.%df", decimals);
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

}  // namespace

CBarGraph::CBarGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                     HDC memDCBalloon)
    : CGraph(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  m_series = 1;
  m_valuesOnBars = 1;
  m_dateRow = 1;
  m_printTarget = 0;
  m_printAverage = 0;
  m_decimals = 0;
  m_transparentValues = 0;
  m_dateEscapement = 0;
  m_min = 0;
  // The qualified name makes plain that this class's version runs. A virtual call from a
  // constructor does not reach an override in a derived class, whose part does not exist yet. The
  // read comes after the defaults, since it overwrites m_min and the two print switches and uses
  // m_series to decide how many bar colours to load.
  CBarGraph::ReadIniFile(kGraphIniPath);
}

CBarGraph::~CBarGraph() = default;

// Empties the base class's arrays, then the bars and the targets. The rectangles and their fill
// colours are cleared together, because they are read with the same index.
long CBarGraph::ClearArrays() {
  CGraph::ClearArrays();
  m_barRects.clear();
  m_barFills.clear();
  m_targets.clear();
  return 0;
}

long CBarGraph::ReadIniFile(const std::string& path) {
  const SectionReader ini = SectionOf(path);
  const SectionReader common = ini.Section(kCommonSection);
  m_barColour = ini.Colour("BARSCOLOR_RGB");
  m_barColour2 = ini.Colour("BARSCOLOR2_RGB");
  m_vLabel = ini.Text("VAXSLABEL");
  m_hLabel = ini.Text("HAXSLABEL");
  m_printTarget = ini.Number("IS_PRINTTARGET") > 0 ? 1 : 0;
  m_printAverage = ini.Number("IS_PRINTAVERAGE") > 0 ? 1 : 0;
  m_targetLabel = ini.Text("TARGETLABEL");
  m_targetColour = ini.Colour("TARGETCOLOR_RGB");
  m_averageLabel = ini.Text("AVERAGELABEL");
  m_averageColour = ini.Colour("AVERAGECOLOR_RGB");
  // One numbered colour for each series, at most ten, the size of m_barColours. Drawing wraps the
  // series number with % 10, so an eleventh series would take the colour of the first.
  for (int s = 0; s < m_series && s < 10; ++s) m_barColours[s] = ini.Colour("BARSCOLOR" + std::to_string(s) + "_RGB");
  m_balloonColour = common.Colour("BALLOONCOLOR_RGB");
  m_max = ini.Number("CHARTMAX");
  m_min = ini.Number("CHARTMIN");
  m_interval = ini.Number("CHARTINTERVAL");
  m_maxBig = ini.Number("CHARTMAX_BIG");
  m_intervalBig = ini.Number("CHARTINTERVAL_BIG");
  m_scaleLabelSize = common.Number("VMEASURESIZE", 12);
  m_axisLabelSize = common.Number("MEASURELABELSIZE", 12);
  m_hScaleSize = common.Number("HMEASURESIZE", 12);
  m_hLabelSize = common.Number("MEASURELABELSIZE", 12);
  m_dateSize = common.Number("DATESIZE", 12);
  m_vAxisSize = ini.Number("VAXSSIZE");
  m_hAxisSize = ini.Number("HAXSSIZE");
  m_targetTop = ini.Number("TargetTop");
  m_targetLeft = ini.Number("TargetLeft");
  m_averageTop = ini.Number("AverageTop");
  m_averageLeft = ini.Number("AverageLeft");
  // Keeps the configured scale apart from the drawn one, because GetGraphMeasure and
  // DrawCanvasMeasure overwrite the drawn values. ResetGraphMeasure goes back to these copies. The
  // interval is kept as its whole part.
  m_cfgMax = m_max;
  m_cfgInterval = static_cast<int>(m_interval);
  m_cfgMaxBig = m_maxBig;
  m_cfgIntervalBig = m_intervalBig;
  return 0;
}

void CBarGraph::ResetForRead(bool targetsToo) {
  m_barRects.clear();
  m_barFills.clear();
  m_dayStatus.clear();
  m_dates.clear();
  m_values.clear();
  // Targets are not columns of the data file read here, so ReadDataFile passes false and keeps
  // those already set.
  if (targetsToo) m_targets.clear();
}

long CBarGraph::ReadDataFile(const std::string& path) {
  writeLog(kGraphLogPath, "CBarGraph::ReadDataFile");
  std::FILE* f = std::fopen(platform::NativePath(path).c_str(), "r");
  // Returning before the reset leaves the rows of the last successful read in place.
  if (!f) return chart::kReadFileNotOpened;
  ResetForRead(false);
  char line[1280];
  // The first two lines are passed over without being parsed; the rows of days start at the third.
  for (int i = 0; i < 2 && std::fgets(line, sizeof line, f); ++i) {
  }
  while (std::fgets(line, sizeof line, f)) {
    m_dayStatus.push_back(std::atoi(getCSV(line, 0).c_str()));
    m_dates.push_back(getCSV(line, 1));
    // Columns from the third on hold the series. Exactly m_series cells are stored for each row,
    // which keeps the day * m_series + series indexing valid.
    for (int s = 0; s < m_series; ++s) m_values.push_back(getCSV(line, 2 + s));
  }
  std::fclose(f);
  return 0;
}

// Moves to the big scale as soon as one day's total goes beyond the maximum. With a maximum of
// 10000 and a big maximum of 20000, a day of 12000 switches the whole chart, while a day of
// exactly 10000 does not. The switch stays in force over later draws until ResetGraphMeasure or
// ReadIniFile puts the configured scale back.
int CBarGraph::GetGraphMeasure() {
  for (int d = 0; d < DayCount(); ++d) {
    if (DaySum(d) > m_max) {
      m_max = m_maxBig;
      m_interval = m_intervalBig;
      break;
    }
  }
  return 0;
}

int CBarGraph::ResetGraphMeasure() {
  m_max = m_cfgMax;
  m_interval = m_cfgInterval;
  m_maxBig = m_cfgMaxBig;
  m_intervalBig = m_cfgIntervalBig;
  return 0;
}

void CBarGraph::FallBackScaleMax(int fallback) {
  if (m_max < 1) {
    m_max = fallback;
    writeLogCode(kGraphLogPath, chart::kScaleFallback);
  }
}

long CBarGraph::Draw(CRect rect, const std::string& path) {
  ReadDataFile(path);
  // Needs the rows just read, and has to come before anything that measures or draws the scale,
  // because it may change the maximum and the interval.
  GetGraphMeasure();
  const long rc = DrawBackdrop(rect);  // copied once, at the end
  if (rc != 0) return rc;
  // With a no-records message the chart steps are skipped, but the BitBlt below still runs so that
  // the message is shown.
  if (DrawNoRecordsMessage() == 0) {
    // The canvas is filled first, the grid goes over it, and the bars go over the grid. The frame,
    // lines and value labels follow, so each later step stays visible on top of the earlier ones.
    DrawRectangle(m_dc, m_canvasRect, m_canvasColour, m_canvasColour, 1);
    DrawCanvasMeasure();
    DrawBarChart();
    DrawCanvas();
    DrawTargetAverage();
    DrawValueOnBar();
    DrawDate();
    DrawVAxsLabel();
    DrawHAxsLabel();
    DrawSecExs();
    DrawNoDataMessage();
    DrawExcludeMessage();
  }
  BitBlt();
  return 0;
}

// Shrinks the base class's canvas to make room for the texts around it. The bottom edge is settled
// first, since the place of the vertical label and the heights of the scale numbers depend on the
// canvas height. Only then can the left edge be moved by the clearance those two need. The dates
// must be loaded already, because the last one is measured for the date row.
void CBarGraph::SetCanvasRect() {
  CGraph::SetCanvasRect();
  if (!m_hLabel.empty()) {
    SelectedObject font(m_dc, PointFont(m_hLabelSize));
    // Two text heights, matching DrawHAxsLabel, which writes the label in the upper of the two and
    // leaves the lower one free.
    m_canvasRect.bottom -= 2 * MeasureText(m_dc, m_hLabel, DT_CENTER).cy;
  }
  if (!m_dates.empty()) {
    SelectedObject font(m_dc, PointFont(m_dateSize));
    const int h = MeasureText(m_dc, "  " + m_dates.back() + "\n", DT_CENTER).cy;
    m_canvasRect.bottom -= static_cast<int>(h * 1.05);
  }
  // The canvas, and the scale numbers with it, make room for the vertical
  // axis label as the context measures it.
  const CRect label = VAxisLabelPlace();
  m_canvasRect.left += AxisLabelClearance(label, DrawnRects(ScaleNumbers()), m_canvasRect.left, CanvasSide::Right,
                                          AxisLabelGap(label.Width()));
}

int CBarGraph::ValueY(double v) const {
  const CRect& c = m_canvasRect;
  if (v < m_min) return c.bottom;
  if (v > m_max) return c.top;
  if (m_max <= m_min) return c.bottom;  // no range: nothing to scale
  // Counts up from the bottom, since y grows downward. With the canvas from 100 to 300 and a scale
  // of 0 to 10000, the value 2500 gives 300 - 0.25 * 200 = 250.
  return c.bottom - static_cast<int>((v - m_min) / (m_max - m_min) * c.Height());
}

int CBarGraph::SlotLeft(int day) const {
  const int n = DayCount();
  // Multiplying before dividing keeps rounding from adding up over the days. At a width of 100 and
  // 7 days, day 3 starts at 300 / 7 = 42 and day 7 would start at exactly 100, where adding a
  // rounded slot width of 14 would end at 98.
  return n > 0 ? m_canvasRect.left + m_canvasRect.Width() * day / n : m_canvasRect.left;
}

int CBarGraph::BarWidth() const {
  const int n = DayCount();
  // A bar takes half its slot and BarLeft moves it in by a quarter. At a width of 700 and 7 days a
  // slot is 100 wide, the bar 50, and it starts 25 into the slot. Without days the width is 0,
  // which avoids a division by zero.
  return n > 0 ? m_canvasRect.Width() / (2 * n) : 0;
}

int CBarGraph::BarLeft(int day) const { return SlotLeft(day) + BarWidth() / 2; }

double CBarGraph::DaySum(int day) const {
  double sum = 0;
  for (int s = 0; s < m_series; ++s) {
    const std::size_t i = static_cast<std::size_t>(day) * m_series + s;
    // Cells beyond the end of the list count as nothing, so a shorter list lowers the sum and does
    // not read out of range.
    if (i < m_values.size()) sum += Num(m_values[i]);
  }
  return sum;
}

std::vector<CBarGraph::ScaleNumber> CBarGraph::ScaleNumbers() {
  SelectedObject font(m_dc, PointFont(m_scaleLabelSize));
  const double interval = GridInterval();
  const CRect& c = m_canvasRect;
  std::vector<ScaleNumber> numbers;
  int k = 0;
  // The loop ends only because GridInterval gives a positive step. k counts the lines apart from
  // v, since the choice of written numbers goes by position and not by value.
  for (double v = m_min; v <= m_max; v += interval, ++k) {
    ScaleNumber n;
    n.text = ScaleLabel(v, m_decimals);
    n.y = m_max > m_min ? c.bottom - static_cast<int>(c.Height() * (v - m_min) / (m_max - m_min)) : c.bottom;
    const gdi::SIZE size = MeasureText(m_dc, n.text, 0);
    n.rect = CRect(c.left - 5 - size.cx, n.y - size.cy / 2, c.left - 5, n.y - size.cy / 2 + size.cy);
    // In coach mode the numbers at odd positions are written, so the one at the minimum, position
    // 0, is left out. Its entry stays in the list because its grid line is still drawn.
    n.drawn = m_coach == 0 || k % 2 == 1;
    numbers.push_back(std::move(n));
  }
  return numbers;
}

std::vector<CRect> CBarGraph::DrawnRects(const std::vector<ScaleNumber>& numbers) {
  std::vector<CRect> rects;
  for (const ScaleNumber& n : numbers)
    if (n.drawn) rects.push_back(n.rect);
  return rects;
}

long CBarGraph::DrawCanvasMeasure() {
  HPEN pen = CreatePen(PS_SOLID, 1, m_penColour);
  HGDIOBJ oldPen = SelectObject(m_dc, pen);
  // Stores the bounded step, so ScaleInterval reports the one the grid was really drawn with.
  m_interval = GridInterval();
  const std::vector<ScaleNumber> numbers = ScaleNumbers();
  SelectedObject font(m_dc, PointFont(m_scaleLabelSize));
  SetBkMode(m_dc, TRANSPARENT);
  const CRect& c = m_canvasRect;
  for (const ScaleNumber& n : numbers) {
    gdi::RECT rc = n.rect;
    if (n.drawn) DrawTextExA(m_dc, n.text, &rc, DT_RIGHT | DT_SINGLELINE);
    // The grid line is drawn for each entry, including those whose number is not written.
    MoveToEx(m_dc, c.left, n.y, nullptr);
    LineTo(m_dc, c.right, n.y);
  }
  m_scaleNumberRects = DrawnRects(numbers);
  // The old pen goes back first, because GDI objects must not be deleted while they are selected
  // into a context.
  SelectObject(m_dc, oldPen);
  DeleteObject(pen);
  return 0;
}

// Rebuilds the bar lists from scratch and adds one rectangle for each day and series, even where a
// value is missing. That regular layout is what lets DrawValueOnBar and the hit tests compute a
// bar's index or day directly.
long CBarGraph::DrawBarChart() {
  m_barRects.clear();
  m_barFills.clear();
  const int n = DayCount();
  const int bottom = m_canvasRect.bottom;
  for (int d = 0; d < n; ++d) {
    const int left = BarLeft(d), right = left + BarWidth();
    if (m_series > 1) {
      int base = bottom;
      double running = 0;
      for (int s = 0; s < m_series; ++s) {
        const std::size_t i = static_cast<std::size_t>(d) * m_series + s;
        // Each segment's top is the scaled running total, not its own scaled height, so rounding
        // leaves no gaps. On a scale of 0 to 4000 over 200 pixels with the bottom at 300, values
        // of 2000 and 1000 give segments from 300 to 200 and from 200 to 150. Once the total
        // passes the maximum, further segments have no height.
        running += i < m_values.size() ? Num(m_values[i]) : 0;
        const CRect bar(left, ValueY(running), right, base);
        DrawRectangle(m_dc, bar, m_barColours[s % 10], m_barColours[s % 10], 1);
        m_barRects.push_back(bar);
        m_barFills.push_back(m_barColours[s % 10]);
        base = bar.top;
      }
    } else {
      const double v = static_cast<std::size_t>(d) < m_values.size() ? Num(m_values[d]) : 0;
      // A day without an entry in m_targets keeps the normal colour; a value equal to the target
      // counts as reached.
      const bool reached = d < static_cast<int>(m_targets.size()) && v >= Num(m_targets[d]);
      const COLORREF colour = reached ? m_barColour2 : m_barColour;
      const CRect bar(left, ValueY(v), right, bottom);
      DrawRectangle(m_dc, bar, colour, colour, 1);
      m_barRects.push_back(bar);
      m_barFills.push_back(colour);
    }
  }
  DrawNoDataMessage();
  DrawExcludeMessage();
  return 0;
}

long CBarGraph::DrawCanvas() {
  DrawTransParentRectangle(m_dc, m_canvasRect, m_canvasColour, m_penColour, 1);
  return 0;
}

void CBarGraph::DrawTargetAverage() {
  SetBkMode(m_dc, TRANSPARENT);
  // This font stays selected through both calls below, which measure and write their legends with
  // whatever font the context holds.
  SelectedObject font(m_dc, PointFont(m_targetSize));
  if (m_printAverage == 1) DrawAverage();
  if (m_printTarget == 1) DrawTarget();
}

// Draws a legend stroke of 60 pixels, to the right for direction 1 and to the left for -1, and the
// average line across the canvas. An average outside the scale keeps its legend but gets no line.
void CBarGraph::DrawAverageLines(const CRect& legend, int direction) {
  const CRect& c = m_canvasRect;
  const int mid = (legend.top + legend.bottom) / 2;
  const double average = Num(m_average);
  const bool onScale = average >= m_min && average <= m_max && m_max > m_min;
  // The distance from the minimum is cut to a whole number before scaling: on a scale of 0 to
  // 10000 over 200 pixels, 2500.7 gives 2500 * 200 / 10000 = 50 pixels above the bottom.
  const int y = onScale ? c.bottom - (static_cast<int>(average - m_min) * c.Height()) / (m_max - m_min) : 0;
  // Four strokes one pixel apart make the line thick. A wider pen would not do, since GDI's dashed
  // and dotted styles need a pen width of 1.
  for (int k = -2; k <= 1; ++k) {
    MoveToEx(m_dc, legend.left, mid + k, nullptr);
    LineTo(m_dc, legend.left + direction * 60, mid + k);
    if (onScale) {
      MoveToEx(m_dc, c.left, y + k, nullptr);
      LineTo(m_dc, c.right, y + k);
    }
  }
}

void CBarGraph::DrawAverage() {
  HPEN pen = CreatePen(PS_DASH, 1, m_averageColour);
  HGDIOBJ old = SelectObject(m_dc, pen);
  char text[1024];
  std::snprintf(text, sizeof text, "  %s: %s %s", m_averageLabel.c_str(), m_average.c_str(), m_vLabel.c_str());
  const gdi::SIZE size = MeasureText(m_dc, text, DT_SINGLELINE);
  const CRect legend(0, 0, size.cx, size.cy);
  DrawAverageLines(legend, +1);
  gdi::RECT rc = legend;
  // The legend stroke is 60 pixels long, so moving the text by 65 leaves 5 pixels between them.
  rc.left += 65;
  rc.right += 65;
  DrawTextExA(m_dc, text, &rc, DT_BOTTOM | DT_RIGHT | DT_SINGLELINE);
  SelectObject(m_dc, old);
  DeleteObject(pen);
}

// Right-aligns the legend with the canvas and sets it on the title's bottom edge. It measures with
// the selected font, which DrawTargetAverage has set.
void CBarGraph::CalcTargetRect() {
  const gdi::SIZE size = MeasureText(m_dc, m_targetLabel, DT_SINGLELINE);
  m_targetLegendRect =
      CRect(m_canvasRect.right - size.cx, m_titleRect.bottom - size.cy, m_canvasRect.right, m_titleRect.bottom);
}

void CBarGraph::DrawTargetLines(const CRect& legend, int direction, bool integerScale) {
  const CRect& c = m_canvasRect;
  const int n = DayCount();
  const int mid = (legend.top + legend.bottom) / 2;
  for (int k = -2; k <= 1; ++k) {
    MoveToEx(m_dc, legend.left, mid + k, nullptr);
    LineTo(m_dc, legend.left + direction * 60, mid + k);
    // Without a range there is no height to scale to and the division below would be by zero, so
    // only the legend stroke is drawn.
    if (m_max <= m_min) continue;
    for (int d = 0; d < n && d < static_cast<int>(m_targets.size()); ++d) {
      const std::size_t first = static_cast<std::size_t>(d) * m_series;
      // A day whose first series cell is empty gets no target line, even when a target is set for
      // it.
      if (first >= m_values.size() || m_values[first].empty()) continue;
      const double t = Num(m_targets[d]);
      if (t < m_min || t > m_max) continue;
      const int y = integerScale
                        ? c.bottom - (static_cast<int>(t - m_min) * c.Height()) / (m_max - m_min) + k
                        : k + static_cast<int>(c.bottom - (t - m_min) * c.Height() / (m_max - m_min));
      MoveToEx(m_dc, SlotLeft(d), y, nullptr);
      // The end uses the same formula as the next day's SlotLeft, so the lines of neighbouring
      // days with equal targets join without a gap.
      LineTo(m_dc, c.left + c.Width() * (d + 1) / n, y);
    }
  }
}

void CBarGraph::DrawTarget() {
  CalcTargetRect();
  HPEN pen = CreatePen(PS_DOT, 1, m_targetColour);
  HGDIOBJ old = SelectObject(m_dc, pen);
  gdi::RECT rc = m_targetLegendRect;
  DrawTextExA(m_dc, m_targetLabel, &rc, DT_BOTTOM | DT_RIGHT | DT_SINGLELINE);
  DrawTargetLines(m_targetLegendRect, -1, true);
  SelectObject(m_dc, old);
  DeleteObject(pen);
}

long CBarGraph::DrawValueOnBar() {
  if (m_valuesOnBars != 1) return 0;
  SelectedObject font(m_dc, PointFont(m_valueSize));
  const int n = DayCount();
  for (int d = 0; d < n; ++d) {
    // The last segment of the day's stack is the topmost one, so the total is written at the top
    // of the whole stack. With three series, day 2 uses bar 2 * 3 + 2 = 8.
    const std::size_t barIndex = static_cast<std::size_t>(d) * m_series + m_series - 1;
    if (barIndex >= m_barRects.size()) break;
    const CRect& bar = m_barRects[barIndex];
    char text[64];
    std::snprintf(text, sizeof text, "%f", DaySum(d));
    std::string label;
    if (m_decimals > 0) {
      label = getDecimalNumber(text, m_decimals);
    } else {
      label = WholeText(DaySum(d));
    }
    const gdi::SIZE size = MeasureText(m_dc, label, DT_CENTER);
    gdi::RECT rc;
    rc.left = (bar.left + bar.right) / 2 - size.cx / 2;
    rc.right = rc.left + size.cx;
    // The label goes above the bar only if its height and a small margin fit under the canvas top.
    // With a bar top of 100 and a text 12 high, a canvas top of 80 passes (80 < 86) and puts the
    // text at 87 to 99, while a canvas top of 90 moves it into the bar at 101 to 113.
    const bool above = m_canvasRect.top < bar.top - size.cy - 2;
    if (above) {
      rc.bottom = bar.top - 1;
      rc.top = rc.bottom - size.cy;
    } else {
      rc.top = bar.top + 1;
      rc.bottom = rc.top + size.cy;
    }
    const int status = d < static_cast<int>(m_dayStatus.size()) ? m_dayStatus[d] : 0;
    // Days with status 2 or 3 show no number.
    if (status == 2 || status == 3) continue;
    // The label stands on a plate of what it is written on (the canvas
    // above its bar, the bar inside it), a little larger than its text, so
    // the target, average and plan lines and the weight markers drawn
    // before it stop short of its digits instead of running through them.
    const COLORREF plate = above ? m_canvasColour : (barIndex < m_barFills.size() ? m_barFills[barIndex] : 0);
    // The plate is cut to the area it stands on. One pixel is left at the canvas's left, top and
    // right edges so that the frame drawn earlier is not painted over.
    const CRect within = above ? CRect(m_canvasRect.left + 1, m_canvasRect.top + 1, m_canvasRect.right - 1, bar.top)
                               : CRect(bar.left, bar.top, bar.right, bar.bottom);
    const CRect box(std::max<int>(rc.left - kLabelPlateMargin, within.left),
                    std::max<int>(rc.top - kLabelPlateMargin, within.top),
                    std::min<int>(rc.right + kLabelPlateMargin, within.right),
                    std::min<int>(rc.bottom + kLabelPlateMargin, within.bottom));
    // On a very low bar the cut can leave nothing of the plate, and then only the text is drawn.
    if (box.right > box.left && box.bottom > box.top) DrawRectangle(m_dc, box, plate, plate, 1);
    SetBkMode(m_dc, TRANSPARENT);
    DrawTextExA(m_dc, label, &rc, DT_SINGLELINE | DT_CENTER);
  }
  SetBkMode(m_dc, TRANSPARENT);
  return 0;
}

namespace {

// Room kept between two date labels, in pixels.
int DateGap(int lineHeight) { return std::max(2, lineHeight / 3); }

}  // namespace

// Measures with the font selected by the caller; layout.points is not applied here, so the caller
// has to select that size first. layout.step must be at least 1 or the loop would not advance.
std::vector<CBarGraph::DateLabel> CBarGraph::PlaceDateLabels(const DateRowLayout& layout) {
  const CRect& c = m_canvasRect;
  const int n = DayCount();
  const int h0 = MeasureText(m_dc, "0", 0).cy;
  std::vector<DateLabel> labels;
  for (int d = 0; d < n; d += layout.step) {
    DateLabel label;
    label.day = d;
    label.text = layout.twoLines ? TwoLineLabel(m_dates[d]) : m_dates[d];
    const gdi::SIZE size = MeasureText(m_dc, label.text, DT_CENTER);
    // Centred under the slot, as wide as the canvas on either side so
    // nothing is cut; DT_CENTER puts each line in the middle.
    label.rect = gdi::RECT{SlotLeft(d) - c.Width(), static_cast<int>(c.bottom + 0.5 * h0),
                           c.left + c.Width() * (d + 1) / n + c.Width(), m_drawRect.bottom};
    const int width = label.rect.right - label.rect.left;
    label.extent = gdi::RECT{label.rect.left + (width - size.cx) / 2, label.rect.top,
                             label.rect.left + (width - size.cx) / 2 + size.cx, label.rect.top + size.cy};
    // A label at either end is moved in so it stays in the picture.
    const CRect& p = m_drawRect;
    const int shift = label.extent.left < p.left ? p.left - label.extent.left
                      : label.extent.right > p.right ? p.right - label.extent.right
                                                      : 0;
    if (shift != 0 && m_dateEscapement == 0) {  // turned text keeps its place
      label.extent.left += shift;
      label.extent.right += shift;
      // The drawing rectangle shrinks to the moved text, because centring in the old wide one
      // would put the label back under its slot.
      label.rect = gdi::RECT{label.extent.left, label.rect.top, label.extent.right, label.rect.bottom};
    }
    labels.push_back(std::move(label));
  }
  return labels;
}

bool CBarGraph::DateLabelsFit(const std::vector<DateLabel>& labels) const {
  const CRect& p = m_drawRect;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const gdi::RECT& e = labels[i].extent;
    if (e.left < p.left || e.right > p.right || e.bottom > p.bottom) return false;
    // Labels moved in at the edges can run into their neighbour, so the gap is tested on the final
    // extents. It grows with the label's height: 15 pixels high asks for 5, and very low text
    // still gets 2.
    if (i > 0 && labels[i - 1].extent.right + DateGap(e.bottom - e.top) > e.left) return false;
  }
  return true;
}

long CBarGraph::DrawDate() {
  if (m_dateRow != 1) return 0;
  const int n = DayCount();
  // Rounds up so that at most seven labels are tried: 30 days give 36 / 7 = 5 and labels on days
  // 0, 5, 10, 15, 20 and 25.
  const int firstStep = n <= 7 ? 1 : (n + 6) / 7;
  // From the most labels at the configured size down: two lines, then a
  // smaller size, then every further label left out, until the labels
  // stand apart in the picture; where nothing fits, the first label alone,
  // as small as allowed. Turned labels keep the configured row.
  const bool turned = m_dateEscapement != 0;
  // Goes down at most three points and not below 6, unless the configured size is already smaller:
  // 12 may shrink to 9, 7 to 6, and 5 stays 5.
  const int smallest = turned ? m_dateSize : std::min(m_dateSize, std::max(6, m_dateSize - 3));
  DateRowLayout chosen = turned ? DateRowLayout{m_dateSize, false, firstStep}
                                : DateRowLayout{smallest, true, std::max(firstStep, n)};
  bool found = turned;
  for (int step = firstStep; step <= std::max(firstStep, n) && !found; ++step) {
    for (int points = m_dateSize; points >= smallest && !found; --points) {
      for (bool twoLines : {false, true}) {
        // The font is selected anew for each try, because PlaceDateLabels measures with the
        // selected one. It is released at the end of the try.
        SelectedObject font(m_dc, PointFont(points, m_dateEscapement));
        const DateRowLayout layout{points, twoLines, step};
        if (DateLabelsFit(PlaceDateLabels(layout))) {
          chosen = layout;
          found = true;
          break;
        }
      }
    }
  }
  SetBkMode(m_dc, TRANSPARENT);
  SelectedObject font(m_dc, PointFont(chosen.points, m_dateEscapement));
  HPEN pen = CreatePen(PS_SOLID, 1, m_penColour);
  HGDIOBJ oldPen = SelectObject(m_dc, pen);
  const CRect& c = m_canvasRect;
  const int h0 = MeasureText(m_dc, "0", 0).cy;
  // Places the labels again in the chosen font, since the search kept only the layout and not the
  // positions.
  for (DateLabel& label : PlaceDateLabels(chosen)) {
    DrawTextExA(m_dc, label.text, &label.rect, DT_CENTER);
    const int x = BarLeft(label.day) + BarWidth() / 2;
    // The tick crosses the canvas bottom by 0.3 of a digit's height, and the labels start 0.5
    // below, so the two do not touch.
    MoveToEx(m_dc, x, static_cast<int>(c.bottom + 0.3 * h0), nullptr);
    LineTo(m_dc, x, static_cast<int>(c.bottom - 0.3 * h0));
  }
  SelectObject(m_dc, oldPen);
  DeleteObject(pen);
  return 0;
}

long CBarGraph::DrawDateDailyCoach() {
  SelectedObject font(m_dc, PointFont(m_dateSize));
  HPEN pen = CreatePen(PS_SOLID, 1, m_penColour);
  HGDIOBJ oldPen = SelectObject(m_dc, pen);
  const CRect& c = m_canvasRect;
  const int n = DayCount();
  const int h0 = MeasureText(m_dc, "0", 0).cy;
  for (int i = 0; i < n; ++i) {
    const std::string start = i < static_cast<int>(m_periodStartDates.size()) ? m_periodStartDates[i] : m_dates[i];
    std::string label = FormatDateEx(m_dates[i], m_dateFormatKey, m_locale);
    if (start != m_dates[i]) label += FormatDateEx(start, m_dateFormatKey, m_locale);
    const int x = BarLeft(i) + BarWidth() / 2;
    bool drawn;
    if (n <= 7) drawn = true;
    else if (n > 60) drawn = m_dates[i].size() >= 2 && m_dates[i].substr(m_dates[i].size() - 2) == "01";
    else drawn = (i + m_weekdayOffset) % 7 == 1;
    const double tick = drawn ? 0.35 : 0.15;
    if (drawn) {
      const gdi::SIZE size = MeasureText(m_dc, label, 0);
      TextOutA(m_dc, x - size.cx / 2, c.bottom + size.cy, label);
    }
    MoveToEx(m_dc, x, static_cast<int>(c.bottom + tick * h0), nullptr);
    LineTo(m_dc, x, static_cast<int>(c.bottom - tick * h0));
  }
  SelectObject(m_dc, oldPen);
  DeleteObject(pen);
  return 0;
}

long CBarGraph::OnClick(int x, int y) {
  OnClick(CPoint(x, y));
  return 0;
}

// Returns the day under the point, or -1. The chart's origin is subtracted first, because the bar
// rectangles are relative to the chart.
long CBarGraph::OnClick(CPoint p) {
  if (m_clickEnabled != 1) return -1;
  p.x -= m_originX;
  p.y -= m_originY;
  if (p.y >= m_canvasRect.bottom || m_barRects.empty()) return -1;
  for (std::size_t i = 0; i < m_barRects.size(); ++i) {
    const CRect& r = m_barRects[i];
    // The bars run from left to right, so once one starts beyond the point no later one can
    // contain it.
    if (r.left > p.x) return -1;
    // Only the top edge is tested, since the bottom was checked against the canvas. Segments are
    // stored from the base up, so the first whose top is at or above the point is the one hit.
    // Dividing by m_series turns the bar index into a day.
    if (r.left <= p.x && p.x <= r.right && p.y >= r.top) return static_cast<long>(i) / m_series;
  }
  return -1;
}

long CBarGraph::OnMouseMove(long x, long y) {
  OnMouseMove(CPoint(static_cast<int>(x), static_cast<int>(y)));
  return 0;
}

long CBarGraph::OnMouseMove(CPoint p) {
  // Copies the stored picture back first, which wipes the balloon of the previous move even when
  // the mouse is no longer over a bar.
  gdi::BitBlt(GMemDC, m_originX, m_originY, m_drawRect.Width(), m_drawRect.Height(), GMemDCBalloon, m_originX,
              m_originY, SRCCOPY);
  if (m_mouseOverEnabled != 1 || p.y - m_originY >= m_canvasRect.bottom || m_barRects.empty()) return -1;
  long bar = -1;
  const CPoint local(p.x - m_originX, p.y - m_originY);
  for (std::size_t i = 0; i < m_barRects.size(); ++i) {
    const CRect& r = m_barRects[i];
    if (r.left > local.x) break;
    if (r.left <= local.x && local.x <= r.right && local.y >= r.top) {
      bar = static_cast<long>(i);
      break;
    }
  }
  if (bar < 0 || !GMemDC) return -1;
  const int day = bar / m_series;
  const std::string date = day < static_cast<int>(m_dates.size()) ? m_dates[day] : "";
  // The balloon shows the value of the single segment under the mouse, not the day's total, while
  // the returned number is the day.
  const std::string value = bar < static_cast<long>(m_values.size()) ? m_values[bar] : "";
  const std::string text = date + "\n" + value;
  // A negative height asks GDI for the character height without the internal leading. 18 points at
  // 96 dots per inch give 18 * 96 / 72 = 24, passed as -24.
  const int height = -ChartMulDiv(m_balloonSize, GetDeviceCaps(GMemDC, LOGPIXELSY), 72);
  HFONT font = CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, static_cast<DWORD>(m_charSet), 0, 0, 2, 49,
                           m_face.c_str());
  HGDIOBJ old = SelectObject(GMemDC, font);
  const gdi::SIZE dateSize = MeasureText(GMemDC, date, 0);
  const gdi::SIZE valueSize = MeasureText(GMemDC, value, 0);
  const gdi::SIZE both = MeasureText(GMemDC, text, DT_CENTER);
  CRect box(p.x + 3, p.y + 3, p.x + 3 + std::max(dateSize.cx, valueSize.cx), p.y + 3 + both.cy);
  // Lifts the box above the pointer. It was set 3 pixels below, so moving it by its height plus 6
  // leaves its bottom 3 pixels above, and the frame's 3-pixel margin ends at the pointer.
  box.OffsetRect(0, -(box.Height() + 6));
  DrawRectangle(GMemDC, CRect(box.left - 3, box.top - 3, box.right + 3, box.bottom + 3), m_balloonColour,
                m_penColour, 1);
  SetBkMode(GMemDC, TRANSPARENT);
  gdi::RECT rc = box;
  DrawTextExA(GMemDC, text, &rc, DT_CENTER);
  SelectObject(GMemDC, old);
  DeleteObject(font);
  return day;
}

// Draws nothing here. Draw calls it after the axis labels, so an override paints over the finished
// chart but under the day messages.
void CBarGraph::DrawSecExs() {}

CRect CBarGraph::VAxisLabelPlace() {
  SelectedObject font(m_dc, PointFont(m_axisLabelSize, kVAxisEscapement));
  gdi::SIZE size;
  GetTextExtentPoint32A(m_dc, CutText(m_vLabel, 255), &size);
  // The text runs upward, so it starts half its length below the middle. With the canvas from 100
  // to 300 and a text 80 long it starts at 240 and ends at 160.
  return TurnedTextRect(m_sideBarRect.right, (m_canvasRect.top + m_canvasRect.bottom + size.cx) / 2, size,
                        kVAxisEscapement);
}

long CBarGraph::DrawVAxsLabel() {
  m_vAxisLabelRect = VAxisLabelPlace();
  SelectedObject font(m_dc, PointFont(m_axisLabelSize, kVAxisEscapement));
  // Starts at the rectangle's bottom, because turned text runs up from its starting point. The
  // place is computed afresh, as the canvas may have moved since SetCanvasRect measured it.
  TextOutA(m_dc, m_vAxisLabelRect.left, m_vAxisLabelRect.bottom, CutText(m_vLabel, 255));
  return 0;
}

long CBarGraph::DrawHAxsLabel() {
  SelectedObject font(m_dc, PointFont(m_hLabelSize));
  const std::string label = CutText(m_hLabel, 255);
  const int h = MeasureText(m_dc, label, DT_BOTTOM | DT_CENTER).cy;
  gdi::RECT rc{m_canvasRect.left, m_drawRect.bottom - 2 * h, m_canvasRect.right, m_drawRect.bottom - h};
  DrawTextExA(m_dc, label, &rc, DT_BOTTOM | DT_CENTER | DT_SINGLELINE);
  return 0;
}
