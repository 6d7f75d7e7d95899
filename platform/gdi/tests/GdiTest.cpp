// Pixel rules of the device-context layer, each pinned twice: by what the
// recording back end logs and by probing a real render.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gdi/Gdi.h"
#include "gdi/Recorder.h"
#include "gdi/Surface.h"
#include "TempTree.h"

using namespace gdi;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The pens, brushes and fonts a context was given, deleted after it.
struct Tools {
  std::vector<HGDIOBJ> made;
  ~Tools() {
    for (HGDIOBJ obj : made) DeleteObject(obj);
  }
};

struct Canvas {
  Tools tools;
  QImage image{120, 120, QImage::Format_RGB32};
  HDC dc;
  Canvas() {
    image.fill(Qt::white);
    dc = CreateImageDC(&image);
  }
  ~Canvas() { DeleteDC(dc); }
  void Use(HGDIOBJ obj) { SelectObject(dc, tools.made.emplace_back(obj)); }
  COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
};

struct Recording {
  Tools tools;
  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
  HDC dc = CreateRecordingDC(120, 120, rec);
  ~Recording() { DeleteDC(dc); }
  void Use(HGDIOBJ obj) { SelectObject(dc, tools.made.emplace_back(obj)); }
};

template <typename Context>
void UseTools(Context& context, COLORREF pen, COLORREF brush) {
  context.Use(CreatePen(PS_SOLID, 1, pen));
  context.Use(CreateSolidBrush(brush));
}

}  // namespace

TEST(Gdi, RectangleCoversLeftTopButNotRightBottom) {
  Recording r;
  UseTools(r, kRed, kBlue);
  Rectangle(r.dc, 10, 10, 20, 30);
  const auto recs = r.rec->Find("Rectangle");
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0].args, (std::vector<int>{10, 10, 20, 30}));
  EXPECT_EQ(recs[0].pen, kRed);
  EXPECT_EQ(recs[0].brush, kBlue);

  Canvas c;
  UseTools(c, kRed, kBlue);
  Rectangle(c.dc, 10, 10, 20, 30);
  EXPECT_EQ(c.At(10, 10), kRed);   // frame starts on left/top
  EXPECT_EQ(c.At(19, 29), kRed);   // last frame pixel is right-1, bottom-1
  EXPECT_EQ(c.At(20, 29), kWhite); // right edge excluded
  EXPECT_EQ(c.At(19, 30), kWhite); // bottom edge excluded
  EXPECT_EQ(c.At(15, 20), kBlue);
}

TEST(Gdi, LineLeavesOutItsLastPixel) {
  Recording r;
  MoveToEx(r.dc, 0, 5, nullptr);
  LineTo(r.dc, 10, 5);
  EXPECT_EQ(r.rec->Find("LineTo").at(0).args, (std::vector<int>{0, 5, 10, 5}));

  Canvas c;
  c.Use(CreatePen(PS_SOLID, 1, kRed));
  MoveToEx(c.dc, 0, 5, nullptr);
  LineTo(c.dc, 10, 5);
  LineTo(c.dc, 10, 15);  // continues from the current position
  EXPECT_EQ(c.At(0, 5), kRed);
  EXPECT_EQ(c.At(9, 5), kRed);
  EXPECT_EQ(c.At(10, 5), kRed);    // drawn as the first pixel of the second line
  EXPECT_EQ(c.At(10, 14), kRed);
  EXPECT_EQ(c.At(10, 15), kWhite); // the last pixel is not drawn
}

TEST(Gdi, PieRunsCounterClockwiseFromFirstPointToSecond) {
  Recording r;
  Pie(r.dc, 0, 0, 100, 100, 100, 50, 50, 0);
  EXPECT_EQ(r.rec->Find("Pie").at(0).args, (std::vector<int>{0, 0, 100, 100, 100, 50, 50, 0}));

  Canvas c;
  UseTools(c, kRed, kBlue);
  Pie(c.dc, 0, 0, 100, 100, 100, 50, 50, 0);  // east to north: upper right quarter
  EXPECT_EQ(c.At(75, 25), kBlue);
  EXPECT_EQ(c.At(25, 25), kWhite);
  EXPECT_EQ(c.At(75, 75), kWhite);

  Canvas d;
  UseTools(d, kRed, kBlue);
  Pie(d.dc, 0, 0, 100, 100, 50, 0, 100, 50);  // north to east: three quarters
  EXPECT_EQ(d.At(75, 25), kWhite);
  EXPECT_EQ(d.At(25, 25), kBlue);
  EXPECT_EQ(d.At(75, 75), kBlue);
}

