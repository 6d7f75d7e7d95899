// Fonts and text of the device-context layer.
#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "dynlib/SharedLibrary.h"
#include "gdi/ExtractableText.h"
#include "gdi/GdiInternal.h"

namespace gdi {
namespace {

constexpr int kDefaultCell = 16;  // the default font's cell height
const char* kDefaultFace = "DejaVu Sans";

// Finds the pixel size whose line height comes near the wanted cell by measuring the face at 100
// pixels and scaling. If the face is 125 high at 100 pixels, a cell of 20 gives 20 * 100 / 125 =
// 16. The division rounds down, and the result is held at 1 or more because Qt rejects a pixel
// size of 0.
int CellPixelSize(const QFont& base, int cell) {
  QFont f = base;
  f.setPixelSize(100);
  const int h100 = QFontMetrics(f).height();
  if (h100 <= 0) return cell;
  return std::max(1, cell * 100 / h100);
}

bool IsWide(QChar c) { return c.unicode() >= 0x2E80; }

// Splits one paragraph into lines no wider than maxWidth, breaking at blanks
// and between wide (CJK) characters; a word wider than the line stays whole.
std::vector<QString> WrapParagraph(const QString& para, int maxWidth, const TextMetrics& m) {
  std::vector<QString> lines;
  QString line;
  int i = 0;
  const int n = para.size();
  while (i < n) {
    QString unit;
    bool spaceBefore = false;
    while (i < n && para[i] == ' ') {
      spaceBefore = true;
      ++i;
    }
    // Only blanks were left, so trailing blanks add neither width nor a line.
    if (i >= n) break;
    if (IsWide(para[i])) {
      unit = para[i++];
    } else {
      while (i < n && para[i] != ' ' && !IsWide(para[i])) unit += para[i++];
    }
    // A run of blanks shrinks to one, and it is lost where a line starts. With 8-pixel characters
    // and maxWidth 40, "ab  cd ef" first yields "ab cd" (40, not over the limit); adding " ef"
    // would make 64, so "ef" opens the next line.
    const QString candidate = line.isEmpty() ? unit : line + (spaceBefore ? QString(" ") : QString()) + unit;
    if (!line.isEmpty() && m.Width(candidate.toStdString()) > maxWidth) {
      lines.push_back(line);
      line = unit;
    } else {
      line = candidate;
    }
  }
  // Pushed even when empty, so a blank paragraph still takes up one line's height.
  lines.push_back(line);
  return lines;
}

std::vector<QString> LayoutLines(const QString& text, UINT format, int maxWidth, const TextMetrics& m) {
  std::vector<QString> lines;
  // Tested first, so DT_WORDBREAK has no effect together with DT_SINGLELINE; line feeds turn into
  // blanks.
  if (format & DT_SINGLELINE) {
    QString one = text;
    one.remove('\r');
    one.replace('\n', ' ');
    lines.push_back(one);
    return lines;
  }
  QString t = text;
  t.remove('\r');
  // Empty parts are kept: "a\n\nb" gives three lines, the middle one empty.
  const QStringList paras = t.split('\n');
  for (const QString& para : paras) {
    if (format & DT_WORDBREAK) {
      for (QString& l : WrapParagraph(para, maxWidth, m)) lines.push_back(std::move(l));
    } else {
      lines.push_back(para);
    }
  }
  return lines;
}

// Draws one line with its cell's top-left corner at (x, y), turned by the
// font's escapement around that corner.
void PaintLine(HDC dc, const Canvas& canvas, int x, int y, const QString& line, const TextMetrics& m,
               const QRect* clip) {
  if (!canvas || line.isEmpty()) return;
  ScopedPainter p(canvas);
  // The clip is set before the painter is moved and turned, so it stays an upright rectangle in
  // the context's own coordinates.
  if (clip) p->setClipRect(*clip);
  p->translate(x, y);
  const int esc = dc->font ? dc->font->lf.lfEscapement : 0;
  // Qt turns clockwise for positive angles, while escapement counts tenths of a degree
  // counter-clockwise, hence the sign: 900 becomes -90. The translation comes first so that the
  // turn is around (x, y).
  if (esc != 0) p->rotate(-esc / 10.0);
  const int w = m.Width(line.toStdString());
  if (dc->bkMode == OPAQUE) p->fillRect(QRect(0, 0, w, m.height), ToQColor(dc->bkColor));
  p->setFont(m.font);
  p->setPen(ToQColor(dc->textColor));
  // Qt places text by its baseline, so the ascent moves it down from the top of the cell.
  p->drawText(QPointF(0, m.ascent), line);
}

NoticeWriter noticeWriter = nullptr;

void Notice(const std::string& procedure, const std::string& message) {
  if (noticeWriter) noticeWriter(procedure, message);
}

// The family of the shared face's copy for PDF text, loaded once from
// fonts/ of the folder this library lives in (the program folder). Without
// it pages are written in the shared face itself.
const QString& PdfTextFamily() {
  // The initializer runs once and an empty result is kept too, so a failed load is not tried
  // again. A notice writer has to be set before the first call to receive the message.
  static const QString family = [] {
    const QDir dir(QString::fromStdString(platform::ModuleDirOf(reinterpret_cast<const void*>(&PdfTextFamily))) +
                   QStringLiteral("/fonts"));
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.otf")}, QDir::Files)) files << dir.filePath(name);
    QString loaded = LoadPdfTextFaces(files);
    if (loaded.isEmpty())
      Notice("PdfTextFamily", "no face for PDF text in " + dir.path().toStdString() +
                                  ": pages are written in the shared face, whose text may name ideographs by "
                                  "their radical signs");
    return loaded;
  }();
  return family;
}

}  // namespace

void SetNoticeWriter(NoticeWriter writer) { noticeWriter = writer; }

// Counts UTF-16 units after decoding UTF-8, not bytes: with fixed metrics a two-byte "é" is one
// charWidth wide.
int TextMetrics::Width(const std::string& text) const {
  const QString s = QString::fromStdString(text);
  if (fixed) return static_cast<int>(s.size()) * charWidth;
  return QFontMetrics(font).horizontalAdvance(s);
}

int LogicalHeight(const FontObj* font) { return font ? font->lf.lfHeight : 0; }

// Builds the Qt font on first use and caches it in the object, so later changes to lf would not
// show. A negative height is the pixel size itself (-12 gives 12 pixels); a positive one is a cell
// height that has to be converted.
QFont ResolveFont(FontObj* font) {
  if (font->resolved) return font->qfont;
  const LOGFONTA& lf = font->lf;
  QFont f(QString::fromUtf8(lf.lfFaceName[0] ? lf.lfFaceName : kDefaultFace));
  f.setWeight(lf.lfWeight >= 600 ? QFont::Bold : QFont::Normal);
  f.setItalic(lf.lfItalic != 0);
  f.setUnderline(lf.lfUnderline != 0);
  f.setStrikeOut(lf.lfStrikeOut != 0);
  if (lf.lfHeight < 0) f.setPixelSize(-lf.lfHeight);
  else f.setPixelSize(CellPixelSize(f, lf.lfHeight > 0 ? lf.lfHeight : kDefaultCell));
  font->qfont = f;
  font->resolved = true;
  return f;
}

// Gives measuring and painting the same font and numbers. A recording context takes its numbers
// from the Recorder, so a height of 20 gives cell 20, ascent 16 and character width 10 whatever
// the face; the resolved font is then used only for painting.
TextMetrics MetricsOf(HDC dc) {
  TextMetrics m;
  FontObj* font = dc->font;
  if (dc->recorder) {
    const int h = LogicalHeight(font);
    m.fixed = true;
    m.height = Recorder::CellHeight(h);
    m.ascent = Recorder::Ascent(h);
    m.charWidth = Recorder::CharWidth(h);
    m.font = ResolveFont(font);
    return m;
  }
  m.font = ResolveFont(font);
  // A page of a paint device (a printer) becomes a PDF document.
  if (dc->device) m.font = ExtractableTextFont(m.font, PdfTextFamily());
  // Measured after the face for PDF text has been put in, so that line widths and heights belong
  // to the font that gets drawn.
  QFontMetrics fm(m.font);
  m.height = fm.height();
  m.ascent = fm.ascent();
  return m;
}

HFONT CreateFontIndirectA(const LOGFONTA* lf) {
  if (!lf) return nullptr;
  auto* f = new FontObj;
  f->lf = *lf;
  // The name is copied from the caller as it stands; this ensures that it ends within the array.
  f->lf.lfFaceName[31] = 0;
  return f;
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, const char* face) {
  LOGFONTA lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = static_cast<std::uint8_t>(italic);
  lf.lfUnderline = static_cast<std::uint8_t>(underline);
  lf.lfStrikeOut = static_cast<std::uint8_t>(strikeOut);
  lf.lfCharSet = static_cast<std::uint8_t>(charSet);
  lf.lfOutPrecision = static_cast<std::uint8_t>(outPrecision);
  lf.lfClipPrecision = static_cast<std::uint8_t>(clipPrecision);
  lf.lfQuality = static_cast<std::uint8_t>(quality);
  lf.lfPitchAndFamily = static_cast<std::uint8_t>(pitchAndFamily);
  // Copies at most 31 characters; the zeroed array supplies the terminator. A null face leaves the
  // name empty, which ResolveFont replaces with the default face.
  if (face) std::strncpy(lf.lfFaceName, face, 31);
  return CreateFontIndirectA(&lf);
}

// The kind is checked before the cast because all handles share one pointer type. The result
// points into the font object and is valid only while that lives.
const LOGFONTA* FontDescription(HFONT font) {
  if (!font || font->kind != ObjKind::Font) return nullptr;
  return &static_cast<FontObj*>(font)->lf;
}

BOOL TextOutA(HDC dc, int x, int y, const std::string& text) {
  if (!dc) return 0;
  Record r = MakeRecord(dc, "TextOut", {x, y});
  r.text = text;
  Log(dc, r);
  PaintLine(dc, CanvasOf(dc), x, y, QString::fromStdString(text), MetricsOf(dc), nullptr);
  return 1;
}

// The size is that of the unturned text; escapement is not applied.
BOOL GetTextExtentPoint32A(HDC dc, const std::string& text, SIZE* size) {
  if (!dc || !size) return 0;
  const TextMetrics m = MetricsOf(dc);
  size->cx = m.Width(text);
  size->cy = m.height;
  return 1;
}

int GetTextHeight(HDC dc) { return dc ? MetricsOf(dc).height : 0; }

// Splits the text into lines, then either measures them (DT_CALCRECT) or paints them one by one.
// The log gets one "DrawText" record for the call and, when painting, a "DrawTextLine" record with
// position and size for each line.
int DrawTextExA(HDC dc, const std::string& text, RECT* rc, UINT format) {
  if (!dc || !rc) return 0;
  const TextMetrics m = MetricsOf(dc);
  const int width = rc->right - rc->left;
  const std::vector<QString> lines = LayoutLines(QString::fromStdString(text), format, width, m);
  int maxW = 0;
  for (const QString& l : lines) maxW = std::max(maxW, m.Width(l.toStdString()));
  const int total = static_cast<int>(lines.size()) * m.height;

  // Logged before DT_CALCRECT changes the rectangle, so the record holds the one passed in.
  Record rec = MakeRecord(dc, "DrawText", {rc->left, rc->top, rc->right, rc->bottom});
  rec.text = text;
  rec.format = format;
  Log(dc, rec);

  if (format & DT_CALCRECT) {
    // Left and top stay; the rectangle takes the text's extent.
    rc->right = rc->left + maxW;
    rc->bottom = rc->top + total;
    return total;
  }
  int y = rc->top;
  // Vertical placement applies to single lines only. With top 10, bottom 50 and a height of 16,
  // DT_VCENTER gives y = 10 + (40 - 16) / 2 = 22.
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) y = rc->top + (rc->bottom - rc->top - m.height) / 2;
    else if (format & DT_BOTTOM) y = rc->bottom - m.height;
  }
  const QRect clip(rc->left, rc->top, rc->right - rc->left, rc->bottom - rc->top);
  const Canvas canvas = CanvasOf(dc);
  int lineY = y;
  for (const QString& l : lines) {
    const int lw = m.Width(l.toStdString());
    int x = rc->left;
    // Each line is aligned by its own width: 40 wide in a rectangle of 100 starts 30 from the
    // left. A line wider than the rectangle starts left of it and is cut by the clip unless
    // DT_NOCLIP is set.
    if (format & DT_CENTER) x = rc->left + (width - lw) / 2;
    else if (format & DT_RIGHT) x = rc->right - lw;
    Record lr = MakeRecord(dc, "DrawTextLine", {x, lineY, lw, m.height});
    lr.text = l.toStdString();
    Log(dc, lr);
    PaintLine(dc, canvas, x, lineY, l, m, (format & DT_NOCLIP) ? nullptr : &clip);
    lineY += m.height;
  }
  // For a line moved down, the result reaches from the rectangle's top to the text's bottom: y 22,
  // top 10 and height 16 give 28.
  if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM))) return y - rc->top + total;
  return total;
}

int DrawTextA(HDC dc, const std::string& text, RECT* rc, UINT format) {
  return DrawTextExA(dc, text, rc, format);
}

}  // namespace gdi
