#include "chartdata/ChartRequest.h"

ChartRequestContext& ChartRequest() {
  static ChartRequestContext context;
  return context;
}
