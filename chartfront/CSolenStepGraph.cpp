/*
 * Sets the step chart's print options and reads its data by passing the shared reader a layout
 * that selects step values.
 */
#include "CSolenStepGraph.h"

CSolenStepGraph::CSolenStepGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                                 HDC memDCBalloon)
    : CSolenBarReader(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  m_printTarget = 1;
  m_printAverage = 1;
  m_decimals = 0;
}

long CSolenStepGraph::ReadDataFile(const std::string& path) {
  // Built once, on the first call.
  static const SolenLayout layout{"CSolenStepGraph::ReadDataFile", 10000, 1, SolenLayout::Value::Steps, 3};
  return ReadSolenFile(path, layout);
}
