/*
 * Combines the shared file reader with the expenditure chart through the template base, and
 * suppresses that chart's DrawSecExs step.
 */
#pragma once
// Total energy expenditure (chart types 500-502).
#include "CExpenditureGraph.h"
#include "CSolenBarReader.h"

class CSolenExpenditureGraph : public CSolenBarReader<CExpenditureGraph> {
 public:
  CSolenExpenditureGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                         HDC memDCBalloon);
  long ReadDataFile(const std::string& path) override;
  void DrawSecExs() override {}
};
