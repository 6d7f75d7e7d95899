#pragma once
// The arithmetic of the weight-loss plan: the input checks of the
// recalculation, the average activity energy of the last counted days, the
// daily deficit, the target activity energy and the minutes of walking and
// of a chosen activity by the METs or the resting-metabolic-rate method.
// Weights are kilograms, or whole pounds when `pounds` is set; energies are
// kcal per day.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/ChartDayRecord.h"

// The plan's weight boxes and the date the focus goes to on a refusal.
enum class PlanBox { StartWeight, TargetWeight, LossWeight, DietEnd };

struct InputRefusal {
  std::string key;  // message key
  PlanBox focus;
};

// The recalculation's checks, in their order; nothing when all pass. A
// plan that ends before it starts is refused as well.
std::optional<InputRefusal> CheckRecalcInputs(double start, double target, double loss, bool pounds,
                                              std::int32_t dietDays);

// Whole pounds (halves to even) to kilograms; kilograms pass unchanged.
double WeightInKg(double weight, bool pounds);

// The average activity energy of the last counted days of `days` (walked
// from the last record back, at most 10 counted: day status "0" with data);
// 0 when none counts.
double AverageActivityEnergy(const std::vector<ChartDayRecord>& days);

enum class MinutesMethod { Mets, Rmr };

struct PlanInputs {
  double startWeight = 0;  // as shown, in the dialog's unit
  double lossWeight = 0;   // as shown, in the dialog's unit
  bool pounds = false;
  std::int32_t dietDays = 0;      // first to last plan day, both counted
  double averageActivity = 0;     // kcal per day
  double reduction = 0;           // kcal per day of the reduced diet, 0 without
  bool firstDisplay = false;      // the deficit-covered check is skipped
  MinutesMethod method = MinutesMethod::Mets;
  double basalPerKg = 0;          // reference basal metabolism (RMR method)
};

// Four rows of minutes: average, extra, target per day, target per week.
struct MinutesRows {
  std::string average, more, target, week;
};

struct PlanResult {
  // Shown before the reduction is taken off.
  std::string aveActCals, moreCal, targetActCals;
  // The reduction covers the whole deficit: nothing below is computed.
  bool deficitCovered = false;
  std::string calcMoreCal;  // the extra energy after the reduction, also in moreCal
  MinutesRows walk;
  MinutesRows second;       // RMR method only; the METs method uses the activity lists
};

// Throws std::domain_error for a plan of no days.
PlanResult CalcPlan(const PlanInputs& in);

// Minutes of an activity (datum = METs x 10) spending `kcalText` for a body
// of `weightKg`, "##0"; "0" for no weight or an activity of 1 METs or less.
std::string ActivityMinutes(const std::string& kcalText, std::int32_t datum, double weightKg);
// The target row of the activity lists: the minutes for the average and for
// the extra energy, added; and seven times that.
void ActivityTargetMinutes(const std::string& averageKcal, const std::string& moreKcal, std::int32_t datum,
                           double weightKg, std::string& perDay, std::string& perWeek);

// The energy of a food (kcal of one unit) times its amount (datum / 10),
// "##0".
std::string FoodEnergy(std::int32_t foodDatum, std::int32_t amountDatum);
