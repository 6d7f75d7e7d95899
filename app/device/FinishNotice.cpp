/*
 * Notes the monotonic time at construction, then supplies the tick interval and decides at each
 * tick whether to close.
 */
#include "device/FinishNotice.h"

#include <charconv>
#include <string>

#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "seams/Clock.h"

namespace {
constexpr std::chrono::seconds kShownAtLeast{10};
}

FinishNoticeTimer::FinishNoticeTimer() : loaded_(platform::GetClock().Monotonic()) {}

int FinishNoticeTimer::TickIntervalMs() {
  const std::string text = Ini_GetPollingInterval();
  int ms = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
  // The whole text must be a number: 500ms stops at the m and gives 0, as does an overflowing
  // value.
  if (error != std::errc() || end != text.data() + text.size() || ms < 0) return 0;
  return ms;
}

bool FinishNoticeTimer::CloseAtTick() const {
  return GetAutoReceiving() != kFalse && platform::GetClock().Monotonic() - loaded_ > kShownAtLeast;
}
