#include "CSolenDistanceGraph.h"

CSolenDistanceGraph::CSolenDistanceGraph(HWND wnd, HDC target, const std::string& section, HDC memDC,
                                         HDC memDCCir, HDC memDCBalloon)
    : CSolenBarReader(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  m_printTarget = 0;
  m_printAverage = 0;
  m_decimals = 1;
}

long CSolenDistanceGraph::ReadDataFile(const std::string& path) {
  static const SolenLayout layout{"CSolenDistanceGraph::ReadDataFile", 10000, 5, SolenLayout::Value::Distance,
                                  -1};
  return ReadSolenFile(path, layout);
}
