#pragma once
// The splash window's hold: from the moment its close begins, the start-up
// waits until more than the hold time has elapsed (exactly the hold time
// still waits), measured on the monotonic clock of the clock seam and
// without running window events.
#include <chrono>

constexpr std::chrono::milliseconds kSplashHold{3000};

void HoldSplash(std::chrono::milliseconds hold = kSplashHold);
