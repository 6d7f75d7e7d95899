/*
 * Caps both kinds of bar update at the maximum: 90 plus 20 gives 100.
 */
#include "jobs/ProgressBarState.h"

void ProgressBarState::CountUp(std::int16_t step) {
  value = maximum <= value + step ? maximum : value + step;
}

void ProgressBarState::SetValue(std::int16_t newValue) { value = maximum <= newValue ? maximum : newValue; }
