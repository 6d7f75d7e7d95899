/*
 * Draws the shapes, texts and bitmaps of the charts on a device context and reads colours and
 * points from the settings. Shapes that make their own pen or brush hand it to Tools, which
 * restores the earlier selection and deletes it. The text helpers share one path: cut the text,
 * measure its wrapped height with the selected font, place the rectangle, then draw. ReadValue
 * feeds the setting readers, and CalcLMV condenses nine level times into three totals that add up.
 */
#include "DrawFunctions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "CIniReader.h"
#include "Font.h"
#include "GraphLog.h"
#include "profile/ProfileFile.h"

using namespace gdi;

namespace {

constexpr std::size_t kMaxText = 9999;

std::string Cut(std::string s) {
  if (s.size() > kMaxText) s.resize(kMaxText);
  return s;
}

// Pen and brush selected for the life of the object.
class Tools {
 public:
  // Takes over the pen and brush: callers pass freshly made handles and must not delete them. A
  // null handle leaves that selection alone.
  Tools(HDC dc, HPEN pen, gdi::HBRUSH brush) : dc_(dc), pen_(pen), brush_(brush) {
    if (pen_) oldPen_ = SelectObject(dc_, pen_);
    if (brush_) oldBrush_ = SelectObject(dc_, brush_);
  }
  // The old object goes back first, because GDI objects must not be deleted while selected.
  ~Tools() {
    if (pen_) {
      SelectObject(dc_, oldPen_);
      DeleteObject(pen_);
    }
    if (brush_) {
      SelectObject(dc_, oldBrush_);
      DeleteObject(brush_);
    }
  }

 private:
  HDC dc_;
  HPEN pen_;
  gdi::HBRUSH brush_;
  HGDIOBJ oldPen_ = nullptr, oldBrush_ = nullptr;
};

void Segment(HDC dc, int x0, int y0, int x1, int y1) {
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
}

// The fill comes first so that the border lies on top of it. The `% n` joins the last point to the
// first and closes the outline.
void FilledOutline(HDC dc, const POINT* pts, int n, COLORREF fill, COLORREF border, int width) {
  HRGN rgn = CreatePolygonRgn(pts, n, ALTERNATE);
  gdi::HBRUSH brush = CreateSolidBrush(fill);
  FillRgn(dc, rgn, brush);
  DeleteObject(brush);
  DeleteObject(rgn);
  Tools t(dc, CreatePen(PS_SOLID, width, border), nullptr);
  for (int i = 0; i < n; ++i) Segment(dc, pts[i].x, pts[i].y, pts[(i + 1) % n].x, pts[(i + 1) % n].y);
}

// Measures word-wrapped text inside the rectangle's width.
int WrappedHeight(HDC dc, const CRect& rc, const std::string& text) {
  // DT_CALCRECT only adjusts the rectangle and draws nothing, so a copy is passed. The result
  // depends on the font selected at this moment; select it before calling.
  RECT calc = rc;
  DrawTextExA(dc, text, &calc, DT_CALCRECT | DT_WORDBREAK);
  return calc.bottom - calc.top;
}

// A missing key reads as "", which the number readers below turn into 0 or a default.
std::string ReadValue(const std::string& file, const std::string& section, const std::string& key) {
  return platform::ProfileGetString(ChartSettingSource(file, section, key), section, key, "", 1024);
}

}  // namespace

int DrawRectangle(HDC dc, RECT rc, COLORREF fill, COLORREF border, int borderWidth) {
  // Checked before any pen or brush is made. Only equal edges count as empty; swapped ones pass.
  if (rc.right < 0 || rc.top < 0 || rc.left == rc.right || rc.top == rc.bottom) return -1;
  Tools t(dc, CreatePen(PS_INSIDEFRAME, borderWidth, border), CreateSolidBrush(fill));
  Rectangle(dc, rc.left, rc.top, rc.right, rc.bottom);
  return 0;
}

