#pragma once
// What the chart view does with a result of the chart library: a trace line
// and a message, each only where the code asks for one.
#include <string>

#include "ChartCodes.h"

struct ChartResultAction {
  std::string traceLevel;  // "" : no trace line
  std::string traceMessage;
  std::string messageKey;  // "" : no message
  std::string messageExtra;
};

ChartResultAction ActionForChartResult(chart::Result result);
