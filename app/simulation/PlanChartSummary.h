#pragma once
// The summary block of the plan chart window and its "sim.txt" file, from
// what the weight-loss dialog shows.
#include <QDate>

#include <string>

struct PlanSummaryInputs {
  QDate dietStart, dietEnd, now;
  std::string startWeight, targetWeight, userWeight;  // as the dialog shows them
  std::string userHeight, heightInch;
  std::string startBmi, targetBmi;
  std::string unitWeight, unitHeight, unitInch;  // captions of the dialog's unit labels
  bool pounds = false;
  std::string screenFormat;
};

struct PlanSummary {
  std::string dietStart, dietEnd, now;
  std::string weightStart, weightNow, weightEnd;
  std::string height;  // the same in the start, now and end columns
  std::string bmiStart, bmiEnd;
  std::string change;  // current weight minus start weight, signed, with its unit
};

// Throws std::invalid_argument when a weight is not a number.
PlanSummary MakePlanSummary(const PlanSummaryInputs& in);

// Two lines, CR LF after each: start date "yyyymmdd","start weight", then
// end date and target weight, the weights as typed.
std::string SimFileContent(const QDate& start, const std::string& startWeight, const QDate& end,
                           const std::string& targetWeight);
