#pragma once
// What a body and a day allow, checked on the days that fixtures and sample
// devices record: a day has 1440 minutes, the activity time holds its
// moderate and vigorous parts (levels 4 to 9), the exercise amount is the
// METs-hours those minutes can give, the distance follows the steps, and a
// weight changes slowly. Header-only, on plain values, for any test.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace vt::test {

struct PhysicalDay {
  std::int32_t dayNumber = 0;     // days since any fixed day, for the weight's pace
  std::int64_t levelEpochs[10]{};  // 4-second epochs at levels 0 (none) to 9
  std::int64_t activityEpochs = 0; // the recorded activity time, in epochs
  double exercise = 0;             // METs-hours
  std::int64_t steps = 0;
  double distanceKm = -1;          // below 0: the model records no distance
  double activityKcal = 0, totalKcal = 0;
  double weightKg = 0;
};

// The faults of a day, "" for none; `previous` is the same person's day
// before it, or null.
inline std::string PhysicalFaults(const PhysicalDay& d, const PhysicalDay* previous = nullptr) {
  constexpr double kEpochsPerMinute = 15;
  std::string faults;
  const auto fault = [&](const std::string& text) { faults += (faults.empty() ? "" : "; ") + text; };
  std::int64_t all = 0, active = 0, moderateOrMore = 0;
  for (int level = 0; level <= 9; ++level) {
    if (d.levelEpochs[level] < 0) fault("negative epochs at level " + std::to_string(level));
    all += d.levelEpochs[level];
    if (level >= 1) active += d.levelEpochs[level];
    if (level >= 4) moderateOrMore += d.levelEpochs[level];
  }
  if (all > 1440 * kEpochsPerMinute) fault("more than 1440 minutes of levels");
  if (d.activityEpochs < moderateOrMore)
    fault("activity time " + std::to_string(d.activityEpochs) + " below its moderate and vigorous epochs " +
          std::to_string(moderateOrMore));
  if (d.activityEpochs > active) fault("activity time above the time at any level");
  const double hours = moderateOrMore / kEpochsPerMinute / 60.0;
  // Levels 4 to 9 lie between 3.6 and 8.3 METs; each band rounds to 0.1.
  if (d.exercise < hours * 3.6 - 0.3 || d.exercise > hours * 8.3 + 0.3)
    fault("exercise " + std::to_string(d.exercise) + " for " + std::to_string(hours * 60) + " active minutes");
  if (d.distanceKm >= 0) {
    if (d.steps == 0 && d.distanceKm > 0.05) fault("distance without steps");
    // A stride of 0.4 to 1.2 m, to the 0.1 km the device keeps.
    if (d.steps > 0 && (d.distanceKm < d.steps * 0.0004 - 0.1 || d.distanceKm > d.steps * 0.0012 + 0.1))
      fault("distance " + std::to_string(d.distanceKm) + " km for " + std::to_string(d.steps) + " steps");
  }
  if (d.activityKcal < 0 || d.activityKcal > d.totalKcal) fault("activity energy above the total");
  if (previous && previous->weightKg > 0 && d.weightKg > 0) {
    const double days = std::max(1, d.dayNumber - previous->dayNumber);
    if (std::fabs(d.weightKg - previous->weightKg) > 0.5 * days + 1e-9)
      fault("weight from " + std::to_string(previous->weightKg) + " to " + std::to_string(d.weightKg) + " in " +
            std::to_string(static_cast<int>(days)) + " days");
  }
  return faults;
}

}  // namespace vt::test
