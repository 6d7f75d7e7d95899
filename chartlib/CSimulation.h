#pragma once
// Weight-plan chart: the activity-energy bars, and over them, on a weight
// scale in kilograms written right of the canvas, the planned weight as a
// thick line and each measured weight as a square coloured by whether it
// lies above the plan. The weights come from the weight data file beside
// the chart interface file (its path with ".sim" appended); its points are
// spread evenly over the canvas, whatever the number of bars. The canvas
// keeps the line chart's right margin, as wide as the left one, for the
// weight scale.
#include "CExpenditureGraph.h"

class CSimulation : public CActivityCalGraph {
 public:
  CSimulation(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);

  long ReadIniFile(const std::string& path) override;
  long Draw(CRect rect, const std::string& path) override;
  long DrawCanvas() override;
  void DrawSecExs() override;
  // 0 read, 101 the file cannot be opened (the weights of the last read
  // stay), 102 no weight point, 103 an exception while reading.
  virtual long ReadWeightDataFile(const std::string& path);
  long DrawWeightValue();
  // "No data in this period" only when the range shows neither a measured
  // day nor any of the plan line: a plan still to come is no missing data.
  long DrawNoDataMessage() override;

  // Read access for tests.
  int WeightMax() const { return m_weightMax; }
  int WeightMin() const { return m_weightMin; }
  int WeightStep() const { return m_weightStep; }
  const std::string& PlanStart() const { return m_planStart; }
  const std::string& GoalDate() const { return m_goalDate; }
  const CStringArray& PlannedWeights() const { return m_plannedWeights; }
  const CStringArray& MeasuredWeights() const { return m_measuredWeights; }
  const CStringArray& WeightDates() const { return m_weightDates; }
  // Centre of weight point `j`'s slot, and the height of a weight, on the
  // current canvas and weight scale.
  int PointX(int j) const;
  int WeightY(double weight) const;

 protected:
  // Fits the weight scale from start weight `start` down past `target` to
  // as many whole steps as the bar grid has intervals.
  void FitWeightScale(int start, int target);
  // Steps of the bar grid, at least one.
  int GridSteps() const;
  // Whether the plan line runs from weight point j - 1 to point j.
  bool PlanSegmentDrawn(int j) const;

  std::string m_weightLabel;
  std::string m_targetWeightLabel;
  CStringArray m_plannedWeights;
  CStringArray m_measuredWeights;
  CStringArray m_weightDates;
  int m_weightStep = 1;
  std::string m_planStart;
  std::string m_goalDate;
  int m_weightMax = 0;
  int m_weightMin = 0;
  COLORREF m_overColour = 0;
  COLORREF m_underColour = 0;
  COLORREF m_planColour = 0;
};
