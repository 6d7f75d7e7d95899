#include "mainwin/ChartResultCodes.h"

#include <map>

namespace {

constexpr const char* kChartError = "(DLL)Plotrin ERROR";

// The data problems a chart reports: traced at level "1", no message.
const std::map<int, const char*>& DataProblems() {
  static const std::map<int, const char*> problems = {
      {120, "ERR_PRINT_CANCEL_PRINTER_VALUE"},
      {1120, "ERR_REPORT_CANCEL_PRINTER_VALUE"},
      {310, "ERR_STEP_ACTIVITY_NO_DATA_IN_FILE_VALUE"},
      {320, "ERR_STEP_INFEASIBLE_GRAPH_MAX_VALUE"},
      {330, "ERR_STEP_INFEASIBLE_TARGET_VALUE"},
      {340, "ERR_ACTIVITY_INFEASIBLE_GRAPH_MAX_VALUE"},
      {350, "ERR_ACTIVITY_INFEASIBLE_TARGET_VALUE"},
      {360, "ERR_ACTIVITY_INFEASIBLE_MODERATE_VALUE"},
      {410, "ERR_EXPENDITURE_NO_DATA_IN_FILE_VALUE"},
      {420, "ERR_EXPENDITURE_INFEASIBLE_GRAPH_MAX_VALUE"},
      {430, "ERR_EXPENDITURE_INFEASIBLE_TARGET_VALUE"},
      {440, "ERR_EXPENDITURE_INFEASIBLE_INTAKE_TARGET_VALUE"},
      {500, "ERR_ACTIVITY_LEVEL_INFEASIBLE_MODERATE_VALUE"},
      {510, "ERR_ACTIVITY_LEVEL_AVE_NO_DATA_IN_FILE_VALUE"},
      {520, "ERR_ACTIVITY_LEVEL_AVE_INFEASIBLE_GRAPH_MAX_VALUE"},
      {530, "ERR_ACTIVITY_LEVEL_AVE_INFEASIBLE_MODERATE_VALUE"},
      {540, "ERR_ACTIVITY_LEVEL_AVE_NO_EFFECTIVE_DATA_IN_FILE_VALUE"},
      {610, "ERR_ACTIVITY_LEVEL_MAX_NO_DATA_IN_FILE_VALUE"},
      {620, "ERR_ACTIVITY_LEVEL_MAX_INFEASIBLE_GRAPH_MAX_VALUE"},
      {630, "ERR_ACTIVITY_LEVEL_MAX_INFEASIBLE_MODERATE_VALUE"},
      {640, "ERR_ACTIVITY_LEVEL_MAX_NO_EFFECTIVE_DATA_IN_FILE_VALUE"},
      {710, "ERR_AVE_STEP_NO_DATA_IN_FILE_VALUE"},
      {720, "ERR_AVE_STEP_INFEASIBLE_GRAPH_MAX_VALUE"},
      {730, "ERR_AVE_STEP_INFEASIBLE_TARGET_VALUE"},
      {740, "ERR_AVE_STEP_NO_EFFECTIVE_DATA_IN_FILE_VALUE"},
      {810, "ERR_AVE_ACT_NO_DATA_IN_FILE_VALUE"},
      {820, "ERR_AVE_ACT_INFEASIBLE_GRAPH_MAX_VALUE"},
      {830, "ERR_AVE_ACT_INFEASIBLE_TARGET_VALUE"},
      {840, "ERR_AVE_ACT_NO_EFFECTIVE_DATA_IN_FILE_VALUE"},
      {910, "ERR_DAY_VAR_NO_DATA_IN_FILE_VALUE"},
  };
  return problems;
}

}  // namespace

ChartResultAction ActionForChartResult(int result) {
  switch (result) {
    case 0: return {};
    case 110: return {"1", "ERR_PRINT_NO_PRINTER_VALUE", "USEL-I-0001", ""};
    case 1110: return {"1", "ERR_REPORT_NO_PRINTER_VALUE", "USEL-I-0001", ""};
    case 130: return {"2", "ERR_PRINT_NO_PRINTER_VALUE", "USEL-C-0004", kChartError};
    case 210:
    case 220:
    case 1130: return {"", "", "USEL-C-0004", kChartError};
    case 1200: return {"2", "ERR_EXCEPTION", "USEL-C-0004", "(DLL)Plotrin ERR_EXCEPTION"};
    default: break;
  }
  const auto it = DataProblems().find(result);
  if (it != DataProblems().end()) return {"1", it->second, "", ""};
  return {"1", std::to_string(result), "", ""};
}
