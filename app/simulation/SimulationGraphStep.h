#pragma once
// The plan chart window without its window: bounds from the saved plan and
// the last measured day, the summary copied from the weight-loss dialog,
// the one-month and six-month views with their paging, and the chart made
// by the chart data and rendered by the chart library into a bitmap.
#include <string>
#include <utility>

#include "chartdata/QVChartDataCalc.h"
#include "simulation/PlanChartRange.h"
#include "simulation/PlanChartSummary.h"

inline constexpr const char* kSimulationGraphSection = "SIMULATIONGRAPH";
inline constexpr const char* kSimulationGraphFormName = "frmSimulationGraph";

class SimulationGraphView {
 public:
  virtual ~SimulationGraphView() = default;
  virtual void Refresh() = 0;
  // The picture box as the chart library's window handle.
  virtual void* ChartWindow() = 0;
  // Tells the user what the step returned (forms: ShowNotice).
  virtual void Tell(const Notice& notice) = 0;
};

struct SimulationGraphForm {
  PlanSummary summary;
  PlanView view = PlanView::Month;
  ChartRange range;
  // False until a range was laid: the pickers keep the dates they opened
  // with, and lblDateRange names none.
  bool rangeLaid = false;
  std::string dateRange;  // lblDateRange
  bool previousEnabled = false, nextEnabled = false;
  std::string picture;  // the chart bitmap shown, "" for none
};

class SimulationGraphStep {
 public:
  // `dialog` is what the weight-loss dialog shows when the window opens;
  // `subject` whose plan and days it charts (the plan user's) and over
  // which chart period.
  SimulationGraphStep(SimulationGraphView& view, const PlanSummaryInputs& dialog, ChartSubject subject)
      : view_(view), dialog_(dialog), subject_(std::move(subject)) {}

  // Bounds, summary, the first chart and "sim.txt".
  void Load();
  void ViewClicked(PlanView view) { Page(view, 0); }
  void Next() { Page(form_.view, +1); }
  void Previous() { Page(form_.view, -1); }
  // A press and release that resized the window makes the next chart anew.
  void MousePressed(int width, int height);
  void MouseReleased(int width, int height);

  const SimulationGraphForm& Form() const { return form_; }
  const PlanChartBounds& Bounds() const { return bounds_; }
  bool Redraw() const { return redraw_; }
  const std::string& ChartDataFile() const { return chartDataFile_; }

 private:
  // The bounds from the saved plan and the measured range; either one
  // unreadable leaves them unknown, and with them the range.
  void AdjustData();
  void Page(PlanView view, int step);
  void DrawSimulationChart();
  void SetPageButtonEnabled();
  std::string DateRangeText() const;

  SimulationGraphView& view_;
  PlanSummaryInputs dialog_;
  const ChartSubject subject_;
  SimulationGraphForm form_;
  PlanChartBounds bounds_;
  bool boundsKnown_ = false;
  PlanChartDays days_;
  bool redraw_ = false;
  std::string chartDataFile_;
  int pressWidth_ = 0, pressHeight_ = 0;
};
