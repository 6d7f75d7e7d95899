/*
 * Adds up the minutes per intensity level into three class totals and draws them as a pie with a
 * legend. SetData keeps the values as text, and both drawing entries run the same steps, differing
 * only in where circle and legend stand. DrawCircle must come before DrawSecExs, because it fills
 * the sums, the percentages and the legend rectangle that the legend reads. Index 0, 1 and 2 stand
 * for light, moderate and vigorous in all the three-element members.
 */
#include "CCircleGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ChartCodes.h"
#include "DrawFunctions.h"
#include "GraphDraw.h"

namespace {
constexpr double kTurn = 6.283184;

// Prints the number and parses the text again, so the result is the value as rounded by that
// format.
double ReadBack(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return std::atof(buf);
}

std::string Printf(const char* format, double v, const std::string& unit = {}) {
  char buf[128];
  if (unit.empty())
    std::snprintf(buf, sizeof buf, format, v);
  else
    std::snprintf(buf, sizeof buf, format, v, unit.c_str());
  return buf;
}
}  // namespace

CCircleGraph::CCircleGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                           HDC memDCBalloon)
    : CGraph(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  m_messageSize = 24;
  ReadIniFile(kGraphIniPath);
}

CCircleGraph::~CCircleGraph() = default;

long CCircleGraph::ReadIniFile(const std::string& path) {
  const SectionReader ini = SectionOf(path);
  m_minutesUnit = ini.Text("MIN");
  m_label[0] = ini.Text("LIGHTLABEL");
  m_label[1] = ini.Text("MODERATELABEL");
  m_label[2] = ini.Text("VIGOROUSLABEL");
  m_colour[0] = ini.Colour("LIGHTCOLOR_RGB");
  m_colour[1] = ini.Colour("MODERATECOLOR_RGB");
  m_colour[2] = ini.Colour("VIGOROUSCOLOR_RGB");
  return 0;
}

long CCircleGraph::SetData(const CStringArray& values) {
  try {
    m_dayStatus.assign(1, 0);
    m_values = values;
    return 0;
  } catch (...) {
    return chart::kReadException;
  }
}

long CCircleGraph::Draw(CRect rect, const std::string& path) { return DrawWithLayout(rect, path, 0); }
long CCircleGraph::DrawSeparate(CRect rect, const std::string& path) { return DrawWithLayout(rect, path, 1); }

long CCircleGraph::DrawWithLayout(CRect rect, const std::string& path, int separate) {
  const long rc = CGraph::Draw(rect, path);
  if (rc != 0) return rc;
  DrawTitle();
  // Set before DrawCircle, since both CalcCircleRect and DrawSecExs choose their layout by this
  // flag.
  m_separate = separate;
  SetCanvasRect();
  DrawCircle();
  DrawSecExs();
  BitBlt();
  return 0;
}

void CCircleGraph::CalcCircleRect() {
  const CRect& r = m_drawRect;
  const int W = r.Width(), H = r.Height();
  if (m_separate == 0) {
    // The circle is centred across, with a quarter of the spare height above it and the legend
    // below. A 200 by 200 area gives d = min(120, 118) = 118, left 41, top 20, and a legend from
    // 138 down to 200.
    const int d = std::min(H * 3 / 5, W * 3 / 5 - 2);
    const int left = r.left + (W - d) / 2, top = r.top + (H - d) / 4;
    m_circleRect = CRect(left, top, left + d, top + d);
    m_legendRect = CRect(r.left, m_circleRect.bottom, r.right, r.bottom);
  } else {
    const int d = std::min(static_cast<int>(H * 0.8), W);
    const int left = r.left + (H - d) * 3;
    m_circleRect = CRect(left, r.bottom - d, left + d, r.bottom);
    m_legendRect = CRect(m_circleRect.right, r.top, r.right, r.bottom);
  }
}

