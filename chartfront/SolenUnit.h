#pragma once
// The unit of a chart interface file's distances and weights, as its request
// line (line 2) names it, and the settings keys of the labels that say it:
// the kilometre and kilogram keys as they always were, the mile and pound
// keys beside them.
#include <string>

#include "ChartCodes.h"
#include "GraphCsv.h"

inline bool IsImperialRequestLine(const std::string& line2) {
  return getCSV(line2, chart::kUnitFieldOfLine2) == chart::kImperialUnit;
}

// A label in kilometres or kilograms, and in miles or pounds.
struct UnitLabels {
  std::string metric, imperial;
  // The one that says the unit of the file whose request line is `line2`.
  const std::string& Of(const std::string& line2) const { return IsImperialRequestLine(line2) ? imperial : metric; }
};

// The distance chart's vertical axis label in miles (also the unit of its
// average), beside the bar charts' VAXSLABEL.
constexpr const char* kAxisLabelMile = "VAXSLABEL_MILE";
// The evaluation table's distance and weight row labels.
constexpr const char* kDistanceLabelKm = "DISTANCE_LABEL";
constexpr const char* kDistanceLabelMile = "DISTANCE_LABEL_MILE";
constexpr const char* kWeightLabelKg = "WEIGHT_LABEL";
constexpr const char* kWeightLabelPound = "WEIGHT_LABEL_POUND";
