/*
 * Computes the data view's geometry, effort levels and intensity minutes as plain functions that
 * share no state. The layout stacks blocks downwards, each starting where the previous one ends,
 * and the cell helpers then cut columns and centred parts out of such bands. For the minutes,
 * SplitMinutes groups and rounds the epochs, and FitToActivityTime can then absorb the rounding
 * difference.
 */
#include "DataViewRules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Empty or non-numeric text counts as 0.
double Num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// Truncates: 2.5 times a height of 15 gives 37.
int Scaled(double factor, int h) { return static_cast<int>(factor * h); }

// A block of `height` from `top`: target `targetHeight`, achieved 1.5h or
// the rest when the block has no range sub-row.
DataViewBlock Block(int top, int height, int targetHeight, int h, bool withRange) {
  DataViewBlock b;
  b.top = top;
  b.targetBottom = top + targetHeight;
  b.bottom = top + height;
  b.achievedBottom = withRange ? b.targetBottom + Scaled(1.5, h) : b.bottom;
  return b;
}

// Minutes to one decimal, rounded through the text the chart writes.
double OneDecimalMinutes(double epochs) {
  char text[64];
  std::snprintf(text, sizeof text, "%-.1f", epochs / 15.0);
  return std::strtod(text, nullptr);
}

}  // namespace

DataViewLayout ComputeDataViewLayout(const CRect& chart, int h, int w1, int w2, bool english) {
  DataViewLayout l;
  const int b = chart.Height() / 50;
  // The panel starts 2h + 3 below the area's top, which leaves the date header its room.
  l.panel = CRect(chart.left + chart.Width() / 100, chart.top + b + 2 * h + 3, chart.left + w1, chart.bottom - b);
  l.area = CRect(l.panel.right, chart.top + b, chart.right - chart.Width() / 100, l.panel.bottom);
  l.labelRight = l.panel.left + w2;

  int y = l.panel.top;
  l.step = Block(y, Scaled(2.5, h), h, h, false);
  y = l.step.bottom;
  if (english) {
    l.time = Block(y, Scaled(3.5, h), h, h, true);
    l.energy = Block(l.time.bottom, Scaled(2.5, h), h, h, false);
    y = l.energy.bottom;
  } else {
    l.energy = Block(y, Scaled(2.5, h), h, h, false);
    // No target sub-row here: with h = 20 the achieved part takes 30 and the range the remaining
    // 20.
    l.time = Block(l.energy.bottom, Scaled(2.5, h), 0, h, true);
    y = l.time.bottom;
  }
  l.totalTop = y;
  l.distanceTop = y + h;
  l.weightTop = y + 2 * h;
  l.weightBottom = y + 3 * h;
  l.exerciseTop = l.exerciseBottom = l.weightBottom;
  if (english) {
    l.effortTop = l.weightBottom;
    l.effortBottom = l.effortTop + 2 * h;
  } else {
    l.exerciseBottom = l.exerciseTop + Scaled(1.5, h);
    l.effortTop = l.exerciseBottom;
    // The 0.45 is a share of everything below the weight row, exercise included. With 300 left and
    // h = 20, exercise takes 30, effort 135 and level the last 135.
    l.effortBottom = l.effortTop + Scaled(0.45, l.panel.bottom - l.weightBottom);
  }
  l.levelTop = l.effortBottom;
  l.levelBottom = l.panel.bottom;
  return l;
}

CRect DataViewColumnRect(const CRect& area, int k, int n, int top, int bottom) {
  if (n <= 0) return CRect(area.left, top, area.left, bottom);
  // Multiplying before dividing makes neighbours share an edge and the last column end at the
  // area's right: width 100 in three gives 0-33, 33-66 and 66-100.
  return CRect(area.left + area.Width() * k / n, top, area.left + area.Width() * (k + 1) / n, bottom);
}

CRect EffortPart(const CRect& cell, int areaWidth) {
  const int width = areaWidth / 7;
  if (cell.Width() <= width) return cell;
  const int left = cell.left + (cell.Width() - width) / 2;
  return CRect(left, cell.top, left + width, cell.bottom);
}

CRect LargestCentredSquare(const CRect& r) {
  const int side = std::min(r.Width(), r.Height());
  const int left = r.left + (r.Width() - side) / 2;
  const int top = r.top + (r.Height() - side) / 2;
  return CRect(left, top, left + side, top + side);
}

int EffortLevel(bool english, const DataViewColumn& c) {
  auto reaches = [](const std::string& value, double target) { return !value.empty() && Num(value) >= target; };
  if (english) {
    return (reaches(c.time, Num(c.timeTarget)) ? 1 : 0) + (reaches(c.steps, Num(c.stepTarget)) ? 1 : 0);
  }
  const bool stepChosen = std::atoi(c.stepChosen.c_str()) > 0;
  const bool energyChosen = std::atoi(c.energyChosen.c_str()) > 0;
  auto reachedShare = [&](double share) {
    return (stepChosen && reaches(c.steps, share * Num(c.stepTarget))) ||
           (energyChosen && reaches(c.energy, share * Num(c.energyTarget)));
  };
  // The full target is tested first, since reaching it also reaches 0.8 of it. With steps chosen
  // and a target of 10000, 8500 steps give 1.
  if (reachedShare(1.0)) return 2;
  return reachedShare(0.8) ? 1 : 0;
}

IntensityMinutes SplitMinutes(const std::string (&levels)[9], int moderateFrom, int moderateTo) {
  double light = 0, moderate = 0, vigorous = 0;
  for (int level = 1; level <= 9; ++level) {
    const double epochs = Num(levels[level - 1]);
    if (level < moderateFrom) light += epochs;
    else if (level <= moderateTo) moderate += epochs;
    else vigorous += epochs;
  }
  // Each sum is rounded on its own, so the three may not add up to the separately given activity
  // time. 100 epochs become 6.7 minutes.
  return {OneDecimalMinutes(light), OneDecimalMinutes(moderate), OneDecimalMinutes(vigorous)};
}

IntensityMinutes FitToActivityTime(IntensityMinutes m, int rangeFrom, int rangeTo, double t) {
  double& l = m.light;
  double& md = m.moderate;
  double& v = m.vigorous;
  // The largest part within the range takes the difference, and a tie goes to the lighter one. For
  // range 1-9 with 10.1, 5.3, 2.2 and t = 17.5, light becomes 10.0.
  if (rangeFrom == 1 && rangeTo == 3) {
    l = t;
  } else if (rangeFrom == 1 && rangeTo == 6) {
    if (l >= md) l = t - md;
    else md = t - l;
  } else if (rangeFrom == 1 && rangeTo == 9) {
    if (l >= md && l >= v) l = t - md - v;
    else if (md >= v) md = t - l - v;
    else v = t - l - md;
  } else if (rangeFrom == 4 && rangeTo == 6) {
    md = t;
  } else if (rangeFrom == 4 && rangeTo == 9) {
    if (md >= v) md = t - v;
    else v = t - md;
  } else if (rangeFrom == 6 && rangeTo == 9) {
    v = t;
  }
  return m;
}
