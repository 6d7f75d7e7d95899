/*
 * Fills a font description, creates one font from it and deletes that font on destruction, so by
 * then it must be deselected everywhere.
 */
#include "Font.h"

#include <cstring>

Font::Font(const std::string& face, FontStyle style, int height, int escapement) {
  // Zeroing first keeps the face name terminated after the cut copy.
  lf_ = gdi::LOGFONTA{};
  lf_.lfHeight = height;
  lf_.lfEscapement = escapement;
  lf_.lfWeight = (style & 1) ? gdi::FW_BOLD : gdi::FW_NORMAL;
  lf_.lfItalic = (style & 2) ? 1 : 0;
  lf_.lfCharSet = gdi::DEFAULT_CHARSET;
  // Faces longer than the description holds are cut to 31 characters.
  std::strncpy(lf_.lfFaceName, face.c_str(), sizeof(lf_.lfFaceName) - 1);
  font_ = gdi::CreateFontIndirectA(&lf_);
  style_ = style;
}

Font::~Font() {
  if (font_) gdi::DeleteObject(font_);
}
