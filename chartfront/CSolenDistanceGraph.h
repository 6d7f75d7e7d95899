#pragma once
// Distance (chart types 600-602).
#include "CLineGraph.h"
#include "CSolenBarReader.h"

class CSolenDistanceGraph : public CSolenBarReader<CStepGraph> {
 public:
  CSolenDistanceGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                      HDC memDCBalloon);
  long ReadDataFile(const std::string& path) override;
};
