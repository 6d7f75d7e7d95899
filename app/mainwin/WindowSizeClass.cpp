/*
 * Tests the largest class first, so a 1280 x 800 screen, too low for "2", gets "1"; the rectangle
 * converts its pixels to twips.
 */
#include "mainwin/WindowSizeClass.h"

WindowSizeClass ChooseWindowSizeClass(platform::ScreenSize screenPx) {
  if (screenPx.width >= 1280 && screenPx.height >= 1024) return {"2", 1280, 1024};
  if (screenPx.width >= 1024 && screenPx.height >= 768) return {"1", 1024, 768};
  return {"0", 800, 600};
}

WindowRectTwips MainWindowRect(const WindowSizeClass& sizeClass) {
  return {0, 0, platform::PixelsToTwips(sizeClass.widthPx), platform::PixelsToTwips(sizeClass.heightPx)};
}
