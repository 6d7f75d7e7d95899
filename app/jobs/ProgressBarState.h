#pragma once
// The progress dialog's bar without the control.
#include <cstdint>

// The bar's value and maximum, kept as the control keeps them.
struct ProgressBarState {
  float maximum = 100.0f;
  float value = 0.0f;
  void CountUp(std::int16_t step);
  void SetValue(std::int16_t newValue);
  void SetToMaximum() { value = maximum; }
};
