#pragma once
// A user's saved weight-loss plan: 14 texts, kept as the GENERAL_DATA rows
// "IT007001" .. "IT007014" of the item "IT007".
#include <string>

struct SimulationData {
  std::string UserId;           // 0
  std::string DietPeriod;       // 1 IT007001
  std::string DietStart;        // 2 IT007002 "yyyymmdd"
  std::string DietEnd;          // 3 IT007003 "yyyymmdd" (the goal date)
  std::string TargetWeight;     // 4 IT007004 and IT007010
  std::string LossWeight;       // 5 IT007013
  std::string ReducedDiet;      // 6 IT007005 "True" / "False"
  std::string Food;             // 7 IT007006
  std::string FoodAmount;       // 8 IT007007
  std::string DietEnergy;       // 9 IT007008
  std::string StartWeight;      // 10 IT007009
  std::string StartHeight;      // 11 IT007011
  std::string StartHeightInch;  // 12 IT007012
  std::string UnitFlag;         // 13 IT007014 "1" pounds and feet

  // A plan is in force when both its dates are saved.
  bool InForce() const { return !DietStart.empty() && !DietEnd.empty(); }
};
