#pragma once
// The main window's size class, chosen once at start-up from the screen,
// and the window's place: the top-left corner of the desktop work area.
#include <string>

#include "seams/ScreenInfo.h"

struct WindowSizeClass {
  std::string code;  // "2", "1" or "0"
  int widthPx = 0;
  int heightPx = 0;
};

// "2" (1280 x 1024) from a screen of 1280 x 1024 pixels, "1" (1024 x 768)
// from 1024 x 768, else "0" (800 x 600); width and height must both reach.
WindowSizeClass ChooseWindowSizeClass(platform::ScreenSize screenPx);

// The window's rectangle in twips, relative to the work area's top-left
// corner; the work area's right and bottom are not used.
struct WindowRectTwips {
  int left = 0, top = 0, width = 0, height = 0;
};
WindowRectTwips MainWindowRect(const WindowSizeClass& sizeClass);
