/*
 * Turns a height and a set of weights into the texts of the weight judgement. The limits are
 * worked out in kilograms from fixed BMI values, converted when pounds are shown, and then
 * compared with the current weight to choose the sentence. The plan's typed boxes are parsed
 * separately, and a bad number there gives an absent result instead of an exception.
 */
#include "simulation/BmiJudgement.h"

#include <exception>

#include "chartdata/BodyMeasures.h"
#include "core/NumberText.h"
#include "core/UnitConvert.h"

namespace {

constexpr double kLowerBmi = 18.5;
constexpr double kUpperBmi = 24.9;
constexpr double kOverweightBmi = 25.0;
constexpr double kStandardBmi = 22.0;
constexpr const char* kBmiChartType = "700";

// Weight for a BMI at a height: each product left to right, divided last.
double WeightAt(double bmi, double h) { return bmi * h * h / 10000; }

// Adds only the plus sign; a negative text already has its minus, and zero stays bare.
std::string Signed(const std::string& text, double value) { return value > 0 ? "+" + text : text; }

}  // namespace

std::string BmiText(double heightCm, double weightKg) {
  return heightCm != 0 ? FormatDecimals(GetBMI(heightCm, weightKg), 1) : "";
}

BmiJudgement JudgeBmi(const BmiInputs& in, const BmiTexts& texts) {
  const int f = in.pounds ? 0 : 1;
  const double h = in.heightCm;
  double w = in.weightKg;
  double upper = WeightAt(kUpperBmi, h);
  double upper25 = WeightAt(kOverweightBmi, h);
  double lower = WeightAt(kLowerBmi, h);
  double standard = WeightAt(kStandardBmi, h);
  BmiJudgement out;
  out.bmi = BmiText(h, w);
  out.targetBmi = BmiText(h, in.targetKg);
  // Taken in kilograms, so in pounds it is converted by itself and need not equal the difference
  // of the two converted weights.
  double diff = w - upper;
  if (in.pounds) {
    // Must follow the BMI texts, which need kilograms, because this overwrites w.
    for (double* v : {&upper, &diff, &w, &upper25, &lower, &standard}) *v = KgToLbFromDouble(RoundNumber(*v, 1));
  }
  out.judgeWeight = in.english ? FormatDecimals(lower, f) + "-" + FormatDecimals(upper, f)
                               : FormatDecimals(standard, 1);
  out.weightDif = Signed(FormatDecimals(diff, f), diff);
  try {
    // Both boxes are rounded before subtracting, so the loss agrees with the rounded figures: 80.0
    // and 72.5 give 7.5.
    out.lossWeight = FormatDecimals(DisplayRound(ParseNumberText(in.startWeightText), f) -
                                        DisplayRound(ParseNumberText(in.targetWeightText), f),
                                    f);
  } catch (const std::exception&) {
    out.lossWeight.reset();
  }
  if (in.english) {
    if (w > upper) {
      // The branch opens above BMI 24.9 but the excess counts from 25.0: at 200 cm, 105 kg passes
      // 99.6 and is reported as 5.0 over 100.0.
      const double over = DisplayRound(w, f) - DisplayRound(upper25, f);
      out.sentence = texts.comparedWith + " " + FormatDecimals(over, f) + in.weightUnit + " " + texts.overweight;
    } else if (w > lower) {
      out.sentence = texts.standard;
    } else {
      out.sentence = texts.underweight;
    }
  } else {
    const double d = w - standard;
    // Pounds are named as such; kilograms keep the sentence's own unit.
    out.sentence = texts.comparedWith + Signed(FormatDecimals(d, f), d) + (in.pounds ? in.weightUnit : "kg") +
                   texts.overweight;
  }
  return out;
}

std::string BmiFileContent(const std::string& bmiText) {
  return std::string(kBmiChartType) + "\r\n" + bmiText + "\r\n";
}

std::optional<std::string> PlanBmiText(const std::string& weight, const std::string& height,
                                       const std::string& heightInch, bool pounds) {
  try {
    double h = 0;
    double w = 0;
    // heightInch is read only for pounds, so its text cannot fail a metric plan. A height of 0
    // gives an empty text, not nothing.
    if (pounds) {
      w = LbToKg(ParseWholeNumber(weight));
      h = FeetInchToCm(ParseWholeNumber(height), ParseWholeNumber(heightInch));
    } else {
      h = ParseNumberText(height);
      w = ParseNumberText(weight);
    }
    return BmiText(h, w);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