// The fill colour is ignored. The frame is drawn as four lines because Rectangle would also fill
// the inside with the selected brush.
int DrawTransParentRectangle(HDC dc, RECT rc, COLORREF, COLORREF line, int lineWidth) {
  Tools t(dc, CreatePen(PS_SOLID, lineWidth, line), nullptr);
  MoveToEx(dc, rc.left, rc.top, nullptr);
  LineTo(dc, rc.right, rc.top);
  LineTo(dc, rc.right, rc.bottom);
  LineTo(dc, rc.left, rc.bottom);
  LineTo(dc, rc.left, rc.top);
  return 0;
}

// The pen stays the caller's and is not deleted; with a null pen the line uses the one already
// selected.
int DrawLine(HDC dc, CPoint start, CPoint end, HPEN pen) {
  HGDIOBJ old = pen ? SelectObject(dc, pen) : nullptr;
  Segment(dc, start.x, start.y, end.x, end.y);
  if (pen) SelectObject(dc, old);
  return 0;
}

int DrawTriangle(HDC dc, RECT rc, COLORREF fill, COLORREF border, int borderWidth) {
  const POINT pts[3] = {{rc.left, rc.bottom}, {rc.right, rc.bottom},
                        {static_cast<int>((rc.left + rc.right) * 0.5), rc.top}};
  FilledOutline(dc, pts, 3, fill, border, borderWidth);
  return 0;
}

int DrawDiamond(HDC dc, CRect rc, COLORREF fill, COLORREF border, int borderWidth) {
  const int mx = (rc.left + rc.right) / 2, my = (rc.top + rc.bottom) / 2;
  const POINT pts[4] = {{rc.left, my}, {mx, rc.top}, {rc.right, my}, {mx, rc.bottom}};
  FilledOutline(dc, pts, 4, fill, border, borderWidth);
  return 0;
}

// `angle` is in radians between the shaft and each head stroke, so the head opens by twice that.
void DrawArrow(HDC dc, CPoint start, CPoint end, double angle, double headLength, int headAtEnd,
               int headAtStart) {
  const double dx = end.x - start.x, dy = end.y - start.y;
  const double len = std::sqrt(dx * dx + dy * dy);
  Segment(dc, start.x, start.y, end.x, end.y);
  // A line of no length has no direction, and the division below needs a non-zero length.
  if (len <= 0) return;
  const double ux = dx / len, uy = dy / len;
  if (headAtStart) {
    // Turning the unit vector by the angle to either side gives two strokes that open towards the
    // end point.
    for (double a : {-angle, angle}) {
      const double rx = ux * std::cos(a) - uy * std::sin(a);
      const double ry = ux * std::sin(a) + uy * std::cos(a);
      Segment(dc, start.x, start.y, static_cast<int>(start.x + rx * headLength),
              static_cast<int>(start.y + ry * headLength));
    }
  }
  if (headAtEnd) {
    // The head's base lies back along the shaft, and its corners go off at right angles. For a
    // line from (0, 0) to (100, 0), length 10 and angle 0.5, `along` is 100 - 8 = 92 and `side`
    // about 4.8, so the strokes run from (100, 0) to (92, -4) and (92, 4).
    const double along = len - std::abs(std::trunc(headLength * std::cos(angle)));
    const double side = headLength * std::sin(angle);
    const double bx = start.x + ux * along, by = start.y + uy * along;
    for (double s : {-side, side}) {
      Segment(dc, end.x, end.y, static_cast<int>(bx - uy * s), static_cast<int>(by + ux * s));
    }
  }
}

int DrawTextVCenter(HDC dc, CRect rc, CString text, UINT format) {
  text = Cut(std::move(text));
  const int h = WrappedHeight(dc, rc, text);
  RECT target = rc;
  // Text that fits is centred: height 30 in a rectangle from 0 to 100 gives 35 to 65. Taller text
  // keeps the full rectangle, so its beginning is not pushed out above the top.
  if (h <= rc.Height()) {
    target.top = (rc.top + rc.bottom) / 2 - h / 2;
    target.bottom = target.top + h;
  }
  DrawTextExA(dc, text, &target, format | DT_WORDBREAK);
  return h;
}

int DrawTextVCenterEx(HDC dc, CRect rc, CString text, UINT format, int fontHeight, const std::string& face) {
  Font font(face, Font::Regular, fontHeight, 0);
  HGDIOBJ old = SelectObject(dc, font.GetHFONT());
  const int h = DrawTextVCenter(dc, rc, std::move(text), format);
  // The font must be deselected before `font` goes out of scope and deletes it.
  SelectObject(dc, old);
  return h;
}

