#pragma once
// What the weight-loss dialog's step needs of its window.
#include <string>

#include "chartdata/Notice.h"
#include "simulation/WeightLossCalc.h"

class SimulationWeightView {
 public:
  virtual ~SimulationWeightView() = default;
  // Shows the step's form state in the controls.
  virtual void Refresh() = 0;
  virtual void SetBusy(bool busy) = 0;
  // Focus into a box with its whole text selected, or onto the
  // recalculation button.
  virtual void FocusBox(PlanBox box) = 0;
  virtual void FocusReCalc() = 0;
  // The BMI picture box as the chart library's window handle.
  virtual void* BmiChartWindow() = 0;
  // Width in pixels of a text in the user-name font, and the room of the
  // user-name label.
  virtual int NameTextWidth(const std::string& text) = 0;
  virtual int NameRoom() = 0;
  // The plan chart window, modal.
  virtual void ShowPlanChart() = 0;
  // Tells the user what the step returned (forms: ShowNotice).
  virtual void Tell(const Notice& notice) = 0;
};
