#pragma once
// The limits of a weight-loss plan, shared by the recalculation and the
// checks of the weight boxes.
inline constexpr double kLowestStartWeight = 10;     // kilograms or pounds
inline constexpr double kHighestStartKg = 350;
inline constexpr double kHighestStartLb = 700;
inline constexpr double kHighestLossWeight = 200;    // kilograms or pounds

inline bool StartWeightInRange(double start, bool pounds) {
  return start >= kLowestStartWeight && start <= (pounds ? kHighestStartLb : kHighestStartKg);
}
