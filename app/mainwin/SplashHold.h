#pragma once
// The splash window's hold: from the moment its close begins, the start-up
// waits until more than the hold time has elapsed (exactly the hold time
// still waits), measured on the monotonic clock of the clock seam. It
// sleeps in short slices; between them `betweenSlices` runs (the window's
// repaint work), so that the window stays drawn while the length of the
// hold stays the same.
#include <chrono>
#include <functional>

constexpr std::chrono::milliseconds kSplashHold{3000};
constexpr std::chrono::milliseconds kSplashSlice{20};

void HoldSplash(std::chrono::milliseconds hold = kSplashHold, const std::function<void()>& betweenSlices = {});
