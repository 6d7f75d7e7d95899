/*
 * A step chart that adds its own data-file reading to the bar reader wrapped around CStepGraph.
 */
#pragma once
// Steps (chart types 200-202).
#include "CLineGraph.h"
#include "CSolenBarReader.h"

class CSolenStepGraph : public CSolenBarReader<CStepGraph> {
 public:
  CSolenStepGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);
  long ReadDataFile(const std::string& path) override;
};
