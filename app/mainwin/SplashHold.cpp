#include "mainwin/SplashHold.h"

#include "seams/Clock.h"

void HoldSplash(std::chrono::milliseconds hold) {
  auto& clock = platform::GetClock();
  const auto start = clock.Monotonic();
  for (;;) {
    const auto elapsed = clock.Monotonic() - start;
    if (elapsed > hold) return;
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(hold - elapsed);
    clock.Sleep(rest + std::chrono::milliseconds(1));
  }
}
