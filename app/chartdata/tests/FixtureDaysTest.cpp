// The stored days the chart, simulation and window tests build on are days a
// person can record: checked over every fixture family and a spread of steps.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PhysicalDay.h"
#include "testsupport/chartdata/ChartDayFixtures.h"

namespace {

double Num(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

vt::test::PhysicalDay Facts(const ChartDayRecord& r) {
  vt::test::PhysicalDay d;
  d.dayNumber = CalendarDate::Parse(r.MEASUREMENT_DAY).days;
  for (int level = 1; level <= 9; ++level) d.levelEpochs[level] = std::atoll(r.Level(level).c_str());
  d.activityEpochs = std::atoll(r.ACCUMULATION_TIME.c_str());
  d.exercise = Num(r.EXERCISE);
  d.steps = std::atoll(r.STEP_COUNT.c_str());
  d.distanceKm = Num(r.DISTANCE_KM);
  d.activityKcal = Num(r.ACTIVITY);
  d.totalKcal = Num(r.ENERGY_EXPENDITURE);
  d.weightKg = Num(r.WEIGHT_KG);
  return d;
}

void ExpectPhysical(const std::vector<ChartDayRecord>& days, const std::string& family) {
  const ChartDayRecord* previous = nullptr;
  for (const ChartDayRecord& r : days) {
    const vt::test::PhysicalDay before = previous ? Facts(*previous) : vt::test::PhysicalDay{};
    EXPECT_EQ(vt::test::PhysicalFaults(Facts(r), previous ? &before : nullptr), "")
        << family << " " << r.MEASUREMENT_DAY << " with " << r.STEP_COUNT << " steps";
    previous = &r;
  }
}

}  // namespace

TEST(FixtureDaysTest, EveryFixtureFamilyRecordsPhysicallyConsistentDays) {
  ExpectPhysical(chartfix::MonthOfStoredDays(), "a month");
  ExpectPhysical(chartfix::SixMonthsOfStoredDays(), "six months");
  // The day after day the end-to-end run and the windows store, from a
  // nearly still day to a very active one.
  std::vector<ChartDayRecord> run;
  for (CalendarDate d = CalendarDate::Parse("2025/02/01"); d <= CalendarDate::Parse("2025/06/30"); d = d + 1)
    run.push_back(chartfix::StoredDay(d.ToSlashYmd(), 4000 + (d.days * 389) % 9000));
  ExpectPhysical(run, "day after day");
  for (int steps : {0, 20, 1500, 8000, 30000, 60000})
    ExpectPhysical({chartfix::StoredDay("2018/03/05", steps)}, "steps " + std::to_string(steps));
}

TEST(FixtureDaysTest, TheCheckFindsTheFaultsOfImpossibleDays) {
  ChartDayRecord day = chartfix::StoredDay("2025/03/16", 8000);
  const vt::test::PhysicalDay sound = Facts(day);
  auto faults = [&](auto&& spoil) {
    vt::test::PhysicalDay d = sound;
    spoil(d);
    return vt::test::PhysicalFaults(d, &sound);
  };
  EXPECT_NE(faults([](auto& d) { d.activityEpochs = d.levelEpochs[4]; }).find("below its moderate"), std::string::npos);
  EXPECT_NE(faults([](auto& d) { d.exercise = 0.2; }).find("exercise"), std::string::npos);
  EXPECT_NE(faults([](auto& d) { d.dayNumber += 1, d.weightKg += 4; }).find("weight"), std::string::npos);
  EXPECT_NE(faults([](auto& d) { d.distanceKm = 0; }).find("distance"), std::string::npos);
  EXPECT_NE(faults([](auto& d) { d.levelEpochs[1] = 30000; }).find("1440"), std::string::npos);
}

// A pound-and-mile user's days: the imperial values are the metric ones in
// other units, and the display values are the imperial ones.
TEST(FixtureDaysTest, ImperialDaysAgreeWithTheirMetricValues) {
  std::vector<ChartDayRecord> run;
  for (CalendarDate d = CalendarDate::Parse("2025/02/01"); d <= CalendarDate::Parse("2025/03/31"); d = d + 1)
    run.push_back(chartfix::ImperialStoredDay(d.ToSlashYmd(), 4000 + (d.days * 389) % 14000));
  ExpectPhysical(run, "imperial");
  for (const ChartDayRecord& r : run) {
    SCOPED_TRACE(r.MEASUREMENT_DAY);
    // each rounded to a tenth on its own
    EXPECT_NEAR(Num(r.DISTANCE_MILE) * 1.609344, Num(r.DISTANCE_KM), 0.05 * 1.609344 + 0.05);
    EXPECT_NEAR(Num(r.WEIGHT_PAUND) * 0.45359237, Num(r.WEIGHT_KG), 0.3);
    EXPECT_NEAR((Num(r.HEIGHT_FEET) * 12 + Num(r.HEIGHT_INCH)) * 2.54, Num(r.HEIGHT_CM), 1.27);
    EXPECT_EQ(r.DisplayDistance, r.DISTANCE_MILE);
    EXPECT_EQ(r.DisplayWeight, r.WEIGHT_PAUND);
  }
  const ChartDayRecord day = chartfix::ImperialStoredDay("2025/03/16", 17843);
  EXPECT_EQ(day.DISTANCE_KM, "12.5");
  EXPECT_EQ(day.DISTANCE_MILE, "7.8");
  EXPECT_EQ(day.DisplayHeight, "5' 7\"");
}
