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
//
// Where the map gives one glyph several characters, the writer names it by
// the lowest: the shared face's 日 would read as the radical sign ⽇. Its
// copy made at build time (fonts/) maps each such glyph from the character
// text uses alone, and PDF text in the shared face is written in the copy.
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace gdi {

// The CJK face the program's texts are set in.
inline constexpr char kSharedCjkFamily[] = "Noto Sans CJK JP";

// Loads the copy's face files; gives its family, empty when none loads.
inline QString LoadPdfTextFaces(const QStringList& files) {
  QString family;
  for (const QString& file : files) {
    const int id = QFontDatabase::addApplicationFont(file);
    if (id >= 0 && family.isEmpty()) family = QFontDatabase::applicationFontFamilies(id).value(0);
  }
  return family;
}

// `font` as PDF text is written in it; `copyFamily` is what LoadPdfTextFaces
// gave (empty: the shared face itself is used).
inline QFont ExtractableTextFont(QFont font, const QString& copyFamily) {
  if (!copyFamily.isEmpty() && font.family() == QLatin1String(kSharedCjkFamily)) font.setFamily(copyFamily);
  font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
  return font;
}

}  // namespace gdi
