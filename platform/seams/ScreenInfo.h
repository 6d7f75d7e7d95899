#pragma once

namespace platform {

// Windows place their controls in twips; 15 twips make one pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

struct ScreenSize {
  int width = 0;
  int height = 0;
};

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// The screen windows appear on and its desktop work area (pixels): their
// sizes and where they begin on the desktop (a screen beside another one, or
// a panel along the top or left, moves the origin). Tests fix them.
class ScreenInfo {
 public:
  virtual ~ScreenInfo() = default;
  virtual ScreenSize Screen() = 0;
  virtual ScreenSize WorkArea() = 0;
  virtual ScreenPoint ScreenOrigin() = 0;
  virtual ScreenPoint WorkAreaOrigin() = 0;
};

ScreenInfo& GetScreenInfo();
void SetScreenInfo(ScreenInfo* info);  // nullptr restores the real one

class FixedScreenInfo : public ScreenInfo {
 public:
  FixedScreenInfo(ScreenSize screen, ScreenSize work, ScreenPoint screenOrigin = {}, ScreenPoint workOrigin = {})
      : screen_(screen), work_(work), screenOrigin_(screenOrigin), workOrigin_(workOrigin) {}
  ScreenSize Screen() override { return screen_; }
  ScreenSize WorkArea() override { return work_; }
  ScreenPoint ScreenOrigin() override { return screenOrigin_; }
  ScreenPoint WorkAreaOrigin() override { return workOrigin_; }

 private:
  ScreenSize screen_, work_;
  ScreenPoint screenOrigin_, workOrigin_;
};

}  // namespace platform
