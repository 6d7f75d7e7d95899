/*
 * Joins the dialog's texts with their units for the plan chart window and builds the two-line file
 * of plan dates and weights. Only the weight change is calculated; the other weights are passed on
 * as text.
 */
#include "simulation/PlanChartSummary.h"

#include <QString>

#include "core/NumberText.h"
#include "core/SysInfoCommon.h"

PlanSummary MakePlanSummary(const PlanSummaryInputs& in) {
  PlanSummary s;
  s.dietStart = FormatDateByPattern(in.dietStart, in.screenFormat);
  s.dietEnd = FormatDateByPattern(in.dietEnd, in.screenFormat);
  s.now = FormatDateByPattern(in.now, in.screenFormat);
  s.weightStart = in.startWeight + in.unitWeight;
  s.weightNow = in.userWeight + in.unitWeight;
  s.weightEnd = in.targetWeight + in.unitWeight;
  s.height = in.pounds ? in.userHeight + in.unitHeight + in.heightInch + in.unitInch : in.userHeight + in.unitHeight;
  s.bmiStart = in.startBmi;
  s.bmiEnd = in.targetBmi;
  const double change = ParseNumberText(in.userWeight) - ParseNumberText(in.startWeight);
  // Formatting supplies the minus, so only a plus is added here: from 70.0 to 68.5 gives "-1.5"
  // and the unit.
  s.change = (change > 0 ? "+" : "") + FormatDecimals(change, in.pounds ? 0 : 1) + in.unitWeight;
  return s;
}

std::string SimFileContent(const QDate& start, const std::string& startWeight, const QDate& end,
                           const std::string& targetWeight) {
  const auto line = [](const QDate& d, const std::string& w) {
    return d.toString("yyyyMMdd").toStdString() + "," + w + "\r\n";
  };
  return line(start, startWeight) + line(end, targetWeight);
}
