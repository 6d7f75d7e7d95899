/*
 * Builds one day of measurements from a description, a day index and the minutes recorded.
 * SimulateDay picks an optional exercise session, then walks the 720 two-minute periods:
 * PeriodLevel draws a level, and the stored value, level counts, steps and energy all follow from
 * it. Totals, distance and event times come after the walk. The draws form one sequence, so
 * adding, dropping or reordering one changes the numbers after it for the same seed.
 */
#include "ActivitySimulator.h"

#include <algorithm>
#include <cmath>

#include "DeviceImage.h"
#include "calendar/CivilDate.h"

namespace devimage {
namespace {

// Tenths of a MET of intensity levels 1 to 9.
constexpr int kMetTenths[9] = {18, 23, 29, 36, 43, 52, 61, 71, 83};
constexpr int kMicro = -1;  // a "0.5" period: barely moving
constexpr int kEpochsPerPeriod = 30;  // 4-second epochs in two minutes

// Night, from 23:00 to 6:30, is tested first, then exercise, which wins over the evening commute
// of 17:30 to 18:30 where they overlap. With both exercise bounds at -1 that test never matches.
int PeriodLevel(int minute, int exerciseFrom, int exerciseTo, Random& rng) {
  if (minute < 390 || minute >= 1380) return rng.Below(100) < 5 ? kMicro : 0;
  if (minute >= exerciseFrom && minute < exerciseTo) return 6 + rng.Below(4);
  if ((minute >= 450 && minute < 510) || (minute >= 1050 && minute < 1110)) return 3 + rng.Below(3);
  const int r = rng.Below(100);
  if (r < 25) return 0;
  if (r < 45) return kMicro;
  if (r < 75) return 1;
  if (r < 90) return 2;
  if (r < 97) return 3;
  return 4;
}

int StepsFor(int level, Random& rng) {
  static constexpr int kFrom[10] = {0, 0, 20, 60, 120, 180, 220, 260, 270, 280};
  static constexpr int kSpan[10] = {1, 20, 40, 60, 80, 60, 60, 60, 60, 60};
  if (level <= 0) return 0;
  return kFrom[level] + rng.Below(kSpan[level]);
}

}  // namespace

std::uint64_t Random::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

namespace {

std::int64_t DayNumber(const Date& date) {
  return calendar::DaysFromCivil(date.year, static_cast<unsigned>(date.month), static_cast<unsigned>(date.day));
}

}  // namespace

Date AddDays(const Date& date, int days) {
  Date out;
  calendar::CivilFromDays(DayNumber(date) + days, out.year, out.month, out.day);
  return out;
}

int IsoWeekDay(const Date& date) {
  const int sundayFirst = calendar::WeekdayFromDays(DayNumber(date));  // 0 Sunday
  return sundayFirst == 0 ? 7 : sundayFirst;
}

DayContent SimulateDay(const Description& d, int dayIndex, int recordedMinutes) {
  // The day index is part of the seed, so a day's draws don't depend on which other days are
  // simulated.
  Random rng(d.seed * 0x100000001B3ULL + static_cast<std::uint64_t>(dayIndex) * 7919 + 1);
  const bool mets = d.kind == Kind::VeroMets;
  const bool vero = d.kind != Kind::KR;
  DayContent c;
  c.versionNo = static_cast<std::uint8_t>(d.versionNo);
  c.deviceId = d.deviceId;
  c.cpuNo = d.cpuNo;
  c.sentFlag = 0;
  c.recordTime = static_cast<std::uint16_t>(recordedMinutes);
  c.date = AddDays(d.startDate, dayIndex);
  c.weekDay = static_cast<std::uint8_t>(IsoWeekDay(c.date));
  c.gender = d.gender;
  c.age = d.age;
  c.height = d.height;
  c.weight = d.weight;
  c.targetActivityCal = 300;
  c.groupNo = 1;
  c.unitFlag = d.unitFlag;
  c.weightPound = static_cast<std::uint16_t>(std::lround(d.weight * 2.2046));
  if (vero) {
    // Must be set before the period loop, which reads intensityLower and intensityUpper.
    // BuildImage puts the same constants into the management area.
    c.weightDecimal = 5;
    c.targetSelect = 0;
    c.intensityLower = 4;
    c.intensityUpper = 9;
    c.targetTime = 60;
    c.logicSelect = mets ? 1 : 0;
    c.pace = 70;
    c.targetStep = 8000;
  }
  if (d.kind == Kind::VeroTQ || d.kind == Kind::VeroZN) {
    c.dailyWeightSelect = 1;
    c.dailyWeightTime = TimeOfDay{7, 0};
  }

  int exerciseFrom = -1, exerciseTo = -1;
  if (rng.Below(100) < 40) {
    exerciseFrom = 1020 + 2 * rng.Below(75);
    exerciseTo = exerciseFrom + 30 + 2 * rng.Below(16);
  }
  const int recordedPeriods = std::clamp(recordedMinutes / 2, 0, 720);
  std::uint32_t steps = 0;
  double activityKcal = 0;
  int inRangePeriods = 0;
  for (int t = 0; t < 720; ++t) {
    if (t >= recordedPeriods) {
      c.values[t] = mets ? 0xFF : 15;  // not measured
      continue;
    }
    int level = PeriodLevel(2 * t, exerciseFrom, exerciseTo, rng);
    if (mets) {
      // The thresholds lie at least 5 apart, so adding 0 to 4 stays within the drawn level: level
      // 1 gives 18 to 22. Barely moving gives 10 to 17, below level 1.
      const int tenths = level == 0 ? 0 : level == kMicro ? 10 + rng.Below(8) : kMetTenths[level - 1] + rng.Below(5);
      c.values[t] = static_cast<std::uint8_t>(tenths);
      // The counts follow the METs value, as the device classes it.
      level = 0;
      for (int l = 9; l >= 1; --l)
        if (tenths >= kMetTenths[l - 1]) {
          level = l;
          break;
        }
      if (tenths > 0 && level == 0) c.microActivity += kEpochsPerPeriod;
    } else {
      // Rest is 0, barely moving 1 and level n is n + 1, so level 9 becomes 10 and stays clear of
      // the 15 for unmeasured.
      c.values[t] = static_cast<std::uint8_t>(level == kMicro ? 1 : level == 0 ? 0 : level + 1);
      if (level == kMicro) c.microActivity += kEpochsPerPeriod;
      level = std::max(level, 0);
    }
    // Barely moving periods count as level 0 here as well as in microActivity, so the ten counts
    // add up to 30 per recorded period.
    c.levelCounts[level] += kEpochsPerPeriod;
    steps += static_cast<std::uint32_t>(StepsFor(level, rng));
    // Takes only the part above 1 MET, because the basal figure below covers rest: level 3 at 65
    // kg adds (2.9 - 1.0) * 65 / 30, about 4.1 kcal.
    if (level >= 1) activityKcal += (kMetTenths[level - 1] / 10.0 - 1.0) * d.weight * 2.0 / 60.0;
    if (level >= c.intensityLower && level <= c.intensityUpper && level >= 1) ++inRangePeriods;
  }
  c.steps = std::min<std::uint32_t>(steps, 999999);
  c.activityCal = static_cast<std::uint16_t>(std::lround(activityKcal));
  const double basal = d.weight * 24.0 * recordedPeriods / 720.0;
  c.totalCal = static_cast<std::uint16_t>(std::lround(basal + activityKcal));
  if (vero) {
    // Kept in 4-second epochs like the level counts, so it never exceeds them.
    c.accumulationTime = static_cast<std::uint16_t>(inRangePeriods * kEpochsPerPeriod);
    // 8000 steps at pace 70 give 56, that is 5.6 km; the cap keeps the value within four packed
    // digits.
    c.distance = static_cast<std::uint16_t>(std::min<long>(9999, std::lround(c.steps * c.pace / 10000.0)));
  }
  if (d.kind == Kind::VeroTQ || d.kind == Kind::VeroZN) {
    double exercise = 0;  // METs-hours of the levels from 3.6 METs
    for (int level = 4; level <= 9; ++level) {
      const double minutes = c.levelCounts[level] * 4 / 60.0;
      // Rounded to a tenth per level before adding: two minutes each at levels 4 and 5 give 0.12
      // and 0.14, stored as 2, where the unrounded sum would give 3.
      exercise += std::round(minutes * kMetTenths[level - 1] / 10.0 / 60.0 * 10) / 10;
    }
    c.exercise = static_cast<std::uint16_t>(std::lround(exercise * 10));
  }
  // A default TimeOfDay is 0:00, which would be written as an event at midnight.
  for (auto& e : c.events) e = kNoEvent;
  const int eventCount = recordedPeriods > 0 ? rng.Below(4) : 0;
  std::vector<int> minutes;
  for (int k = 0; k < eventCount; ++k) minutes.push_back(rng.Below(std::max(1, recordedPeriods * 2)));
  std::sort(minutes.begin(), minutes.end());
  for (std::size_t k = 0; k < minutes.size(); ++k) c.events[k] = TimeOfDay{minutes[k] / 60, minutes[k] % 60};
  return c;
}

}  // namespace devimage
