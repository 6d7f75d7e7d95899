/*
 * Layers CSolenBarReader's file reading over CStepGraph; the class itself adds only its settings
 * and its field layout.
 */
#pragma once
// Activity time in minutes (chart types 400-402).
#include "CLineGraph.h"
#include "CSolenBarReader.h"

class CSolenActivityMinuteGraph : public CSolenBarReader<CStepGraph> {
 public:
  CSolenActivityMinuteGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                            HDC memDCBalloon);
  long ReadDataFile(const std::string& path) override;
};
