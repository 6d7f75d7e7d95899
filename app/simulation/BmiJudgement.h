#pragma once
// The body-mass-index area of the weight-loss dialog: the index of the
// current weight, the healthy range (English layout) or the standard weight
// (Japanese layout), the distance to the upper end of the healthy range, the
// judgement sentence, and the data file the BMI chart is drawn from.
#include <optional>
#include <string>

// The four judgement texts of the resource section.
struct BmiTexts {
  std::string comparedWith;  // MESSAGE_COMPAREDWITH_STWEIGH
  std::string overweight;    // YOU_OVERWEIGHT
  std::string standard;      // YOU_STWEIGHT
  std::string underweight;   // YOU_UNDERWEIGHT
};

struct BmiInputs {
  double heightCm = 0;
  double weightKg = 0;
  double targetKg = 0;
  bool pounds = false;   // weights shown in whole pounds
  bool english = false;  // English layout
  std::string startWeightText, targetWeightText;  // the plan's boxes, in the dialog's unit
  std::string weightUnit;                         // the weight unit caption
};

struct BmiJudgement {
  std::string bmi;        // "" when the height is 0
  std::string targetBmi;  // "" when the height is 0
  std::string judgeWeight;
  std::string weightDif;
  std::optional<std::string> lossWeight;  // nothing when a plan box holds no number
  std::string sentence;
};

BmiJudgement JudgeBmi(const BmiInputs& in, const BmiTexts& texts);

// "bmi.txt": the BMI chart's type and the index, CR LF after each line.
std::string BmiFileContent(const std::string& bmiText);

// The BMI of a height and weight as shown ("##0.0"), "" for a height of 0.
std::string BmiText(double heightCm, double weightKg);

// The start (or target) BMI from the plan's boxes: centimetres and
// kilograms, or feet, inches and whole pounds. Nothing when a box holds no
// number.
std::optional<std::string> PlanBmiText(const std::string& weight, const std::string& height,
                                       const std::string& heightInch, bool pounds);
