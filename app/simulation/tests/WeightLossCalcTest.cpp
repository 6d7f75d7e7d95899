// The weight-loss arithmetic without a window: the recalculation's checks,
// the average of the last counted days, the deficit, the targets and the
// minutes by either method, the activity lists and the food energy.
#include <gtest/gtest.h>

#include <stdexcept>

#include "simulation/WeightLossCalc.h"

namespace {

// Sets only the four values that most cases vary. Unit, method, reduction and first display keep
// their PlanInputs defaults, so a test names just what it changes.
PlanInputs Plan(double start, double loss, int days, double average) {
  PlanInputs in;
  in.startWeight = start;
  in.lossWeight = loss;
  in.dietDays = days;
  in.averageActivity = average;
  return in;
}

// By default the day counts. Status "1" excludes it and a false data flag marks it as empty;
// either one takes it out of the average.
ChartDayRecord Day(const char* activity, const char* status = "0", Flag data = kTrue) {
  ChartDayRecord r;
  r.ACTIVITY = activity;
  r.DayStatus = status;
  r.LatestOfDay = data;
  return r;
}

// The reduction comes off the daily deficit before the target is formed: 1129 - 200 = 929, and 150
// + 929 = 1079.
TEST(WeightLossCalcTest, DeficitAndTargetEnergy) {
  struct Case {
    const char* name;
    PlanInputs in;
    const char *ave, *more, *target;
  };
  PlanInputs pounds = Plan(176, 10, 31, 150);
  pounds.pounds = true;
  PlanInputs foodReduced = Plan(80, 5, 31, 150);
  foodReduced.reduction = 200;
  const Case cases[] = {
      // 5 x 7000 / 31 = 1129.03; 150 + 1129.
      {"kilograms", Plan(80, 5, 31, 150), "150", "1129", "1279"},
      // 10 lb = 4.53592 kg: 4.53592 x 7000 / 31 = 1024.24.
      {"pounds", pounds, "150", "1024", "1174"},
      {"reduced diet", foodReduced, "150", "929", "1079"},
      {"no counted day", Plan(80, 5, 31, 0), "0", "1129", "1129"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlanResult r = CalcPlan(c.in);
    EXPECT_FALSE(r.deficitCovered);
    EXPECT_EQ(r.aveActCals, c.ave);
    EXPECT_EQ(r.moreCal, c.more);
    // Both fields agree as long as activity must cover a deficit. They part once the diet covers
    // it, which the next test checks.
    EXPECT_EQ(r.calcMoreCal, c.more);
    EXPECT_EQ(r.targetActCals, c.target);
  }
}

TEST(WeightLossCalcTest, DeficitCoveredByTheDietUnlessFirstDisplay) {
  PlanInputs in = Plan(80, 5, 31, 150);
  // The unrounded deficit is 1129.03, so a comparison with that value would leave 0.03 open. The
  // plan counts as covered because the rounded figure decides.
  in.reduction = 1129;  // the shown deficit
  PlanResult r = CalcPlan(in);
  EXPECT_TRUE(r.deficitCovered);
  EXPECT_EQ(r.moreCal, "1129");  // shown before the check, kept
  EXPECT_EQ(r.calcMoreCal, "");
  EXPECT_EQ(r.walk.average, "");

  // The same inputs on first display are not refused: the extra energy becomes 0 and the target
  // falls back to the average, 150 + 0.
  in.firstDisplay = true;
  r = CalcPlan(in);
  EXPECT_FALSE(r.deficitCovered);
  EXPECT_EQ(r.moreCal, "0");
  EXPECT_EQ(r.targetActCals, "150");
}

// Each row is average, more, target and week. Target adds the two rounded minutes and week is
// seven times that sum: 60 + 346 = 406 and 406 x 7 = 2842, while the unrounded 405.6 would give
// 2839.
TEST(WeightLossCalcTest, WalkingMinutesByMetsAndRmr) {
  struct Case {
    const char* name;
    PlanInputs in;
    MinutesRows walk, second;
  };
  // METs: 196 x 60 / (70 x 2.8) = 60; the extra 1129 gives 345.6.
  PlanInputs mets = Plan(70, 5, 31, 196);
  // RMR: 231 x 1440 / (60 x 3.5 x 22) = 72 and / (60 x 6 x 22) = 42.
  PlanInputs rmr = Plan(60, 5, 31, 231);
  // The cases that leave the method unset expect METs results, with the second row empty. Rmr
  // fills both rows.
  rmr.method = MinutesMethod::Rmr;
  rmr.basalPerKg = 22.0;
  // Weight and basal value are divisors of the minutes. When either is zero the rows must read "0"
  // instead of failing or showing an infinite number.
  PlanInputs noWeight = Plan(0, 5, 31, 231);
  noWeight.method = MinutesMethod::Rmr;
  noWeight.basalPerKg = 22.0;
  PlanInputs noBasal = rmr;
  noBasal.basalPerKg = 0;
  PlanInputs metsNoWeight = Plan(0, 5, 31, 196);
  // 154 lb -> 69.85 kg: 196 x 60 / (69.85 x 2.8) = 60.13.
  PlanInputs metsPounds = Plan(154, 10, 31, 196);
  // The flag converts both weights, so the loss shrinks too: 1024.24 x 60 / (69.85 x 2.8) = 314.2,
  // shown as 314.
  metsPounds.pounds = true;
  const Case cases[] = {
      {"mets", mets, {"60", "346", "406", "2842"}, {"", "", "", ""}},
      {"rmr", rmr, {"72", "352", "424", "2968"}, {"42", "205", "247", "1729"}},
      {"rmr without weight", noWeight, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}},
      {"rmr without basal value", noBasal, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}},
      {"mets without weight", metsNoWeight, {"0", "0", "0", "0"}, {"", "", "", ""}},
      {"mets in pounds", metsPounds, {"60", "314", "374", "2618"}, {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlanResult r = CalcPlan(c.in);
    EXPECT_EQ(r.walk.average, c.walk.average);
    EXPECT_EQ(r.walk.more, c.walk.more);
    EXPECT_EQ(r.walk.target, c.walk.target);
    EXPECT_EQ(r.walk.week, c.walk.week);
    EXPECT_EQ(r.second.average, c.second.average);
    EXPECT_EQ(r.second.more, c.second.more);
    EXPECT_EQ(r.second.target, c.second.target);
    EXPECT_EQ(r.second.week, c.second.week);
  }
}

// The deficit is divided by the days, so zero days must throw. CheckRecalcInputs turns the same
// value away earlier with DSIM-I-0005.
TEST(WeightLossCalcTest, PlanOfNoDaysFails) { EXPECT_THROW(CalcPlan(Plan(80, 5, 0, 150)), std::domain_error); }

TEST(WeightLossCalcTest, RecalcChecksInOrder) {
  struct Case {
    const char* name;
    double start, target, loss;
    bool pounds;
    int days;
    const char* key;  // "" passes
    PlanBox focus;
  };
  // The limits themselves pass: 10, 700 lb and a loss of 200. The pound limit is its own number
  // and not a converted 350 kg, since 701 lb is about 318 kg and is still refused.
  const Case cases[] = {
      {"start equal to target", 80, 80, 0, false, 31, "DSIM-I-0003", PlanBox::TargetWeight},
      {"no loss", 80, 75, 0, false, 31, "DSIM-I-0003", PlanBox::TargetWeight},
      {"target zero", 80, 0, 80, false, 31, "DSIM-I-0003", PlanBox::TargetWeight},
      {"start below 10", 9.9, 5, 4.9, false, 31, "DSIM-I-0004", PlanBox::StartWeight},
      {"start exactly 10", 10, 5, 5, false, 31, "", PlanBox::StartWeight},
      {"start above 350 kg", 350.1, 300, 50.1, false, 31, "DSIM-I-0004", PlanBox::StartWeight},
      {"start 700 lb", 700, 600, 100, true, 31, "", PlanBox::StartWeight},
      {"start 701 lb", 701, 600, 101, true, 31, "DSIM-I-0004", PlanBox::StartWeight},
      {"loss exactly 200", 300, 100, 200, false, 31, "", PlanBox::StartWeight},
      {"loss above 200", 300, 99.9, 200.1, false, 31, "DSIM-I-0004", PlanBox::LossWeight},
      {"end before start", 80, 75, 5, false, 0, "DSIM-I-0005", PlanBox::DietEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto refusal = CheckRecalcInputs(c.start, c.target, c.loss, c.pounds, c.days);
    // A passing case has no refusal to read, so the focus in its row is only a filler and is not
    // compared.
    if (*c.key == '\0') {
      EXPECT_FALSE(refusal.has_value());
      continue;
    }
    // ASSERT leaves the test here, because reading an empty optional below would be undefined.
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->key, c.key);
    EXPECT_EQ(refusal->focus, c.focus);
  }
}

TEST(WeightLossCalcTest, AverageOfTheLastCountedDays) {
  // The mean itself stays unrounded, and with no counted day it is 0 instead of a division by
  // zero.
  EXPECT_DOUBLE_EQ(AverageActivityEnergy({Day("200"), Day("250"), Day("301")}), 751.0 / 3);
  EXPECT_DOUBLE_EQ(AverageActivityEnergy({}), 0);
  EXPECT_DOUBLE_EQ(AverageActivityEnergy({Day("", "1", kFalse), Day("", "1", kFalse)}), 0);
  // Excluded and empty days are skipped without ending the walk.
  EXPECT_DOUBLE_EQ(AverageActivityEnergy({Day("100"), Day("900", "1"), Day("900", "0", kFalse), Day("300")}), 200);
  // 15 counted days: only the last 10 (100 each) count; each day rounds to
  // a whole number, halves to even.
  std::vector<ChartDayRecord> days;
  // The list runs from oldest to newest, so these five must drop out. Counting all 15 days would
  // give (5000 + 1000) / 15 = 400.
  for (int i = 0; i < 5; ++i) days.push_back(Day("1000"));
  // Halves to even turn both 100.5 and 99.5 into 100. Rounding halves up would give 101 and 100,
  // an average of 100.5.
  for (int i = 0; i < 10; ++i) days.push_back(Day(i % 2 == 0 ? "100.5" : "99.5"));
  EXPECT_DOUBLE_EQ(AverageActivityEnergy(days), 100);
}

TEST(WeightLossCalcTest, ActivityListsAndFoodEnergy) {
  // 150 x 60 / ((3.5 - 1) x 50) = 72.
  EXPECT_EQ(ActivityMinutes("150", 35, 50), "72");
  // A zero weight would be a zero divisor, so the result is "0".
  EXPECT_EQ(ActivityMinutes("150", 35, 0), "0");
  EXPECT_EQ(ActivityMinutes("150", 10, 50), "0");  // 1.0 METs: no net energy
  // 0.5 METs makes the net factor negative; the result stops at "0" and does not go below it.
  EXPECT_EQ(ActivityMinutes("150", 5, 50), "0");
  std::string perDay, perWeek;
  // 150 -> 72 and 1129 -> 541.9 = 542: 614 a day, 4298 a week.
  ActivityTargetMinutes("150", "1129", 35, 50, perDay, perWeek);
  EXPECT_EQ(perDay, "614");
  // The week is seven times the rounded day, 614 x 7. The unrounded 613.92 would give 4297.
  EXPECT_EQ(perWeek, "4298");
  // The amount counts in tenths: 240 x 5 / 10 = 120, and below 235 x 12 / 10 = 282.
  EXPECT_EQ(FoodEnergy(240, 5), "120");
  EXPECT_EQ(FoodEnergy(235, 12), "282");
  // The tolerance fits a factor of 0.453592. The longer 0.45359237 gives 4.5359237, which is
  // 3.7e-6 away and would fail.
  EXPECT_NEAR(WeightInKg(10, true), 4.53592, 1e-6);
}

}  // namespace
