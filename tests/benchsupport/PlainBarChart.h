#pragma once
// The peer of the chart benchmarks: a six-bar steps chart like the
// six-month chart, drawn straight into an image with QPainter (background,
// canvas, scale lines and labels, bars with their values, date labels,
// title, target and average lines with their legends).
class QImage;

namespace vt::bench {

// Gives the number of bars drawn.
int DrawPlainBarChart(QImage& image);

}  // namespace vt::bench
