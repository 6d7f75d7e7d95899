/*
 * Keeps one chart request for the whole process, replaced as a whole by each new one and put back
 * to default values on a state reset.
 */
#include "chartdata/ChartRequest.h"
#include "seams/StateReset.h"

namespace {

ChartRequestContext& Held() {
  static ChartRequestContext request;
  return request;
}

[[maybe_unused]] const bool kStateResetRegistered =
    platform::RegisterStateReset([] { Held() = ChartRequestContext{}; });

}  // namespace

const ChartRequestContext& HeldChartRequest() { return Held(); }

void HoldChartRequest(const ChartRequestContext& request) { Held() = request; }
