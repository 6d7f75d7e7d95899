#pragma once
// Realistic day contents from a seed: a night's rest, commutes, light daytime
// activity and now and then an exercise session, with counts, steps, energy
// and distance that agree with the two-minute values.
#include <cstdint>

#include "ImageEncoder.h"

namespace devimage {

struct Description;

// Small, portable random source (the same numbers on every platform).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// Calendar helpers of the generator.
Date AddDays(const Date& date, int days);
int IsoWeekDay(const Date& date);  // 1 Monday .. 7 Sunday

// The content of day `dayIndex` (0 = startDate). `recordedMinutes` below
// 1440 leaves the rest of the day unmeasured (the current day).
DayContent SimulateDay(const Description& description, int dayIndex, int recordedMinutes);

}  // namespace devimage
