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

// Screen size and desktop work area (pixels). Tests fix them.
class ScreenInfo {
 public:
  virtual ~ScreenInfo() = default;
  virtual ScreenSize Screen() = 0;
  virtual ScreenSize WorkArea() = 0;
};

ScreenInfo& GetScreenInfo();
void SetScreenInfo(ScreenInfo* info);  // nullptr restores the real one

class FixedScreenInfo : public ScreenInfo {
 public:
  FixedScreenInfo(ScreenSize screen, ScreenSize work) : screen_(screen), work_(work) {}
  ScreenSize Screen() override { return screen_; }
  ScreenSize WorkArea() override { return work_; }

 private:
  ScreenSize screen_, work_;
};

}  // namespace platform
