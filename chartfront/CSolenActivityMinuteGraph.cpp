/*
 * Configures the activity-minutes bar chart and names the fields that ReadSolenFile takes from the
 * interface file.
 */
#include "CSolenActivityMinuteGraph.h"

CSolenActivityMinuteGraph::CSolenActivityMinuteGraph(HWND wnd, HDC target, const std::string& section, HDC memDC,
                                                     HDC memDCCir, HDC memDCBalloon)
    : CSolenBarReader(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  m_printTarget = m_lang != 0 ? 1 : 0;
  m_printAverage = 0;
  m_decimals = 1;
}

long CSolenActivityMinuteGraph::ReadDataFile(const std::string& path) {
  static const SolenLayout layout{"CSolenActivityMinuteGraph::ReadDataFile", 100, 4,
                                  SolenLayout::Value::ActivityMinutes, 6};
  return ReadSolenFile(path, layout);
}
