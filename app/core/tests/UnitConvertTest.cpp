// Unit conversions, the exercise amount and the three rounding rules.
#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>

#include "core/NumberText.h"
#include "core/UnitConvert.h"

// 0.15 is held as 0.14999999999999999445, so it gives 0.1. Multiplying by 10 first would round the
// product to exactly 1.5 and lead to 0.2, so the decision cannot rest on a scaled double.
TEST(Rounding, RoundNumberDecidesHalvesByTheHeldValue) {
  // A half the double holds exactly goes away from zero; a decimal ".x5"
  // that the double holds just below its half goes down, whatever its
  // decimal text says.
  const struct {
    double value;
    std::int16_t decimals;
    double rounded;
  } cases[] = {
      {2.25, 1, 2.3},   {-2.25, 1, -2.3}, {0.25, 1, 0.3},     {1.25, 1, 1.3},  {0.125, 2, 0.13},
      {0.5, 0, 1},      {-0.5, 0, -1},    {2.5, 0, 3},        {0, 3, 0},       {0.15, 1, 0.1},
      {1.45, 1, 1.4},   {-1.45, 1, -1.4}, {2.05, 1, 2.0},     {7.55, 1, 7.5},  {22.45, 1, 22.4},
      {10.35, 1, 10.3}, {2.675, 2, 2.67}, {-2.675, 2, -2.67}, {1.005, 2, 1.0}, {23.249999999999996, 1, 23.2},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundNumber(c.value, c.decimals), c.rounded) << c.value;
}

// 2147483648 is one more than a signed 32-bit number holds, so it throws instead of wrapping.
TEST(Rounding, WholeNumberConversionGoesHalfToEven) {
  EXPECT_EQ(ToWholeNumber(2.5), 2);
  EXPECT_EQ(ToWholeNumber(3.5), 4);
  EXPECT_EQ(ToWholeNumber(-2.5), -2);
  EXPECT_THROW(ToWholeNumber(2147483648.0), std::range_error);
}

