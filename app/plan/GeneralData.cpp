/*
 * Moves a user's plan between its struct and the general data table, one row per sub-item. The
 * table kFields drives both directions: loading looks up the field for each row, and saving walks
 * the entries and writes a row for each, so a new field needs only its entry there. Saving deletes
 * the old rows before writing, both inside one transaction. The weight conversion stands apart and
 * touches no stored data.
 */
#include "plan/GeneralData.h"

#include <cstdio>
#include <vector>

#include "core/NumberText.h"
#include "core/UnitConvert.h"
#include "db/DBTransaction.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess_Users.h"
#include "seams/Clock.h"

namespace {

constexpr const char* kPlanItem = "IT007";

// Sub-item "IT007nnn" to the plan's field, in sub-item order; IT007010
// repeats the target weight.
const struct {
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

std::string* FieldOf(SimulationData& plan, const std::string& subItem) {
  for (const auto& f : kFields) {
    if (subItem == f.subItem) return &(plan.*f.field);
  }
  return nullptr;
}

}  // namespace

SimulationData GetSimulationData(const std::string& userId) {
  SimulationData plan;
  plan.UserId = userId;
  std::vector<GeneralDataInfo> rows;
  // A count of zero or less skips the loop and leaves only UserId set.
  const std::int16_t count = GetGeneralDataInfo(rows, kPlanItem, userId, "", "", "", "");
  for (std::int16_t i = 0; i < count; ++i) {
    const GeneralDataInfo& row = rows[static_cast<std::size_t>(i)];
    // Rows with an unlisted sub-item are skipped. If IT007004 and IT007010 differ, the later row
    // in the result wins.
    if (std::string* field = FieldOf(plan, row.SUB_ITEM)) *field = row.VALUE;
  }
  return plan;
}

bool SetSimulationData(const SimulationData& plan) {
  // Read once before the loop, so a save that runs across midnight still gives its rows one date.
  const platform::LocalDateTime today = platform::LocalNow();
  char year[8], month[4], day[4];
  std::snprintf(year, sizeof year, "%04d", today.year);
  std::snprintf(month, sizeof month, "%02d", today.month);
  std::snprintf(day, sizeof day, "%02d", today.day);
  // The step names what failed, or gives nullptr for success.
  const char* failed = RunInTransaction("SetSimulationData", [&]() -> const char* {
    if (QVDB_DeleteGeneralData(plan.UserId, kPlanItem, "", "", "", "") == kFalse) return "QVDB_DeleteGeneralData";
    for (const auto& f : kFields) {
      const GeneralDataInfo row{plan.UserId, year, month, day, kPlanItem, f.subItem, plan.*f.field};
      if (SetGeneralData(row) != 0) return "SetGeneralData";
    }
    return nullptr;
  });
  return failed == nullptr;
}

std::string ConvertWeightUnit(const std::string& weight, short toPounds) {
  // An empty text counts as blank too, since the search finds nothing in it.
  const std::string trimmed = weight.find_first_not_of(' ') == std::string::npos ? "0" : weight;
  if (toPounds != 0) return std::to_string(KgToLbFromDouble(ParseNumberText(trimmed)));
  return std::to_string(LbToKg(ParseWholeNumber(trimmed)));
}
