/*
 * Alternates the caller's work with short sleeps until the hold has passed.
 */
#include "mainwin/SplashHold.h"

#include <algorithm>

#include "seams/Clock.h"

void HoldSplash(std::chrono::milliseconds hold, const std::function<void()>& betweenSlices) {
  auto& clock = platform::GetClock();
  const auto start = clock.Monotonic();
  for (;;) {
    if (betweenSlices) betweenSlices();
    const auto elapsed = clock.Monotonic() - start;
    if (elapsed > hold) return;
    // The cast cuts 0.4 ms down to 0; the added millisecond avoids a run of zero-length sleeps.
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(hold - elapsed);
    clock.Sleep(std::min(rest + std::chrono::milliseconds(1), kSplashSlice));
  }
}
