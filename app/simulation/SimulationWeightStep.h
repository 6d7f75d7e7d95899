#pragma once
// The weight-loss dialog without its window: captions and lists from the
// resource section SIMULATION, the filling for the current user, the plan
// inputs and their checks, the calculation, the body-mass-index area and
// the saved plan. The window binds its controls to Form() and runs the
// handlers below; the step tells it what to show through the view.
#include <QDate>

#include <map>
#include <string>
#include <utility>

#include "plan/SimulationData.h"
#include "simulation/SimulationWeightForm.h"
#include "simulation/SimulationWeightView.h"

inline constexpr const char* kSimulationSection = "SIMULATION";
inline constexpr const char* kSimulationFormName = "frmSimulationWeight";

class SimulationWeightStep {
 public:
  // The dialog of `userId`'s plan (the main window's current user).
  SimulationWeightStep(SimulationWeightView& view, std::string userId) : view_(view), planUserId_(std::move(userId)) {}

  SimulationWeightForm& Form() { return form_; }
  const SimulationWeightForm& Form() const { return form_; }

  // The load: layout by the language, texts and lists, the first filling.
  void Load();
  // Fills the dialog for the plan's user (also the Cancel button).
  void InitDisplay();

  bool GetEngFlag() const { return english_; }
  bool GetUnitFlag() const { return pounds_; }
  bool Ready() const { return ready_; }
  // A kept resource text of the section.
  std::string Text(const std::string& key) const;
  const std::string& UserId() const { return userId_; }

  // Buttons.
  void ReCalc();
  void Save();
  void Cancel();
  void Graph();
  void BMI() { CalcBMI(); }
  void AboutToClose() { userId_.clear(); }

  // Plan dates and reduced diet.
  void PeriodSelected(int position);
  void DietStartChanged(const QDate& start);
  void DietEndClicked(const QDate& end);
  void ReducedDietYes();
  void ReducedDietNo();
  void FoodCalClicked(int element);
  void ReducedCalChanged(int position);
  void ActKindClicked(int element);
  void FoodSelected(int position);
  void AmountSelected(int position);

  // Activity lists.
  void AverageSelected(int position);
  void TargetActKindSelected(int position);
  void TargetSelected(int position);

  // Weight boxes: typing marks the results out of date; leaving checks the
  // box (false: refused, the box keeps the focus).
  void WeightBoxChanged() { SetRecalcState(); }
  bool LeaveStartWeight();
  bool LeaveLossWeight();
  bool LeaveTargetWeight();

  void CalcSimulation(bool refreshHeight);
  void CalcBMI();
  void CalcStartBMI();
  void CalcTargetBMI();
  bool LoadSimulationData();
  // The plan as the controls hold it.
  SimulationData CollectPlan() const;

 private:
  void SetRecalcState();
  void SetSavedState();
  void ApplyProfile(const struct ChartDayRecord& day);
  void FitUserName(const std::string& first, const std::string& middle, const std::string& last);
  void FoodEnergyChanged();
  double StartWeightKg() const;
  std::string ScreenDate(const QDate& date) const;

  SimulationWeightView& view_;
  SimulationWeightForm form_;
  std::map<std::string, std::string> texts_;
  std::string screenFormat_;
  const std::string planUserId_;
  std::string userId_;  // the plan's user while the dialog is open
  bool english_ = false;
  bool pounds_ = false;
  bool ready_ = false;
  bool firstDisplay_ = false;
  int periodDefault_ = 0;
  double profileWeight_ = 0;
  double profileHeight_ = 0;
};
