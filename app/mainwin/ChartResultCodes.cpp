/*
 * Maps a chart library result to the trace line and message it calls for: a switch covers the
 * results with handling of their own, and the rest are looked up by code in chart::kDataProblems.
 */
#include "mainwin/ChartResultCodes.h"

namespace {

constexpr const char* kChartError = "(DLL)Plotrin ERROR";

}  // namespace

ChartResultAction ActionForChartResult(chart::Result result) {
  switch (result) {
    case chart::kOk: return {};
    case chart::kPrintFailed: return {"1", "ERR_PRINT_NO_PRINTER_VALUE", "USEL-I-0001", ""};
    case chart::kReportNoPrinter: return {"1", "ERR_REPORT_NO_PRINTER_VALUE", "USEL-I-0001", ""};
    case chart::kPrintError: return {"2", "ERR_PRINT_NO_PRINTER_VALUE", "USEL-C-0004", kChartError};
    case chart::kInterfaceFileNotRead:
    case chart::kBitmapFileNotWritten:
    case chart::kReportFailed: return {"", "", "USEL-C-0004", kChartError};
    case chart::kLibraryException: return {"2", "ERR_EXCEPTION", "USEL-C-0004", "(DLL)Plotrin ERR_EXCEPTION"};
    default: break;
  }
  for (const chart::DataProblem& problem : chart::kDataProblems) {
    if (problem.code == result) return {"1", problem.name, "", ""};
  }
  // A code found in neither place is still traced, as its bare number.
  return {"1", std::to_string(result), "", ""};
}
