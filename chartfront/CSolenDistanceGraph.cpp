/*
 * Draws distance bars with one decimal and neither target nor average line, leaving file parsing
 * to the shared reader.
 */
#include "CSolenDistanceGraph.h"

CSolenDistanceGraph::CSolenDistanceGraph(HWND wnd, HDC target, const std::string& section, HDC memDC,
                                         HDC memDCCir, HDC memDCBalloon)
    : CSolenBarReader(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  m_printTarget = 0;
  m_printAverage = 0;
  m_decimals = 1;
  // Both texts are kept because OnRequestLine overwrites m_vLabel, so the base's label would be
  // lost after a switch to miles.
  m_axisLabels = {m_vLabel, SectionOf("").Text(kAxisLabelMile)};  // the base's VAXSLABEL, and in miles
}

void CSolenDistanceGraph::OnRequestLine(const std::string& line) { m_vLabel = m_axisLabels.Of(line); }

long CSolenDistanceGraph::ReadDataFile(const std::string& path) {
  static const SolenLayout layout{"CSolenDistanceGraph::ReadDataFile", 10000, 5, SolenLayout::Value::Distance,
                                  -1};
  return ReadSolenFile(path, layout);
}