void CCircleGraph::DrawCircle() {
  auto value = [&](int i) { return std::atof(m_values[static_cast<std::size_t>(i)].c_str()); };
  const int count = static_cast<int>(m_values.size());
  double first = 0, second = 0, third = 0;
  for (int i = 0; i < count; ++i) {
    // Indexes start at 0 and levels at 1: with boundaries 4 and 6, indexes 0 to 2 go to light, 3
    // to 5 to moderate and the rest to vigorous. Text that is not a number counts as 0.
    if (i < m_lower - 1)
      first += value(i);
    else if (i < m_upper)
      second += value(i);
    else
      third += value(i);
  }
  const double total = first + second + third;
  first = std::max(0.0, total - third - second);
  m_sum[0] = first;
  m_sum[1] = second;
  m_sum[2] = third;
  if (total == 0) {
    m_percent[0] = m_percent[1] = m_percent[2] = 0;
  } else {
    m_percent[2] = third * 100 / total;
    m_percent[1] = second * 100 / total;
    // Light takes what the other two leave, and the clamp stops floating-point error from making
    // it slightly negative.
    m_percent[0] = std::max(0.0, 100 - m_percent[1] - m_percent[2]);
  }
  CalcCircleRect();
  // The rectangles are already set at this point, because the legend is still drawn when there is
  // no pie.
  if (total < 0.01) return;

  const int D = m_circleRect.Height();
  const int cx = (m_circleRect.left + m_circleRect.right) / 2, cy = (m_circleRect.top + m_circleRect.bottom) / 2;
  auto at = [&](double t) { return ClockPoint(cx, cy, D, t); };
  // Angles run from vigorous through moderate to light. With 60 light, 30 moderate and 10 vigorous
  // minutes, t1 is a tenth of a turn and t2 four tenths; light fills the rest back to 0.
  const double t1 = third * kTurn / total, t2 = (third + second) * kTurn / total;
  HGDIOBJ oldPen = gdi::SelectObject(m_dc, gdi::GetStockObject(gdi::NULL_PEN));
  auto segment = [&](gdi::POINT from, gdi::POINT to, COLORREF colour) {
    // Pie treats equal end points as a full ellipse, so a class too small to span a pixel would
    // otherwise cover the whole circle.
    if (from.x == to.x && from.y == to.y) return;
    gdi::HBRUSH brush = gdi::CreateSolidBrush(colour);
    HGDIOBJ old = gdi::SelectObject(m_dc, brush);
    gdi::Pie(m_dc, m_circleRect.left, m_circleRect.top, m_circleRect.right, m_circleRect.bottom, from.x, from.y,
             to.x, to.y);
    gdi::SelectObject(m_dc, old);
    gdi::DeleteObject(brush);
  };
  // One class holding every minute has no two distinct ends: the whole
  // circle is that class's colour.
  const int whole = first == total ? 0 : second == total ? 1 : third == total ? 2 : -1;
  if (whole >= 0) {
    gdi::HBRUSH brush = gdi::CreateSolidBrush(m_colour[whole]);
    HGDIOBJ old = gdi::SelectObject(m_dc, brush);
    gdi::Ellipse(m_dc, m_circleRect.left, m_circleRect.top, m_circleRect.right, m_circleRect.bottom);
    gdi::SelectObject(m_dc, old);
    gdi::DeleteObject(brush);
  } else {
    segment(at(t2), at(0), m_colour[0]);
    segment(at(0), at(t1), m_colour[2]);
    segment(at(t1), at(t2), m_colour[1]);
  }
  gdi::SelectObject(m_dc, oldPen);
}

void CCircleGraph::RoundToHundred(double& p1, double& p2, double& p3) {
  p1 = ReadBack("%-4.1f", p1);
  p2 = ReadBack("%-4.1f", p2);
  p3 = ReadBack("%-4.1f", p3);
  // Without this return three zeros would become 100, 0 and 0. Otherwise the largest absorbs the
  // rounding: three shares of 33.33 read back as 33.3, and the first becomes 33.4. If a later test
  // also holds after a tie, it recomputes the same value, as the sum is already 100.
  if (p1 + p2 + p3 == 0) return;
  if (p1 >= p2 && p1 >= p3) p1 = 100 - p2 - p3;
  if (p2 >= p1 && p2 >= p3) p2 = 100 - p1 - p3;
  if (p3 >= p2 && p3 >= p1) p3 = 100 - p1 - p2;
}

