/*
 * Draws total energy as whole numbers without target or average line, using the shared reader for
 * the file.
 */
#include "CSolenExpenditureGraph.h"

CSolenExpenditureGraph::CSolenExpenditureGraph(HWND wnd, HDC target, const std::string& section, HDC memDC,
                                               HDC memDCCir, HDC memDCBalloon)
    : CSolenBarReader(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  m_printTarget = 0;
  m_printAverage = 0;
  m_decimals = 0;
}

long CSolenExpenditureGraph::ReadDataFile(const std::string& path) {
  static const SolenLayout layout{"CSolenExpenditureGraph::ReadDataFile", 10000, 3,
                                  SolenLayout::Value::Expenditure, -1};
  const long rc = ReadSolenFile(path, layout);
  // Set after the read so that it replaces whatever the reader stored, whether or not rc reports
  // success.
  m_averageIntake = "0";  // the front end shows no intake band
  return rc;
}