namespace {
// `place` maps the rectangle and the measured height to the rectangle drawn in. A font height of 0
// or less keeps the font already selected, and `old` then stays null so nothing is restored.
template <typename Place>
int DrawTextWithFont(HDC dc, const CRect& rc, std::string text, UINT format, int fontHeight,
                     const std::string& face, Place place) {
  Font font(face, Font::Regular, fontHeight > 0 ? fontHeight : 0, 0);
  HGDIOBJ old = fontHeight > 0 ? SelectObject(dc, font.GetHFONT()) : nullptr;
  text = Cut(std::move(text));
  const int h = WrappedHeight(dc, rc, text);
  RECT target = place(rc, h);
  DrawTextExA(dc, text, &target, format | DT_WORDBREAK);
  if (old) SelectObject(dc, old);
  return h;
}
}  // namespace

int DrawTextBottom(HDC dc, CRect rc, CString text, UINT format, int fontHeight, const std::string& face) {
  return DrawTextWithFont(dc, rc, std::move(text), format, fontHeight, face, [](const CRect& r, int h) {
    RECT t = r;
    // Text taller than the rectangle starts at its top instead of rising above it.
    if (h <= r.Height()) t.top = r.bottom - h;
    return t;
  });
}

int DrawTextTop(HDC dc, CRect rc, CString text, UINT format, int fontHeight, const std::string& face) {
  return DrawTextWithFont(dc, rc, std::move(text), format, fontHeight, face,
                          [](const CRect& r, int) { return RECT(r); });
}

int DrawBMP(HDC dc, CRect rc, const std::string& path, DWORD rop, int fit, UINT alignment) {
  const int w = rc.Width(), h = rc.Height();
  HBITMAP bmp = fit ? LoadBitmapFile(path, 0, 0) : LoadBitmapFile(path, w, h);
  if (!bmp) {
    writeLog(kGraphLogPath, "DrawBmp LoadImageError[%s]", path.c_str());
    return 0;
  }
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, bmp);
  BITMAP info;
  GetObjectBitmap(bmp, &info);
  const int bw = info.bmWidth, bh = info.bmHeight;
  int answer;
  if (fit) {
    // The smaller ratio keeps the proportions and fits both sides: a 400 by 100 bitmap in a 200 by
    // 100 rectangle gets 0.5 and becomes 200 by 50.
    const double scale = std::min(static_cast<double>(w) / bw, static_cast<double>(h) / bh);
    const int dw = static_cast<int>(bw * scale), dh = static_cast<int>(bh * scale);
    int x = rc.left, y = rc.top;
    // The centre bit wins over the right or bottom bit when both are set; without bits the picture
    // sits at the top left.
    if (alignment & 1) x = (rc.left + rc.right) / 2 - dw / 2;
    else if (alignment & 2) x = rc.right - dw;
    if (alignment & 4) y = (rc.top + rc.bottom) / 2 - dh / 2;
    else if (alignment & 8) y = rc.bottom - dh;
    StretchBlt(dc, x, y, dw, dh, mem, 0, 0, bw, bh, rop);
    writeLog(kGraphLogPath, "RECT(%d,%d)[%d, %d] BMP[%d, %d]->[%d, %d] Ratio[%.3f]", rc.left, rc.top, w, h,
             bw, bh, dw, dh, scale);
    answer = rc.top + bh;
  } else {
    StretchBlt(dc, rc.left, rc.top, w, h, mem, 0, 0, bw, bh, rop);
    writeLog(kGraphLogPath, "RECT(%d,%d)[%d, %d]->BMP[%d, %d]", rc.left, rc.top, w, h, bw, bh);
    answer = rc.bottom;
  }
  // The bitmap has to leave the memory context before it can be deleted.
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  return answer;
}

// The order matters. OR with the mask turns the target white where the mask is white and leaves it
// where black; AND with the image then puts the picture on the white part, and white image pixels
// keep the background elsewhere.
int DrawBMPTrans(HDC dc, CRect rc, const std::string& image, const std::string& mask, int fit) {
  DrawBMP(dc, rc, mask, SRCPAINT, fit, 0);
  return DrawBMP(dc, rc, image, SRCAND, fit, 0);
}

