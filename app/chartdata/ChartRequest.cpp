#include "chartdata/ChartRequest.h"
#include "seams/StateReset.h"

ChartRequestContext& ChartRequest() {
  static ChartRequestContext context;
  return context;
}

namespace {
[[maybe_unused]] const bool kStateResetRegistered =
    platform::RegisterStateReset([] { ChartRequest() = ChartRequestContext{}; });
}  // namespace
