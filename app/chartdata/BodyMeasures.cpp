/*
 * Turns sex and age texts into a reference metabolism figure by table lookup, and computes a
 * body-mass index from height and weight; neither calculation keeps any state.
 */
#include "chartdata/BodyMeasures.h"

#include <cstdint>
#include <stdexcept>

#include "chartdata/ChartNumber.h"
#include "core/UnitConvert.h"

double GetBasalMetabolismStd(const std::string& sex, const std::string& age) {
  struct Row {
    int from;
    int to;
    double male;
    double female;
  };
  static const Row kTable[] = {
      {0, 1, 61.7, 61.9},   {2, 2, 60.2, 60.1},        {3, 3, 57.8, 56.9},   {4, 4, 54.3, 52.4},   {5, 5, 50.5, 47.7},
      {6, 6, 47.0, 44.2},   {7, 7, 43.9, 41.3},        {8, 8, 40.9, 38.7},   {9, 9, 38.0, 36.2},   {10, 10, 35.7, 34.2},
      {12, 12, 33.6, 30.1}, {13, 13, 29.8, 28.4},      {14, 14, 28.2, 26.9}, {15, 15, 26.9, 25.3}, {16, 16, 26.1, 24.3},
      {17, 17, 25.5, 23.8}, {18, 18, 25.0, 23.6},      {19, 19, 24.5, 23.5}, {20, 29, 23.3, 23.1}, {30, 39, 22.3, 21.6},
      {40, 49, 21.7, 20.7}, {50, 59, 21.4, 20.4},      {60, 64, 21.2, 20.6}, {65, 69, 22.0, 20.7}, {70, 74, 20.8, 20.8},
      {75, 79, 20.7, 20.9}, {80, 1 << 30, 20.2, 20.7},
  };
  const std::int32_t years = chartnum::ToWholeNumber(chartnum::ParseNumberText(age));
  // A sex that converts to a whole number other than 0 selects the female column.
  const bool male = chartnum::ToWholeNumber(chartnum::ParseNumberText(sex)) == 0;
  // The ranges do not overlap, so at most one row fits: age 35 lands in 30 to 39 and gives 22.3 or
  // 21.6.
  for (const auto& row : kTable) {
    if (years >= row.from && years <= row.to) return male ? row.male : row.female;
  }
  return 0;  // negative ages and 11: no row
}

double GetBMI(double heightCm, double weightKg) {
  // Tested before the height, so a record with neither value yields 0 instead of an exception.
  if (weightKg == 0) return 0;
  if (heightCm == 0) throw std::domain_error("Division by zero");
  // The factor 10000 turns square centimetres into square metres: 170 cm and 65 kg give 650000 /
  // 28900, about 22.49, so 22.5.
  return RoundNumber(weightKg * 10000 / (heightCm * heightCm), 1);
}
