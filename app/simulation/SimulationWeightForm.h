#pragma once
// What the weight-loss dialog shows, as plain values: one member per
// control (or control group) that the dialog's step reads or writes. The
// window copies it into its controls after every step and copies the
// user's typing back before each handler.
#include <QDate>

#include <string>

#include "simulation/SimulationLists.h"

struct ComboState {
  ListEntries entries;
  int selected = -1;
  bool enabled = true;

  bool HasSelection() const { return selected >= 0 && selected < static_cast<int>(entries.size()); }
  std::int32_t Datum() const { return HasSelection() ? entries[static_cast<std::size_t>(selected)].datum : 0; }
  std::int32_t DatumAt(int i) const {
    return i >= 0 && i < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(i)].datum : 0;
  }
  void Select(int i) { selected = i >= 0 && i < static_cast<int>(entries.size()) ? i : -1; }
};

struct SimulationWeightForm {
  // Texts of the window (captions of controls the step does not change
  // are set once by the window itself).
  std::string title;

  // User area.
  std::string userNames, sex, age;
  QDate now;
  std::string nowText;
  std::string userWeight = "0", userHeight = "0", heightInch, heightFeetInch;
  bool userHeightVisible = true;     // txtUserHeight, txtHeightInch, lblUnitHeight(0)
  bool heightInchVisible = false;    // txtHeightInch and the inch captions
  bool heightFeetInchVisible = false;
  std::string unitWeight, unitHeight;
  std::string bmi, judgeWeight, weightDif, overWeight;
  std::string bmiPicture;  // the BMI chart bitmap shown, "" for none

  // Plan area.
  QDate dietStart, dietEnd;
  std::string dietEndText;
  ComboState period;
  std::string startWeight, startHeight, startHeightInch, startBmi;
  std::string targetWeight, targetBmi, lossWeight;
  bool setumeVisible = true;

  // Reduced diet.
  bool reducedDiet = false;
  int foodCal = 0;  // 0 by food, 1 by the kcal list
  bool foodCalEnabled = false;
  ComboState food, amount, reducedCal;
  std::vector<std::string> foodUnits;
  int foodUnit = 0;
  std::string foodUnitText;
  std::string foodEnergy = "0";  // lblFoodCal
  bool foodEnergyEnabled = false;

  // Results.
  int actKind = 0;  // 0 METs, 1 RMR
  bool actKindEnabled = false;
  bool actKindVisible = true;
  std::string aveActCals, moreCal, targetActCals, calcMoreCal;
  std::string aveWalkMin, moreWalkMinDay, targetWalkMin, targetWalkMinWeek;
  std::string aveActMin, moreActMinDay, targetActMin, targetActMinWeek;
  ComboState average, targetActKind, target;
  std::string walkCaption, rapidWalkCaption;
  bool rapidWalkVisible = true;
  bool activityListsVisible = false;
  bool noteSmall = false;  // lblNote at 8 points

  // Buttons.
  bool reCalcEnabled = true, saveEnabled = false, graphEnabled = false, cancelEnabled = true;
};
