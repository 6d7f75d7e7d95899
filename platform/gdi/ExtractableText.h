#pragma once
// The font for text that goes into a PDF document (the help pages, printed
// pages). Qt's PDF writer names each glyph's characters from the font's
// character map alone. The shaper's OpenType substitutions draw glyphs that
// map lacks: the shared CJK face swaps the digits of a Latin run for
// alternates of its own, and 'fi' for a ligature. Such glyphs reach the
// document's text without their characters (search and copy lose them;
// the print service's filters drop them). Laid out without shaping, every
// glyph of Latin and Japanese text comes straight from the character map;
// Qt still shapes the scripts that cannot be written without it.
#include <QFont>

namespace gdi {

inline QFont ExtractableTextFont(QFont font) {
  font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
  return font;
}

}  // namespace gdi
