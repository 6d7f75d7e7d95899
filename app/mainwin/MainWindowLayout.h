#pragma once
// The main window's layout (Form_Resize) as a pure function: from the
// window-size class, the screen, the window's inner area and the sizes of
// the controls it reads, the place of every control it moves. Twips
// throughout, single precision as the window's scale; a control inside a
// picture box is placed in that box (its inner area starts at 0, 0).
#include <map>
#include <string>

struct TwipRect {
  float left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TwipRect&) const = default;
};
struct TwipSize {
  float width = 0, height = 0;
};

enum class LayoutScreen { Other, UserSelect, Job };

// The band sizes of a class; a class other than "0" and "1" counts as "2".
struct BandSizes {
  float header, footer, column;
};
BandSizes BandSizesOf(const std::string& sizeClass);

// Designed sizes (or, for images, their pictures' sizes) of the controls
// the layout reads but does not set, by control name; the designed table
// of the window's form.
std::map<std::string, TwipSize> DesignedControlSizes();

struct LayoutInput {
  std::string sizeClass;
  LayoutScreen screen = LayoutScreen::Other;
  bool minimised = false;
  TwipRect scale;  // the window's inner area (ScaleLeft, ScaleTop, ScaleWidth, ScaleHeight)
  // Current sizes by control name (a missing name reads 0 x 0); the list
  // and the chart area keep their last height when there is no room.
  std::map<std::string, TwipSize> sizes;
};

struct LayoutResult {
  // Every control moved, with its whole rectangle (sizes it does not set
  // are the current ones).
  std::map<std::string, TwipRect> places;
  bool refillUserList = false;  // the user list screen refills and clears the current user
  bool placeWaitPicture = false;  // the chart view lays the chart area's wait picture out
};

LayoutResult LayOutMainWindow(const LayoutInput& input);

// Whole-number rounding with a half going to the even neighbour.
float RoundHalfEven(float value);

// The picture-key suffix of a class: "SVGA", "XGA" or "SXGA".
std::string PictureSuffixOf(const std::string& sizeClass);
