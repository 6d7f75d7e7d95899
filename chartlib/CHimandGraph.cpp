/*
 * Draws two rows of class boxes and marks one value beneath them. DrawCanvas sets m_canvasRect,
 * and DrawValue takes its left and right limits from it, so the canvas has to be drawn first. Box
 * edges and the circle's centre both come from ValueX, which keeps the mark in line with its
 * class.
 */
#include "CHimandGraph.h"

#include <algorithm>

#include "DrawFunctions.h"
#include "GraphDraw.h"
#include "GraphText.h"

using namespace gdi;

CHimandGraph::CHimandGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                           HDC memDCBalloon)
    : CBMIGraph_Base(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  // The base read its table for six classes; three of them are this chart's.
  m_classCount = kClasses;
  // Virtual calls in a constructor do not reach a further derived class, so the name is qualified
  // to show which version runs; a class built on this one has to read its own settings itself.
  CHimandGraph::ReadIniFile(kGraphIniPath);
}

long CHimandGraph::ReadIniFile(const std::string& path) {
  const SectionReader ini = SectionOf(path, kShortSectionName);
  // Gives the array its three entries before the loop writes to them by index, and drops captions
  // from an earlier read.
  m_secondCaptions.assign(kClasses, "");
  for (int i = 0; i < kClasses; ++i) {
    const std::string n = std::to_string(i);
    m_classNameColours[i] = ini.Colour("CLASSCOLORNAME" + n + "_RGB");
    m_secondCaptions[i] = ini.Text("CLASSCAPTION2_" + n);
  }
  return 0;
}

long CHimandGraph::DrawCanvas() {
  const CRect& d = m_drawRect;
  DrawRectangle(m_dc, d, m_baseColour, m_penColour, 1);
  // The class boxes and the value's circle share one scale across the
  // whole width.
  m_canvasRect = d;
  SelectedObject font(m_dc, PointFont(10));
  SetBkMode(m_dc, TRANSPARENT);
  // The sample text is only measured, in the font just selected, so the height of the upper row
  // follows that font on this device.
  const int h = MeasureText(m_dc, "tsttst", 0).cy;
  for (int i = 0; i < kClasses; ++i) {
    // A box starts at the same bound at which the one before it ended, so no gap or overlap can
    // arise between neighbours; the first one starts at the edge of the drawing.
    const int left = i == 0 ? d.left : ValueX(m_classBounds[i - 1]);
    const int right = ValueX(m_classBounds[i]);
    const CRect upper(left, d.top, right, d.top + h);
    DrawRectangle(m_dc, upper, m_classColours[i], m_penColour, 1);
    DrawTextVCenter(m_dc, upper, CaptionText(m_classCaptions[i]), DT_CENTER);
    const CRect lower(left, d.top + h, right, (d.top + d.bottom) / 2);
    DrawRectangle(m_dc, lower, m_classNameColours[i], m_classNameColours[i], 1);
    DrawTextVCenter(m_dc, lower, CaptionText(m_secondCaptions[i]), DT_CENTER);
  }
  m_canvasRect.top = d.top + h;
  return 0;
}

long CHimandGraph::DrawValue() {
  const CRect& d = m_drawRect;
  const CRect& c = m_canvasRect;
  // A value off the scale sits at its end.
  const int x = std::clamp(ValueX(m_value), c.left, c.right);
  // With d from 0 to 200 the class rows end at 100, the circle reaches from 110 to 190 and r is
  // 40.
  const int y1 = (d.top + d.bottom) / 2 + d.Height() / 20;
  const int y2 = d.bottom - d.Height() / 20;
  const int r = (y2 - y1) / 2;
  SelectedObject font(m_dc, PointFont(12));
  SetBkMode(m_dc, TRANSPARENT);
  SetTextColor(m_dc, 0);
  const std::string text = m_valueText + " %";
  constexpr UINT kLine = DT_SINGLELINE | DT_VCENTER;
  // An index outside the classes has no colour to draw with, so both of these cases write the text
  // at one end, leave out the circle and return before ColourOf is called.
  if (m_classIndex < 0) {
    gdi::RECT rc{c.left + 1, y1, c.right, y2};
    DrawTextExA(m_dc, text, &rc, kLine | DT_LEFT);
    return 0;
  }
  if (m_classIndex >= m_classCount) {
    gdi::RECT rc{1, y1, c.right, y2};
    DrawTextExA(m_dc, text, &rc, kLine | DT_RIGHT);
    return 0;
  }
  const int width = MeasureText(m_dc, text, DT_SINGLELINE).cx;
  // For example, with a right edge of 400, r of 40, a text 60 wide and a gap of 5, the text stays
  // on the right up to x = 295 and moves to the left from 296 on.
  if (x + r + kTextGap + width > c.right) {
    // No room right of the circle: the text ends left of it.
    gdi::RECT rc{c.left, y1, x - r - kTextGap, y2};
    DrawTextExA(m_dc, text, &rc, kLine | DT_RIGHT);
  } else {
    gdi::RECT rc{x + r + kTextGap, y1, c.right, y2};
    DrawTextExA(m_dc, text, &rc, kLine | DT_LEFT);
  }
  const COLORREF colour = ColourOf(m_classIndex);
  SelectedObject pen(m_dc, CreatePen(PS_SOLID, 1, colour));
  SelectedObject brush(m_dc, CreateSolidBrush(colour));
  Ellipse(m_dc, x - r, y1, x + r, y2);
  return 0;
}