// The first value is the same double as 0.15. It shows as "0.2" here although RoundNumber gives
// 0.1, so the two functions cannot replace each other. 9.96 carries into a new digit and gives
// "10.0".
TEST(Rounding, DisplayPatternRoundsTheDecimalTextHalfAwayFromZero) {
  struct Case {
    double v;
    int decimals;
    const char* text;
  } cases[] = {
      {0.1499999999999999944, 1, "0.2"}, {2.45, 1, "2.5"}, {-2.45, 1, "-2.5"}, {65, 1, "65.0"},
      {0.04, 1, "0.0"},   {9.96, 1, "10.0"}, {0.5, 0, "1"},  {1234567.25, 1, "1234567.3"}, {0, 1, "0.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDecimals(c.v, c.decimals), c.text) << c.v;
}

TEST(NumberText, TextsUseAPointWhateverTheLocale) {
  // The text is copied into a string because a later setlocale call may overwrite what the pointer
  // refers to. The locale belongs to the whole process and is put back at the end.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // may be missing; the texts must not depend on it
  EXPECT_EQ(NumberToText(3.1), "3.1");
  EXPECT_EQ(NumberToText(5.0), "5");
  EXPECT_EQ(NumberToText(123.4), "123.4");
  EXPECT_EQ(FormatDecimals(65.3, 1), "65.3");
  EXPECT_DOUBLE_EQ(ParseNumberText(" 2.5 "), 2.5);
  EXPECT_THROW(ParseNumberText(""), std::invalid_argument);
  EXPECT_THROW(ParseNumberText("12a"), std::invalid_argument);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

// The height goes to the nearest whole inch and is split by 12: 180 cm are 70.87 inches, so 71,
// which is 5 feet 11.
TEST(UnitConvert, CentimetresToFeetAndInches) {
  struct Case {
    const char* cm;
    const char* feet;
    const char* inch;
  } cases[] = {{"152.4", "5", "0"}, {"160", "5", "3"}, {"180", "5", "11"}, {"190.5", "6", "3"},
               {"191", "6", "3"},   {"170", "5", "7"}};
  for (const auto& c : cases) {
    std::string feet = "x", inch = "y";
    CmToFeetInch(c.cm, feet, inch);
    EXPECT_EQ(feet, c.feet) << c.cm;
    EXPECT_EQ(inch, c.inch) << c.cm;
  }
  // Text that is no number must throw before the outputs are touched.
  std::string feet = "keep", inch = "keep";
  EXPECT_THROW(CmToFeetInch("", feet, inch), std::invalid_argument);
  EXPECT_EQ(feet, "keep");
}

// 6 feet 3 are 75 inches or 190.5 cm, which goes to the even 190; 2 feet 1 are 63.5 cm, which goes
// to 64.
TEST(UnitConvert, FeetAndInchesToCentimetresHalfToEven) {
  EXPECT_EQ(FeetInchToCm(6, 3), 190);
  EXPECT_EQ(FeetInchToCm(2, 1), 64);
  EXPECT_THROW(FeetInchToCm(2000000000, 0), std::range_error);
}

// One decimal is kept, but a whole result loses it: 1.61 km gives "1", not "1.0".
TEST(UnitConvert, KilometresToMiles) {
  struct Case {
    const char* km;
    const char* mile;
  } cases[] = {{"1.61", "1"}, {"5", "3.1"}, {"10", "6.2"}, {"0", "0"}};
  for (const auto& c : cases) {
    std::string mile;
    KmToMile(c.km, mile);
    EXPECT_EQ(mile, c.mile) << c.km;
  }
}

// The step from 5 to 6 kg goes from 10 to 14 and skips 12.
TEST(UnitConvert, KilogramsToPoundsTableWinsOverTheRule) {
  const int expected[] = {2, 4, 6, 8, 10, 14, 16, 18, 20, 22, 24};
  for (int kg = 1; kg <= 11; ++kg) EXPECT_EQ(KgToLb(kg), expected[kg - 1]) << kg;
  EXPECT_EQ(KgToLb(5), 10) << "table, the rule alone gives 12";
  EXPECT_EQ(KgToLb(24), 52);
  // The fraction is cut off, not rounded, so 60.9 kg count as 60.
  EXPECT_EQ(KgToLbFromDouble(60.9), KgToLb(60));
  EXPECT_THROW(KgToLb(3000000), std::range_error);
}

// Pounds must rise with each kilogram, because two weights sharing one pound value could not both
// convert back.
TEST(UnitConvert, PoundsBackToKilogramsRoundTripsAndRisesStrictly) {
  for (int kg = 0; kg <= 1000; ++kg) {
    EXPECT_EQ(LbToKg(KgToLb(kg)), kg) << kg;
    if (kg >= 2) {
      EXPECT_GT(KgToLb(kg), KgToLb(kg - 1)) << kg;
    }
  }
  EXPECT_EQ(LbToKg(10), 5);
  EXPECT_EQ(LbToKg(1), 0);
  // The double version is a plain factor, while LbToKg follows the table and gives 5 for the same
  // 10 pounds.
  EXPECT_DOUBLE_EQ(LbToKgDouble(10), 4.535920104980469);
  EXPECT_EQ(LbToKgDouble(0), 0);
}

// An epoch is 4 seconds, so 37 of them are 2.47 minutes, rounded to 2.5. 3.6 * 2.5 / 60 is 0.15,
// shown as 0.2; the unrounded minutes would give 0.148 and so 0.1.
TEST(Exercise, BandAmountRoundsTheShownMinutesAndAmount) {
  EXPECT_DOUBLE_EQ(CalcBandExercise(3.6, 37), 0.2);
  EXPECT_DOUBLE_EQ(CalcBandExercise(3.6, 0), 0);
  // 600000000 epochs are 2.4 billion seconds, beyond a signed 32-bit count.
  EXPECT_THROW(CalcBandExercise(3.6, 600000000), std::range_error);
}

TEST(Exercise, DayAmountSumsTheBandsAndGivesZeroOnOverflow) {
  EXPECT_DOUBLE_EQ(CalcExerciseAmount(0, 0, 0, 0, 0, 0), 0);
  // 900 epochs are one hour: 3.6 + 4.3 + ... + 8.3 METs hours.
  EXPECT_NEAR(CalcExerciseAmount(900, 900, 900, 900, 900, 900), 3.6 + 4.3 + 5.2 + 6.1 + 7.1 + 8.3, 1e-9);
  // One overflowing band makes the whole day 0; the 3.6 of the first band is not kept.
  EXPECT_DOUBLE_EQ(CalcExerciseAmount(900, 0, 0, 0, 0, 600000000), 0);
}
