/*
 * Collects a user's saved plan by reading its rows and writing each value into the string member
 * that the row's sub-item code selects. A table of member pointers does the matching, so
 * supporting another code takes one more table row.
 */
#include "simulation/GeneralData.h"

#include <vector>

#include "db/QVCommon_Records.h"

namespace {

// Sub-item "IT007nnn" to the plan's field; IT007010 repeats the target weight.
std::string* FieldOf(SimulationData& plan, const std::string& subItem) {
  static const struct {
    const char* subItem;
    std::string SimulationData::*field;
  } kFields[] = {
      {"IT007001", &SimulationData::DietPeriod},   {"IT007002", &SimulationData::DietStart},
      {"IT007003", &SimulationData::DietEnd},      {"IT007004", &SimulationData::TargetWeight},
      {"IT007005", &SimulationData::ReducedDiet},  {"IT007006", &SimulationData::Food},
      {"IT007007", &SimulationData::FoodAmount},   {"IT007008", &SimulationData::DietEnergy},
      {"IT007009", &SimulationData::StartWeight},  {"IT007010", &SimulationData::TargetWeight},
      {"IT007011", &SimulationData::StartHeight},  {"IT007012", &SimulationData::StartHeightInch},
      {"IT007013", &SimulationData::LossWeight},   {"IT007014", &SimulationData::UnitFlag},
  };
  for (const auto& f : kFields) {
    if (subItem == f.subItem) return &(plan.*f.field);
  }
  // Null marks a code outside the table; the caller tests for it and skips the row.
  return nullptr;
}

}  // namespace

SimulationData GetSimulationData(const std::string& userId) {
  SimulationData plan;
  plan.UserId = userId;
  std::vector<GeneralDataInfo> rows;
  const std::int16_t count = GetGeneralDataInfo(rows, "IT007", userId, "", "", "", "");
  for (std::int16_t i = 0; i < count; ++i) {
    const GeneralDataInfo& row = rows[static_cast<std::size_t>(i)];
    // Rows are applied in the order read, so a later one overwrites an earlier one for the same
    // field, as IT007004 and IT007010 can do.
    if (std::string* field = FieldOf(plan, row.SUB_ITEM)) *field = row.VALUE;
  }
  return plan;
}