TEST(Gdi, TextRectangleFlagsOnFixedMetrics) {
  Recording r;
  r.Use(CreateFontA(-20, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 2, 49, ""));
  // Cell 20, character width 10: "ABCD" is 40 x 20.
  struct Case {
    UINT format;
    int x, y;
  } cases[] = {
      {DT_LEFT | DT_TOP, 0, 0},
      {DT_CENTER | DT_SINGLELINE | DT_VCENTER, 30, 20},
      {DT_RIGHT | DT_SINGLELINE | DT_BOTTOM, 60, 40},
      {DT_CENTER | DT_VCENTER, 30, 0},  // vertical centre only with a single line
  };
  for (const Case& c : cases) {
    r.rec->Clear();
    RECT rc{0, 0, 100, 60};
    DrawTextExA(r.dc, "ABCD", &rc, c.format);
    const auto lines = r.rec->Find("DrawTextLine");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].args[0], c.x) << c.format;
    EXPECT_EQ(lines[0].args[1], c.y) << c.format;
  }
  // Word break wraps at blanks inside the width; calculate-rectangle keeps
  // left and top and takes the text's extent.
  r.rec->Clear();
  RECT rc{5, 7, 65, 100};
  EXPECT_EQ(DrawTextExA(r.dc, "AAAA BBBB", &rc, DT_CALCRECT | DT_WORDBREAK), 40);
  EXPECT_EQ(rc.left, 5);
  EXPECT_EQ(rc.top, 7);
  EXPECT_EQ(rc.right, 45);
  EXPECT_EQ(rc.bottom, 47);
  EXPECT_TRUE(r.rec->Find("DrawTextLine").empty());  // measuring draws nothing
}

