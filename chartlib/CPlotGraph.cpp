/*
 * Draws a list of points into the framed chart that the base class paints. Draw keeps a fixed
 * order: points are read, the frame is drawn, then come circles, joining arrows and a last hook
 * for extras, and BitBlt ends it. Circles and arrows both take their positions from PlotCentre, so
 * they meet on the same pixels. The data reader, the label and the last hook do nothing here and
 * are there to be overridden.
 */
#include "CPlotGraph.h"

#include <cmath>

#include "DrawFunctions.h"

CPlotGraph::CPlotGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                       HDC memDCBalloon)
    : CGraphBase(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  // A virtual call in a constructor runs this class's version, so a derived ReadIniFile is not
  // reached from here.
  ReadIniFile(kGraphIniPath);
}

CPlotGraph::~CPlotGraph() = default;

long CPlotGraph::ReadIniFile(const std::string& file) { return CGraphBase::ReadIniFile(file); }

long CPlotGraph::ReadPlotDataFile(const std::string&) { return 0; }

CPlot CPlotGraph::Plot(int index) const {
  return index >= 0 && index < PlotSize() ? m_points[static_cast<std::size_t>(index)] : CPlot();
}

long CPlotGraph::Draw(CRect rect, const std::string& framePath, const std::string& plotPath) {
  ReadPlotDataFile(plotPath);
  CGraphBase::Draw(rect, framePath);
  if (!m_dc) return 0;  // nothing was ever drawn: no context to draw the points into
  const CRect graph = GetGraphRect(DrawingRect(rect));
  DrawPlot(graph);
  DrawPlotConnect(graph, 0, 0);
  DrawAfterPlot(graph);
  BitBlt();
  return 0;
}

void CPlotGraph::DrawPlot(CRect graph) {
  for (int i = 0; i < PlotSize(); ++i) DrawOnePlot(graph, i, 1);
}

// The index is not checked, so callers must keep it within the list. The rates are fractions of
// the graph's width and height, and y is taken from the bottom because pixel rows count downward.
// With left 100, width 400 and rate 0.25, x is 200.
CPoint CPlotGraph::PlotCentre(CRect graph, int index) {
  const CPlot& p = m_points[static_cast<std::size_t>(index)];
  const float W = static_cast<float>(graph.Width()), H = static_cast<float>(graph.Height());
  const bool left = IsVScaleL() != 0;
  const float rx = left ? RateX_L(p.PlotX()) : RateX_R(p.PlotX());
  const float ry = left ? RateY_L(p.PlotY()) : RateY_R(p.PlotY());
  return {static_cast<int>(rx * W + graph.left), static_cast<int>(graph.bottom - ry * H)};
}

void CPlotGraph::DrawOnePlot(CRect graph, int index, int withLabel) {
  if (index < 0 || index >= PlotSize()) return;
  const CPlot& p = m_points[static_cast<std::size_t>(index)];
  const CPoint c = PlotCentre(graph, index);
  gdi::HBRUSH brush = gdi::CreateSolidBrush(p.Color());
  HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 0, p.Color());
  HGDIOBJ oldBrush = gdi::SelectObject(m_dc, brush);
  HGDIOBJ oldPen = gdi::SelectObject(m_dc, pen);
  const int half = p.Size() / 2;
  gdi::Ellipse(m_dc, c.x - half, c.y - half, c.x + half, c.y + half);
  if (withLabel) DrawPlotLabel(c.x, c.y, index);
  // A pen or brush must not be deleted while it is selected, so the old ones go back first.
  gdi::SelectObject(m_dc, oldBrush);
  gdi::SelectObject(m_dc, oldPen);
  gdi::DeleteObject(brush);
  gdi::DeleteObject(pen);
}

void CPlotGraph::DrawPlotLabel(int, int, int) {}

void CPlotGraph::DrawPlotConnect(CRect graph, int headA, int headB) {
  constexpr double kHeadAngle = 3.1415926535 * 1 / 6;
  constexpr double kHeadLength = 20;
  for (int i = 1; i < PlotSize(); ++i) {
    const CPlot& prev = m_points[static_cast<std::size_t>(i - 1)];
    const CPlot& cur = m_points[static_cast<std::size_t>(i)];
    // The flag of the later point decides, so the first point's flag has no effect.
    if (!cur.IsConnect()) continue;
    const CPoint a = PlotCentre(graph, i - 1), b = PlotCentre(graph, i);
    const double dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
    const double d = std::sqrt(dx * dx + dy * dy);
    // Two points at the same centre give the arrow no direction: it is left out.
    if (d <= 0) continue;
    const int r1 = prev.Size() / 2, r2 = cur.Size() / 2;
    // dx and dy carry no sign, so sx and sy give the direction from a to b. From (100, 200) to
    // (130, 160) with both sizes 20, d is 50 and each end moves 10 along the line: start (106,
    // 192), end (124, 168).
    const double sx = a.x > b.x ? -1 : 1, sy = a.y > b.y ? -1 : 1;
    const CPoint start(static_cast<int>(a.x + sx * r1 * dx / d), static_cast<int>(a.y + sy * r1 * dy / d));
    const CPoint end(static_cast<int>(b.x - sx * r2 * dx / d), static_cast<int>(b.y - sy * r2 * dy / d));
    HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 3, gdi::RGB(0, 0, 0));
    HGDIOBJ old = gdi::SelectObject(m_dc, pen);
    DrawArrow(m_dc, start, end, kHeadAngle, kHeadLength, headA, headB);
    gdi::SelectObject(m_dc, old);
    gdi::DeleteObject(pen);
  }
}

void CPlotGraph::DrawAfterPlot(CRect) {}
