#pragma once
#include <string>

#include "GraphTypes.h"

// Owns a font made from a face, a style (bit 0 bold, bit 1 italic), a
// logical height and an escapement (tenths of a degree).
class Font {
 public:
  using FontStyle = int;
  enum : int { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

  Font(const std::string& face, FontStyle style, int height, int escapement);
  ~Font();

  HFONT GetHFONT() const { return font_; }
  gdi::LOGFONTA GetLOGFONT() const { return lf_; }
  std::string GetName() const { return lf_.lfFaceName; }
  int GetSize() const { return lf_.lfHeight; }
  int GetFontHeight() const { return lf_.lfHeight; }
  FontStyle GetStyle() const { return style_; }

 private:
  Font(const Font&);
  Font& operator=(const Font&) { return *this; }

  HFONT font_ = nullptr;
  FontStyle style_ = -1;
  gdi::LOGFONTA lf_;
};