TEST(Gdi, TextRectanglePixelsFollowTheFlags) {
  Canvas c;
  c.Use(CreateFontA(-20, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 2, 49, "DejaVu Sans"));
  SetBkMode(c.dc, OPAQUE);
  SetBkColor(c.dc, kBlue);
  SetTextColor(c.dc, kBlue);  // glyphs and cell alike
  SIZE ext;
  GetTextExtentPoint32A(c.dc, "WW", &ext);
  RECT rc{0, 0, 120, 120};
  DrawTextExA(c.dc, "WW", &rc, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
  // The opaque cell sits in the bottom-right corner.
  EXPECT_EQ(c.At(119, 119 - ext.cy + 1), kBlue);
  EXPECT_EQ(c.At(120 - ext.cx, 118), kBlue);
  EXPECT_EQ(c.At(120 - ext.cx - 2, 118), kWhite);
  EXPECT_EQ(c.At(119, 120 - ext.cy - 2), kWhite);
}

TEST(Gdi, EscapementTurnsTextAroundItsTopLeftCorner) {
  Canvas c;
  c.Use(CreateFontA(-16, 0, 900, 900, 400, 0, 0, 0, 1, 0, 0, 2, 49, "DejaVu Sans"));
  SetBkColor(c.dc, kBlue);
  SetTextColor(c.dc, kBlue);  // glyphs and cell alike
  SIZE ext;
  GetTextExtentPoint32A(c.dc, "WWW", &ext);
  TextOutA(c.dc, 60, 100, "WWW");
  // 900: reads upwards, the cell lies right of x and above y.
  EXPECT_EQ(c.At(60 + ext.cy / 2, 100 - ext.cx / 2), kBlue);
  EXPECT_EQ(c.At(60 + ext.cy / 2, 100 + 5), kWhite);
  EXPECT_EQ(c.At(60 - 5, 100 - ext.cx / 2), kWhite);

  Canvas d;
  d.Use(CreateFontA(-16, 0, 2700, 2700, 400, 0, 0, 0, 1, 0, 0, 2, 49, "DejaVu Sans"));
  SetBkColor(d.dc, kBlue);
  SetTextColor(d.dc, kBlue);
  TextOutA(d.dc, 60, 10, "WWW");
  // 2700: reads downwards, the cell lies left of x and below y.
  EXPECT_EQ(d.At(60 - ext.cy / 2, 10 + ext.cx / 2), kBlue);
  EXPECT_EQ(d.At(60 + 5, 10 + ext.cx / 2), kWhite);
}

TEST(Gdi, CopiesCombineByRasterOperation) {
  Canvas src;
  src.image.fill(QColor(0x0F, 0xF0, 0x33));
  struct Case {
    DWORD rop;
    COLORREF expected;
  } cases[] = {
      {SRCCOPY, RGB(0x0F, 0xF0, 0x33)},
      {SRCAND, RGB(0x0F & 0xF0, 0xF0 & 0xF0, 0x33 & 0xF0)},
      {SRCPAINT, RGB(0x0F | 0xF0, 0xF0 | 0xF0, 0x33 | 0xF0)},
  };
  for (const Case& c : cases) {
    Canvas dst;
    dst.image.fill(QColor(0xF0, 0xF0, 0xF0));
    BitBlt(dst.dc, 10, 10, 5, 5, src.dc, 0, 0, c.rop);
    EXPECT_EQ(dst.At(12, 12), c.expected) << std::hex << c.rop;
    EXPECT_EQ(dst.At(15, 15), RGB(0xF0, 0xF0, 0xF0));
  }
  // Stretching doubles a 2x2 checker into 4x4 blocks.
  Canvas checker;
  checker.image.fill(Qt::white);
  SetPixel(checker.dc, 0, 0, kRed);
  Canvas dst;
  StretchBlt(dst.dc, 0, 0, 4, 4, checker.dc, 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(dst.At(1, 1), kRed);
  EXPECT_EQ(dst.At(2, 2), kWhite);
}

TEST(Gdi, MemoryContextsAndNewBitmapsStartCleared) {
  Canvas screen;
  HDC mem = CreateCompatibleDC(screen.dc);
  HBITMAP bmp = CreateCompatibleBitmap(screen.dc, 30, 20);
  HGDIOBJ old = SelectObject(mem, bmp);
  EXPECT_EQ(GetPixel(mem, 29, 19), RGB(0, 0, 0));
  EXPECT_EQ(GetDeviceCaps(mem, HORZRES), 30);
  EXPECT_EQ(GetDeviceCaps(mem, LOGPIXELSY), 96);
  EXPECT_EQ(DeleteObject(bmp), 0);  // still selected
  SelectObject(mem, old);
  EXPECT_EQ(DeleteObject(bmp), 1);
  DeleteDC(mem);
}

TEST(Gdi, NullContextDrawsNothing) {
  HDC none = nullptr;
  EXPECT_EQ(Rectangle(none, 0, 0, 5, 5), 0);
  EXPECT_EQ(LineTo(none, 5, 5), 0);
  EXPECT_EQ(TextOutA(none, 0, 0, "x"), 0);
  RECT rc{0, 0, 10, 10};
  EXPECT_EQ(DrawTextExA(none, "x", &rc, 0), 0);
  EXPECT_EQ(SelectObject(none, GetStockObject(BLACK_PEN)), nullptr);
  Canvas c;
  EXPECT_EQ(BitBlt(c.dc, 0, 0, 5, 5, none, 0, 0, SRCCOPY), 0);
  EXPECT_EQ(c.At(0, 0), kWhite);
}

TEST(Gdi, BitmapFilesLoadAtOwnSizeOrStretched) {
  vt::test::TempDir dir;  // private: test runs at the same time do not share the file
  const QString path = QString::fromStdString(dir / "probe.bmp");
  QImage img(10, 5, QImage::Format_RGB32);
  img.fill(Qt::red);
  ASSERT_TRUE(img.save(path, "BMP"));
  BITMAP info;
  HBITMAP own = LoadBitmapFile(path.toStdString(), 0, 0);
  ASSERT_NE(own, nullptr);
  GetObjectBitmap(own, &info);
  EXPECT_EQ(info.bmWidth, 10);
  EXPECT_EQ(info.bmHeight, 5);
  HBITMAP stretched = LoadBitmapFile(path.toStdString(), 40, 40);
  GetObjectBitmap(stretched, &info);
  EXPECT_EQ(info.bmWidth, 40);
  EXPECT_EQ(info.bmHeight, 40);
  DeleteObject(own);
  DeleteObject(stretched);
  EXPECT_EQ(LoadBitmapFile("/nonexistent/x.bmp", 0, 0), nullptr);
}

TEST(Gdi, SurfaceRepaintsOnlyWhenDrawnOutsideItsPaint) {
  struct State {
    int invalidated = 0;
  } state;
  VtSurfaceCallbacks cb;
  cb.user = &state;
  cb.clientSize = [](void*, int* w, int* h) {
    *w = 64;
    *h = 32;
  };
  cb.invalidate = [](void* u) { static_cast<State*>(u)->invalidated++; };
  HWND wnd = RegisterSurface(cb);
  RECT rc;
  ASSERT_TRUE(GetClientRect(wnd, &rc));
  EXPECT_EQ(rc.right, 64);
  EXPECT_EQ(rc.bottom, 32);

  HDC dc = GetDC(wnd);
  FillRect(dc, &rc, GetStockObject(BLACK_BRUSH));
  ReleaseDC(wnd, dc);
  EXPECT_EQ(state.invalidated, 1);
  EXPECT_EQ(SurfaceImage(wnd)->pixel(63, 31), qRgb(0, 0, 0));

  BeginSurfacePaint(wnd);
  ReleaseDC(wnd, GetDC(wnd));
  EndSurfacePaint(wnd);
  EXPECT_EQ(state.invalidated, 1);

  const RECT narrow{0, 0, 800, 600};
  SetWorkAreaOverride(&narrow);
  EXPECT_EQ(GetWorkArea(wnd).right, 800);
  SetWorkAreaOverride(nullptr);
  UnregisterSurface(wnd);
  EXPECT_FALSE(IsWindow(wnd));
}

// Every call taking a window handle answers the handle of a destroyed window,
// and one that was never registered, exactly as it answers a null handle: no
// callback of the window runs and nothing is read through the handle (the
// address-sanitizer suite sees any such read).
TEST(Gdi, GoneOrForeignWindowHandleIsRefusedLikeANullOne) {
  int callbacks = 0;
  VtSurfaceCallbacks cb;
  cb.user = &callbacks;
  cb.clientSize = [](void* u, int* w, int* h) {
    ++*static_cast<int*>(u);
    *w = 64;
    *h = 32;
  };
  cb.screenOrigin = [](void* u, int* x, int* y) {
    ++*static_cast<int*>(u);
    *x = *y = 5;
  };
  cb.invalidate = [](void* u) { ++*static_cast<int*>(u); };
  cb.workArea = [](void* u, int* l, int* t, int* r, int* b) {
    ++*static_cast<int*>(u);
    *l = *t = 1;
    *r = *b = 2;
  };

  auto text = [](const RECT& rc) {
    return std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
           std::to_string(rc.bottom);
  };
  QImage scratch(4, 4, QImage::Format_RGB32);
  const std::vector<std::pair<const char*, std::function<std::string(HWND)>>> calls = {
      {"IsWindow", [](HWND w) { return std::to_string(IsWindow(w)); }},
      {"GetClientRect", [&](HWND w) {
         RECT rc{7, 7, 7, 7};
         return std::to_string(GetClientRect(w, &rc)) + " " + text(rc);
       }},
      {"GetWindowRect", [&](HWND w) {
         RECT rc{7, 7, 7, 7};
         return std::to_string(GetWindowRect(w, &rc)) + " " + text(rc);
       }},
      {"ScreenToClient", [](HWND w) {
         POINT pt{30, 40};
         return std::to_string(ScreenToClient(w, &pt)) + " " + std::to_string(pt.x) + "," + std::to_string(pt.y);
       }},
      {"GetWorkArea", [&](HWND w) { return text(GetWorkArea(w)); }},
      {"GetDC", [](HWND w) { return std::to_string(GetDC(w) != nullptr); }},
      {"ReleaseDC", [&](HWND w) { return std::to_string(ReleaseDC(w, CreateImageDC(&scratch))); }},
      {"SurfaceImage", [](HWND w) { return std::to_string(SurfaceImage(w) != nullptr); }},
      {"SurfacePaint", [](HWND w) {
         BeginSurfacePaint(w);
         EndSurfacePaint(w);
         return std::string("done");
       }},
      {"UnregisterSurface", [](HWND w) {
         UnregisterSurface(w);
         return std::string("done");
       }},
  };

  HWND gone = RegisterSurface(cb);
  ASSERT_TRUE(IsWindow(gone));
  HDC outliving = GetDC(gone);
  UnregisterSurface(gone);
  VtSurface foreign;  // well formed, but never registered
  foreign.callbacks = cb;
  callbacks = 0;
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    const std::string asNull = call(nullptr);
    EXPECT_EQ(call(gone), asNull);
    EXPECT_EQ(call(&foreign), asNull);
  }
  EXPECT_EQ(callbacks, 0);

  // A window context that outlives its window draws nothing and reads nothing.
  const RECT all{0, 0, 64, 32};
  FillRect(outliving, &all, GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(GetPixel(outliving, 0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(ReleaseDC(gone, outliving), 1);
  EXPECT_EQ(callbacks, 0);
}
