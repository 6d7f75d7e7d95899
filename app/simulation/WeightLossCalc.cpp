/*
 * Computes the plan as display texts and works on from those texts. Whole rounds a figure for
 * display, and WholeOf reads the shown text back before it is summed or multiplied by seven, so
 * the rows add up on screen. CalcPlan chains the deficit, the reduction and the minutes, and its
 * results can feed the ActivityMinutes functions. CheckRecalcInputs refuses the day counts for
 * which CalcPlan throws. Nothing is kept between calls.
 */
#include "simulation/WeightLossCalc.h"

#include <stdexcept>

#include "core/NumberText.h"
#include "simulation/PlanLimits.h"
#include "core/UnitConvert.h"

namespace {

constexpr double kKcalPerKg = 7000;
constexpr int kAverageDays = 10;
constexpr double kMetsDivisor = 2.8;
constexpr double kRmrWalk = 3.5;
constexpr double kRmrSecond = 6.0;
constexpr int kMinutesPerDay = 60 * 24;
constexpr int kDaysPerWeek = 7;

std::string Whole(double value) { return FormatDecimals(value, 0); }
std::int32_t WholeOf(const std::string& text) { return ParseWholeNumber(text); }

// Daily rows from three values: the target is the sum of the two shown
// rows, the week seven times the shown target.
MinutesRows Rows(double average, double more) {
  // Averages of 10.4 and 10.4 show as 10 and 10, so the target is 20 and the week 140, although
  // the unrounded sum 20.8 would show as 21.
  MinutesRows rows;
  rows.average = Whole(average);
  rows.more = Whole(more);
  rows.target = Whole(WholeOf(rows.more) + WholeOf(rows.average));
  rows.week = Whole(WholeOf(rows.target) * kDaysPerWeek);
  return rows;
}

}  // namespace

std::optional<InputRefusal> CheckRecalcInputs(double start, double target, double loss, bool pounds,
                                              std::int32_t dietDays) {
  // The weights are compared in the dialog's own unit. A start equal to the target is refused too.
  if (start <= target || loss <= 0 || target <= 0) return InputRefusal{"DSIM-I-0003", PlanBox::TargetWeight};
  if (!StartWeightInRange(start, pounds))
    return InputRefusal{"DSIM-I-0004", PlanBox::StartWeight};
  if (loss > kHighestLossWeight) return InputRefusal{"DSIM-I-0004", PlanBox::LossWeight};
  if (dietDays <= 0) return InputRefusal{"DSIM-I-0005", PlanBox::DietEnd};
  return std::nullopt;
}

double WeightInKg(double weight, bool pounds) {
  return pounds ? LbToKgDouble(ToWholeNumber(weight)) : weight;
}

double AverageActivityEnergy(const std::vector<ChartDayRecord>& days) {
  std::int32_t sum = 0;
  int counted = 0;
  for (auto it = days.rbegin(); it != days.rend() && counted < kAverageDays; ++it) {
    // A skipped day does not use up one of the ten places, so the walk can reach back further than
    // ten records.
    if (it->DayStatus != "0" || it->LatestOfDay == kFalse) continue;
    sum += ToWholeNumber(ParseNumberText(it->ACTIVITY));
    ++counted;
  }
  // The divisor 1 keeps an empty selection at 0 instead of dividing by zero.
  return static_cast<double>(sum) / (counted == 0 ? 1 : counted);
}

PlanResult CalcPlan(const PlanInputs& in) {
  if (in.dietDays <= 0) throw std::domain_error("the plan has no days");
  const double w = WeightInKg(in.startWeight, in.pounds);
  const double l = WeightInKg(in.lossWeight, in.pounds);
  PlanResult r;
  r.aveActCals = Whole(in.averageActivity);
  r.moreCal = Whole(l * kKcalPerKg / in.dietDays);
  r.targetActCals = Whole(WholeOf(r.moreCal) + WholeOf(r.aveActCals));

  const double a = ParseNumberText(r.aveActCals);
  double d = ParseNumberText(r.moreCal);
  // The comparison uses the rounded deficit, and equality counts as covered: 5 kg in 31 days is
  // 1129, which a reduction of 1129 covers. The early return leaves the minutes empty and moreCal
  // as it was before the reduction.
  if (!in.firstDisplay && d <= in.reduction) {
    r.deficitCovered = true;
    return r;
  }
  d -= in.reduction;
  r.calcMoreCal = r.moreCal = Whole(d);
  r.targetActCals = Whole(WholeOf(r.moreCal) + WholeOf(r.aveActCals));

  if (in.method == MinutesMethod::Mets) {
    const auto walk = [&](double x) { return w != 0 ? x * 60 / (w * kMetsDivisor) : 0.0; };
    r.walk = Rows(walk(a), walk(d));
  } else {
    const bool known = w != 0 && in.basalPerKg != 0;
    const auto per = [&](double x, double factor) {
      return known ? x * kMinutesPerDay / (w * factor * in.basalPerKg) : 0.0;
    };
    r.walk = Rows(per(a, kRmrWalk), per(d, kRmrWalk));
    r.second = Rows(per(a, kRmrSecond), per(d, kRmrSecond));
  }
  return r;
}

std::string ActivityMinutes(const std::string& kcalText, std::int32_t datum, double weightKg) {
  // One MET is taken off for the body at rest: datum 35 gives 3.5 - 1 = 2.5.
  const double net = datum / 10.0 - 1;
  if (weightKg == 0 || net <= 0) return "0";
  return Whole(WholeOf(kcalText) * 60.0 / (net * weightKg));
}

void ActivityTargetMinutes(const std::string& averageKcal, const std::string& moreKcal, std::int32_t datum,
                           double weightKg, std::string& perDay, std::string& perWeek) {
  const std::string a = ActivityMinutes(averageKcal, datum, weightKg);
  const std::string b = ActivityMinutes(moreKcal, datum, weightKg);
  perDay = Whole(WholeOf(a) + WholeOf(b));
  perWeek = Whole(WholeOf(perDay) * kDaysPerWeek);
}

std::string FoodEnergy(std::int32_t foodDatum, std::int32_t amountDatum) {
  return Whole(foodDatum * (amountDatum / 10.0));
}