void CCircleGraph::DrawSecExs() {
  const int height = -gdi::MulDiv(ChartMulDiv(m_targetSize, 1, 1), gdi::GetDeviceCaps(m_dc, gdi::LOGPIXELSY), 72);
  HFONT font = gdi::CreateFontA(height, 0, 0, 0, gdi::FW_NORMAL, 0, 0, 0, static_cast<DWORD>(m_charSet), 0, 0, 2,
                                49, m_face.c_str());
  HGDIOBJ oldFont = gdi::SelectObject(m_dc, font);
  const int h = std::max(1, MeasureText(m_dc, "W", 0).cy);
  const CRect& lg = m_legendRect;
  // k is the number of blank lines under the three rows, which centres them in the legend. With a
  // height of 140 and h = 20, seven lines fit and k = 2, so row 0 spans 64 to 44 above the bottom.
  // Light is the lowest row and vigorous the highest.
  const int k = (lg.Height() / h - 3) / 2;
  const int B = lg.bottom;
  const int rowTop[3] = {B - static_cast<int>(h * (k + 1.2)), B - static_cast<int>(h * (k + 2.3)),
                         B - static_cast<int>(h * (k + 3.3))};
  const int rowBottom[3] = {B - static_cast<int>(h * (k + 0.2)), B - static_cast<int>(h * (k + 1.2)),
                            B - static_cast<int>(h * (k + 2.2))};
  double p[3] = {m_percent[0], m_percent[1], m_percent[2]};
  RoundToHundred(p[0], p[1], p[2]);
  std::string labels[3], percents[3], minutes[3];
  int labelWidth = 0, percentWidth = 0, minutesWidth = 0;
  for (int i = 0; i < 3; ++i) {
    labels[i] = " " + m_label[i];
    percents[i] = Printf("%5.1f %%", p[i]);
    minutes[i] = Printf("%5.1f %s", m_sum[i], m_minutesUnit);
    // The widest text of each kind sets its column's width, so the columns line up over the three
    // rows.
    labelWidth = std::max(labelWidth, MeasureText(m_dc, labels[i], 0).cx);
    percentWidth = std::max(percentWidth, MeasureText(m_dc, percents[i], 0).cx);
    minutesWidth = std::max(minutesWidth, MeasureText(m_dc, minutes[i], 0).cx);
  }
  const int row1 = rowBottom[0] - rowTop[0];
  const int boxLeft = lg.left + static_cast<int>(h / 2.0), boxRight = lg.left + static_cast<int>(1.5 * h);
  const int percentLeft = static_cast<int>(boxRight + labelWidth + row1 / 2.0);
  const int minutesLeft = static_cast<int>(percentLeft + percentWidth + 0.9 * row1);
  const int minutesRight = minutesLeft + minutesWidth;
  // Under the circle the block moves right by half the leftover width; beside the circle it stays
  // at the legend's left edge.
  const int shift = m_separate == 0 ? (lg.right - minutesRight) / 2 : 0;
  for (int i = 0; i < 3; ++i) {
    const int t = rowTop[i], b = rowBottom[i];
    DrawRectangle(m_dc, CRect(boxLeft + shift, t, boxRight + shift, b), m_colour[i], m_colour[i], 0);
    DrawTextVCenter(m_dc, CRect(boxRight + shift, t, percentLeft + shift, b), labels[i], gdi::DT_LEFT);
    DrawTextVCenter(m_dc, CRect(percentLeft + shift, t, percentLeft + percentWidth + shift, b), percents[i],
                    gdi::DT_RIGHT);
    DrawTextVCenter(m_dc, CRect(minutesLeft + shift, t, minutesRight + shift, b), minutes[i], gdi::DT_RIGHT);
  }
  gdi::SelectObject(m_dc, oldFont);
  gdi::DeleteObject(font);
}
