#pragma once
// Distance (chart types 600-602).
#include "CLineGraph.h"
#include "CSolenBarReader.h"
#include "SolenUnit.h"

class CSolenDistanceGraph : public CSolenBarReader<CStepGraph> {
 public:
  CSolenDistanceGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                      HDC memDCBalloon);
  long ReadDataFile(const std::string& path) override;
  // The vertical axis label of the file read last.
  const std::string& AxisLabel() const { return m_vLabel; }
  // The average legend's text, which ends with that label.
  std::string AverageLegend() const { return AverageLegendText(); }

 protected:
  void OnRequestLine(const std::string& line) override;

 private:
  UnitLabels m_axisLabels;
};
