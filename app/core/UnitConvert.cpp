/*
 * Converts heights, distances and weights between metric and imperial units and adds up exercise
 * amounts from epoch counts. Height and distance arrive as text and leave as text, while weights
 * are numbers. Integer steps that could overflow go through the checked helpers, which throw. The
 * weight directions are not inverses: KgToLb prefers a fixed table and even pounds, LbToKg only
 * calculates.
 */
#include "core/UnitConvert.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "core/NumberText.h"

namespace {

constexpr double kCmPerInch = 2.54;
constexpr std::int32_t kInchesPerFoot = 12;
constexpr double kKmPerMile = 1.61;
// The pound held in single precision, widened: 453.5920104980469.
const double kGramsPerPoundSingle = static_cast<double>(453.592f);
constexpr double kGramsPerPoundDouble = 453.59;
constexpr std::int32_t kSecondsPerEpoch = 4;

struct KgLb {
  std::int32_t kg;
  std::int32_t lb;
};
// Fixed pairs that win over the computed rule.
std::array<KgLb, 23> KgLbTable{};

std::int32_t CheckedMul(std::int32_t a, std::int32_t b) {
  std::int32_t r = 0;
  if (__builtin_mul_overflow(a, b, &r)) throw std::range_error("Overflow");
  return r;
}

std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
  std::int32_t r = 0;
  if (__builtin_add_overflow(a, b, &r)) throw std::range_error("Overflow");
  return r;
}

std::string WholeText(std::int32_t v) { return std::to_string(v); }

}  // namespace

// A half moves away from zero on both sides: 2.5 is floored from 3.0 to 3, and -2.5 is cut from
// -3.0 to -3.
double RoundNumber(double value, std::int16_t decimals) {
  // The product and the half are kept in extended precision before the cut,
  // so 2.675 to two decimals is 267.4999... + 0.5 and gives 2.67: a half is
  // decided by the value the double holds, never by its decimal text.
  const long double factor = std::pow(10.0L, decimals);
  if (value == 0) return 0;
  if (value > 0) return static_cast<double>(std::floor(value * factor + 0.5L) / factor);
  return static_cast<double>(std::trunc(value * factor - 0.5L) / factor);
}

// Rounds to whole inches before splitting, so the inches never reach 12: 170 cm is 66.93, thus 67
// inches, or 5 feet 7.
void CmToFeetInch(const std::string& cmText, std::string& feetText, std::string& inchText) {
  const double cm = ParseNumberText(cmText);
  const double inchesFloor = std::floor(cm / kCmPerInch + 0.5);
  // Checked before the cast, since converting a double outside the 32-bit range is undefined.
  if (inchesFloor < -2147483648.0 || inchesFloor > 2147483647.0) throw std::range_error("Overflow");
  const auto totalInches = static_cast<std::int32_t>(inchesFloor);
  inchText = WholeText(totalInches % kInchesPerFoot);
  feetText = WholeText(totalInches / kInchesPerFoot);
}

std::int32_t FeetInchToCm(std::int32_t feet, std::int32_t inches) {
  const std::int32_t total = CheckedAdd(CheckedMul(feet, kInchesPerFoot), inches);
  return ToWholeNumber(total * kCmPerInch);
}

void KmToMile(const std::string& kmText, std::string& mileText) {
  const double km = ParseNumberText(kmText);
  mileText = NumberToText(RoundNumber(km / kKmPerMile, 1));
}

void InitKgLbTable() {
  KgLbTable = {{{5, 10},    {15, 32},   {24, 52},   {34, 74},   {44, 96},   {54, 118},  {64, 140},  {73, 160},
                {83, 182},  {93, 204},  {103, 226}, {112, 246}, {122, 268}, {132, 290}, {142, 312}, {151, 332},
                {161, 354}, {171, 376}, {181, 398}, {191, 420}, {200, 440}, {210, 462}, {220, 484}}};
}

// The table wins over the calculation: 54 kg gives 118, though the rule below would give 120. 55
// kg is not listed; its 121.25 becomes 121 and then 122.
std::int32_t KgToLb(std::int32_t kg) {
  InitKgLbTable();
  for (const auto& row : KgLbTable)
    if (row.kg == kg) return row.lb;
  // Throws from 2147484 kg upwards, where the grams no longer fit in 32 bits.
  const double q = CheckedMul(kg, 1000) / kGramsPerPoundSingle;
  std::int32_t r = ToWholeNumber(q);
  // Compared in single precision, so a q that narrows to exactly r counts as not below it and
  // moves up.
  const float qSingle = static_cast<float>(q);
  if (r > 0 && (r % 2) != 0) {
    // Pounds are kept even: move to the even neighbour nearest to q.
    if (static_cast<double>(qSingle) < static_cast<double>(r)) r -= 1;
    else r += 1;
  }
  return r;
}

// Drops the fraction before the lookup, so 54.9 kg is treated as 54 and gives 118.
std::int32_t KgToLbFromDouble(double kg) {
  const double f = std::floor(kg);
  if (!std::isfinite(f) || f < -2147483648.0 || f > 2147483647.0) throw std::range_error("Overflow");
  return KgToLb(static_cast<std::int32_t>(f));
}

// Made whole twice, first to grams and then to kilograms: 100 lb is 45359 g, then 45 kg.
std::int32_t LbToKg(std::int32_t lb) {
  const std::int32_t grams = ToWholeNumber(lb * kGramsPerPoundDouble);
  return ToWholeNumber(grams / 1000.0);
}

double LbToKgDouble(std::int32_t lb) {
  if (lb == 0) return 0;
  return lb * kGramsPerPoundSingle / 1000.0;
}

// The minutes are rounded before they become hours, so the result follows the rounded minutes: 900
// epochs are 3600 seconds, 60.0 minutes, and at 3.6 METs give 3.6.
double CalcBandExercise(double mets, std::int32_t epochCount) {
  const std::int32_t seconds = CheckedMul(epochCount, kSecondsPerEpoch);
  const double minutes = DisplayRound(seconds / 60.0, 1);
  return DisplayRound(minutes / 60.0 * mets, 1);
}

double CalcExerciseAmount(std::int32_t level4, std::int32_t level5, std::int32_t level6, std::int32_t level7,
                          std::int32_t level8, std::int32_t level9) {
  try {
    const std::array<std::pair<double, std::int32_t>, 6> bands{
        {{3.6, level4}, {4.3, level5}, {5.2, level6}, {6.1, level7}, {7.1, level8}, {8.3, level9}}};
    double sum = 0;
    // Each band is rounded on its own before it is added, so the sum can differ from one rounded
    // total.
    for (const auto& [mets, count] : bands) sum += CalcBandExercise(mets, count);
    return sum;
  } catch (...) {
    // An overflow in one band discards the whole sum, not just that band.
    return 0;
  }
}
