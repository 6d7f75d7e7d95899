#pragma once
// The rules of the data view chart that need no device context: the table's
// layout from the chart rectangle and the sample text sizes, the column and
// effort-cell geometry, the effort level of a column and the circle graph's
// minutes by intensity.
#include <string>

#include "GraphTypes.h"

// One column of the data view: one data line of the chart interface file.
struct DataViewColumn {
  int status = 0;
  std::string date;
  std::string stepTarget, stepChosen, steps;
  std::string timeTarget, timeChosen, time;  // time in minutes ("%-.1f"), empty when the field is
  std::string energyTarget, energyChosen, energy;
  std::string total, distance, weight;
  std::string levels[9];  // 4-second epochs at intensity levels 1 to 9
  std::string rangeFrom, rangeTo, rangeText;
  std::string exercise;
};

// Top and bottom of one block of the left panel and its sub-rows: target
// from top to targetBottom, achieved from there to achievedBottom, the
// intensity range (activity time only) from there to bottom.
struct DataViewBlock {
  int top = 0, targetBottom = 0, achievedBottom = 0, bottom = 0;
};

struct DataViewLayout {
  CRect panel;          // left panel P: the labels
  CRect area;           // right area A: the columns; date header above panel.top
  int labelRight = 0;   // right edge of the block label column
  DataViewBlock step, energy, time;
  int totalTop = 0, distanceTop = 0, weightTop = 0, weightBottom = 0;
  int exerciseTop = 0, exerciseBottom = 0;  // equal in the English layout
  int effortTop = 0, effortBottom = 0;
  int levelTop = 0, levelBottom = 0;
};

// `h` the height and `w1` the width of the left panel's sample text in the
// large font, `w2` the width of the block label sample.
DataViewLayout ComputeDataViewLayout(const CRect& chart, int h, int w1, int w2, bool english);

// Column k of n across the area, from `top` to `bottom`.
CRect DataViewColumnRect(const CRect& area, int k, int n, int top, int bottom);
// The effort cell's working part: a seventh of the area's width, centred,
// when the column is wider.
CRect EffortPart(const CRect& cell, int areaWidth);
CRect LargestCentredSquare(const CRect& r);

// 0, 1 or 2. English: a point each for reaching the activity time target
// and the step target. Japanese: 2 when a chosen target (steps or activity
// energy) is reached, 1 when 0.8 of it is, else 0. An empty value reaches
// nothing.
int EffortLevel(bool english, const DataViewColumn& c);

struct IntensityMinutes {
  double light = 0, moderate = 0, vigorous = 0;
  double Total() const { return light + moderate + vigorous; }
};
// Epochs below, within (bounds included) and above the moderate range, as
// minutes to one decimal.
IntensityMinutes SplitMinutes(const std::string (&levels)[9], int moderateFrom, int moderateTo);
// The parts inside the activity time's intensity range made to add up to the
// activity time; ranges other than 1-3, 1-6, 1-9, 4-6, 4-9 and 6-9 change nothing.
IntensityMinutes FitToActivityTime(IntensityMinutes m, int rangeFrom, int rangeTo, double activityMinutes);
