#pragma once
// Exercise amounts (chart types 900-902): bars of each day, week or 28-day
// period against the exercise target, on a scale chosen from the view
// mode's table in graph.cnf by the largest value, with a dash-dot target
// line for weeks and periods.
#include <utility>
#include <vector>

#include "CLineGraph.h"
#include "CSolenBarReader.h"

class CSolenExerciseGraph : public CSolenBarReader<CStepGraph> {
 public:
  // (chart maximum, scale interval), in the order graph.cnf lists them.
  using ScaleTable = std::vector<std::pair<int, int>>;

  CSolenExerciseGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                      HDC memDCBalloon);
  long ReadDataFile(const std::string& path) override;
  long ReadIniFile(const std::string& path) override;
  void DrawTarget() override;
  int GetGraphMeasure() override;

  const ScaleTable& Scales(int viewMode) const { return m_scales[viewMode]; }
  int ViewMode() const { return m_viewMode; }

 protected:
  void OnChartType(int chartType) override;

 private:
  ScaleTable m_scales[3];  // daily, weekly, monthly
  int m_viewMode = 0;
  COLORREF m_reachedColour = 0;  // BARSCOLOR2_RGB as configured
};