// Each part keeps its low 8 bits, so 256 reads as 0. Missing keys read as 0 too, so a colour with
// no keys is black.
COLORREF GetRGB(const std::string& file, const std::string& section, const std::string& key) {
  const int r = std::atoi(ReadValue(file, section, key + "_R").c_str()) & 0xFF;
  const int g = std::atoi(ReadValue(file, section, key + "_G").c_str()) & 0xFF;
  const int b = std::atoi(ReadValue(file, section, key + "_B").c_str()) & 0xFF;
  return RGB(r, g, b);
}

// Expects one value such as "255,128,0". Fewer than two commas gives the default; with both commas
// present, a part that is no number reads as 0.
COLORREF GetRGBEx(const std::string& file, const std::string& section, const std::string& key,
                  COLORREF defaultColour) {
  const std::string v = ReadValue(file, section, key);
  const std::size_t c1 = v.find(',');
  const std::size_t c2 = c1 == std::string::npos ? c1 : v.find(',', c1 + 1);
  if (c2 == std::string::npos) return defaultColour;
  const int r = std::atoi(v.substr(0, c1).c_str());
  const int g = std::atoi(v.substr(c1 + 1, c2 - c1 - 1).c_str());
  const int b = std::atoi(v.substr(c2 + 1).c_str());
  return RGB(r & 0xFF, g & 0xFF, b & 0xFF);
}

// A value without a comma gives (0, 0), the same as a stored "0,0".
POINT GetPOINT(const std::string& file, const std::string& section, const std::string& key) {
  const std::string v = ReadValue(file, section, key);
  const std::size_t c = v.find(',');
  if (c == std::string::npos) return {0, 0};
  return {std::atoi(v.substr(0, c).c_str()), std::atoi(v.substr(c + 1).c_str())};
}

// Screen y grows downward, so subtracting the cosine goes up: diameter 100 at angle 0 gives (cx,
// cy - 50).
POINT ClockPoint(int cx, int cy, int diameter, double angle) {
  return {cx - static_cast<int>(diameter * std::sin(angle)) / 2, cy - static_cast<int>(diameter * std::cos(angle)) / 2};
}

// A size of 0 or less counts as 11, so 0 scaled by 2 / 1 gives 22.
int ChartMulDiv(int size, int numerator, int denominator) {
  return MulDiv(size > 0 ? size : 11, numerator, denominator);
}

namespace {
// Rounds by printing and reading back: 12.34 becomes 12.3.
double OneDecimal(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%-.1f", v);
  return std::atof(buf);
}
// Both ends are held inside the list, so missing entries add nothing and an empty range gives 0.
double SumRange(const CStringArray& m, int from, int to) {
  double s = 0;
  for (int i = std::max(0, from); i <= to && i < static_cast<int>(m.size()); ++i) s += std::atof(m[i].c_str());
  return s;
}
}  // namespace

// Levels count from 1 but the list from 0. With moderate from 4 to 6, light adds entries 0 to 2,
// moderate 3 to 5 and vigorous 6 to 8.
void CalcLMV(double* light, double* moderate, double* vigorous, const CStringArray& minutes,
             int moderateFrom, int moderateTo) {
  const double total = OneDecimal(SumRange(minutes, 0, 8));
  double l = OneDecimal(SumRange(minutes, 0, moderateFrom - 2));
  double m = OneDecimal(SumRange(minutes, moderateFrom - 1, moderateTo - 1));
  double v = OneDecimal(SumRange(minutes, moderateTo, 8));
  // Parts rounded one by one may miss the rounded total, so the largest takes the difference. Sums
  // of 10.04, 5.04 and 3.04 round to 10.0, 5.0 and 3.0, but the total is 18.1, so light becomes
  // 10.1. After a tie a later test may hold too, but it then finds nothing left to correct.
  if (l >= m && l >= v) l = total - m - v;
  if (m >= l && m >= v) m = total - l - v;
  if (v >= m && v >= l) v = total - m - l;
  *light = l;
  *moderate = m;
  *vigorous = v;
}
