/*
 * Draws a pie with any number of slices, each a colour paired with a value, and writes the values
 * onto the slices. ReadIniFile builds the slices with zero values, SetValue fills them, and
 * DrawGraph computes the sum before it paints and calls DrawValueLabel. Reading the settings again
 * discards the values, so they must be set afterwards.
 */
#include "CCircleGraphBase.h"

#include <cmath>

#include "DrawFunctions.h"
#include "NumberFormat.h"
#include "SettingRanges.h"

namespace {
constexpr double kPi = 3.1415926535;
constexpr const char* kValueFallbackFormat = "%.0f";
}  // namespace

CCircleGraphBase::CCircleGraphBase(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                                   HDC memDCBalloon, float minimumShare)
    : CGraphBase(wnd, target, section, memDC, memDCCir, memDCBalloon), m_minimumShare(minimumShare) {
  ReadIniFile(kGraphIniPath);
}

CCircleGraphBase::~CCircleGraphBase() = default;

long CCircleGraphBase::ReadIniFile(const std::string& path) {
  CGraphBase::ReadIniFile(path);
  const SectionReader ini = SectionOf(path);
  m_slices.clear();
  for (int n = 1; n <= kMaxNumberedKeys; ++n) {
    const COLORREF c = ini.Colour("GRAPH_VALUE_RGB" + std::to_string(n));
    // Colour 0 ends the list, so black cannot be a configured slice colour and higher numbers are
    // not read.
    if (c == 0) break;
    m_slices.emplace_back(c, 0.0);
  }
  m_valueFont = ini.Number("GRAPH_VALUE_FONT");
  m_valueFormat = ini.FloatFormat("GRAPH_VALUE_FORMAT", "%.0f", kValueFallbackFormat);
  m_valueUnit = ini.Text("GRAPH_VALUE_UNIT");
  return 0;
}

void CCircleGraphBase::SetValue(float value, int index) {
  // An index outside the list, negative ones included, appends a black slice instead of failing.
  if (index >= 0 && index < SliceCount())
    m_slices[static_cast<std::size_t>(index)].second = value;
  else
    m_slices.emplace_back(0, value);
}

bool CCircleGraphBase::Shown(double share) const {
  // With a sum of 0 the shares are not finite, and this test then keeps both slices and labels
  // from being drawn.
  return std::isfinite(share) && share >= m_minimumShare && share != 0;
}

CRect CCircleGraphBase::CircleSquare(CRect g) {
  // Centres the largest square that fits: 100 wide and 60 high gives a side of 60 starting 20 from
  // the left.
  if (g.Height() >= g.Width()) {
    const int top = g.top + (g.Height() - g.Width()) / 2;
    return CRect(g.left, top, g.right, top + g.Width());
  }
  const int left = g.left + (g.Width() - g.Height()) / 2;
  return CRect(left, g.top, left + g.Height(), g.bottom);
}

void CCircleGraphBase::DrawGraph(CRect graph) {
  m_sum = 0;
  for (const auto& s : m_slices) m_sum += s.second;
  const CRect sq = CircleSquare(graph);
  const int cx = (sq.left + sq.right) / 2, cy = (sq.top + sq.bottom) / 2, d = sq.Width();
  double a = 0;
  for (auto it = m_slices.rbegin(); it != m_slices.rend(); ++it) {
    const double share = it->second / m_sum;
    // A skipped slice does not advance the angle. DrawValueLabel repeats this test and the reverse
    // order, and must stay in step or the labels would land on other slices.
    if (!Shown(share)) continue;
    gdi::HBRUSH brush = gdi::CreateSolidBrush(it->first);
    HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 0, it->first);
    HGDIOBJ oldBrush = gdi::SelectObject(m_dc, brush);
    HGDIOBJ oldPen = gdi::SelectObject(m_dc, pen);
    const gdi::POINT from = ClockPoint(cx, cy, d, a), to = ClockPoint(cx, cy, d, a + 2 * kPi * share);
    gdi::Pie(m_dc, sq.left, sq.top, sq.right, sq.bottom, from.x, from.y, to.x, to.y);
    gdi::SelectObject(m_dc, oldBrush);
    gdi::SelectObject(m_dc, oldPen);
    gdi::DeleteObject(brush);
    gdi::DeleteObject(pen);
    a += 2 * kPi * share;
  }
  DrawValueLabel(sq);
}

void CCircleGraphBase::DrawValueLabel(CRect circle) {
  const double r = circle.Width() / 2.0;
  const int cx = (circle.left + circle.right) / 2, cy = (circle.top + circle.bottom) / 2;
  const int oldMode = gdi::SetBkMode(m_dc, gdi::TRANSPARENT);
  double a = 0;
  for (auto it = m_slices.rbegin(); it != m_slices.rend(); ++it) {
    const double share = it->second / m_sum;
    if (!Shown(share)) continue;
    // Half the slice's angle is kPi * share, so a quarter slice starting at 0 is labelled at an
    // eighth of a turn, midway between centre and rim.
    const gdi::POINT p = ClockPoint(cx, cy, circle.Width(), a + kPi * share);
    const int mx = (p.x + cx) / 2, my = (p.y + cy) / 2;
    const int third = static_cast<int>(r / 3);
    const CRect label(mx - third, my - m_valueFont, mx + third, my + m_valueFont);
    DrawTextVCenterEx(m_dc, label, FormatFloat(m_valueFormat, it->second) + m_valueUnit, gdi::DT_CENTER,
                      m_valueFont, m_face);
    a += 2 * kPi * share;
  }
  gdi::SetBkMode(m_dc, oldMode);
}
