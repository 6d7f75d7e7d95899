#pragma once
// Where a chart's turned axis label stands beside the scale numbers of the
// canvas edge it names: the one rule of every chart with such a label, on
// a window and on a printed page alike. Everything is measured in the
// device context the chart draws on, so a printer's larger fonts (and a
// longer unit, "miles" against "km") take the room they need.
#include <vector>

#include "GraphTypes.h"

// The rectangle a single line of `size` (as GetTextExtentPoint32A measures
// it) covers when written with its cell's corner at (x, y) in a font turned
// by `escapement`: 900 reads upward right of x and above y, 2700 reads
// downward left of x and below y, anything else lies flat.
CRect TurnedTextRect(int x, int y, const gdi::SIZE& size, int escapement);

// Room kept between an axis label of `lineHeight` and what stands beside
// it: a quarter of its line, at least one pixel.
int AxisLabelGap(int lineHeight);

// Which side of its label the canvas lies on.
enum class CanvasSide { Right, Left };

// How far the canvas edge at `edge`, with its scale numbers standing at
// `numbers`, must move away from the turned `label` so that the label keeps
// `gap` to the canvas edge and to every number whose rows it shares. The
// label's length along the axis decides which numbers it shares rows with.
// 0 when the label is empty (no length) or already clear.
int AxisLabelClearance(const CRect& label, const std::vector<CRect>& numbers, int edge, CanvasSide canvas, int gap);

// Whether two rectangles share any pixel (right and bottom exclusive).
bool RectsOverlap(const CRect& a, const CRect& b);
