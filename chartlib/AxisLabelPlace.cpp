#include "AxisLabelPlace.h"

#include <algorithm>

CRect TurnedTextRect(int x, int y, const gdi::SIZE& size, int escapement) {
  if (escapement == 900) return CRect(x, y - size.cx, x + size.cy, y);
  if (escapement == 2700) return CRect(x - size.cy, y, x, y + size.cx);
  return CRect(x, y, x + size.cx, y + size.cy);
}

int AxisLabelGap(int lineHeight) { return std::max(1, lineHeight / 4); }

bool RectsOverlap(const CRect& a, const CRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

int AxisLabelClearance(const CRect& label, const std::vector<CRect>& numbers, int edge, CanvasSide canvas, int gap) {
  if (label.Height() <= 0) return 0;
  // How far a left edge (canvas on the right) or a right edge (canvas on
  // the left) falls short of the label's far side plus the gap.
  auto shortOf = [&](int at) { return canvas == CanvasSide::Right ? label.right + gap - at : at - (label.left - gap); };
  int move = shortOf(edge);
  for (const CRect& n : numbers) {
    const bool sharesRows = n.top < label.bottom + gap && label.top - gap < n.bottom;
    if (sharesRows) move = std::max(move, shortOf(canvas == CanvasSide::Right ? n.left : n.right));
  }
  return std::max(0, move);
}
