// Contexts on a paint device (a printer's pages): what the layer draws goes
// to the device's painter, with the device's size and resolution.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "gdi/Gdi.h"

using namespace gdi;

namespace {

// A page of 200 x 100 pixels at 300 dpi, painted through a painter that is
// active only while `open`.
class PageDevice : public PaintDevice {
 public:
  QImage page{200, 100, QImage::Format_RGB32};
  QPainter painter;
  PageDevice() {
    page.fill(Qt::white);
    page.setDotsPerMeterX(11811);  // 300 dpi
    page.setDotsPerMeterY(11811);
  }
  void Open() { painter.begin(&page); }
  void Close() { painter.end(); }
  QPaintDevice* Device() override { return &page; }
  QPainter* ActivePainter() override { return painter.isActive() ? &painter : nullptr; }
};

bool Dark(const QImage& img, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (qGray(img.pixel(x, y)) < 128) return true;
  return false;
}

}  // namespace

TEST(PaintDeviceContext, DrawsThroughTheDevicePainterAtTheDeviceResolution) {
  auto owned = std::make_unique<PageDevice>();
  PageDevice* device = owned.get();
  HDC dc = CreatePaintDeviceDC(std::move(owned));
  ASSERT_EQ(DCPaintDevice(dc), device);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 200);
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 100);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 300);

  HGDIOBJ oldBrush = SelectObject(dc, CreateSolidBrush(RGB(255, 0, 0)));
  Rectangle(dc, 0, 0, 40, 40);  // no page open: dropped
  EXPECT_EQ(device->page.pixel(20, 20), qRgb(255, 255, 255));

  device->Open();
  Rectangle(dc, 0, 0, 40, 40);
  MoveToEx(dc, 50, 10, nullptr);
  LineTo(dc, 150, 10);
  SelectObject(dc, CreateFontA(-30, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 2, 49, "DejaVu Sans"));
  TextOutA(dc, 60, 40, "WW");
  // A picture copied with AND leaves the page where the picture is white.
  QImage pic(20, 20, QImage::Format_RGB32);
  pic.fill(Qt::white);
  for (int y = 0; y < 20; ++y) pic.setPixel(5, y, qRgb(0, 0, 0));
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bmp = CreateCompatibleBitmap(mem, 20, 20);
  *BitmapImage(bmp) = pic;
  HGDIOBJ oldBmp = SelectObject(mem, bmp);
  BitBlt(dc, 170, 60, 20, 20, mem, 0, 0, SRCAND);
  device->Close();

  EXPECT_EQ(device->page.pixel(20, 20), qRgb(255, 0, 0));  // fill
  EXPECT_EQ(device->page.pixel(0, 20), qRgb(0, 0, 0));     // frame
  EXPECT_TRUE(Dark(device->page, 50, 9, 150, 12));           // line
  EXPECT_TRUE(Dark(device->page, 60, 40, 100, 75));          // text
  EXPECT_TRUE(Dark(device->page, 174, 60, 177, 80));         // the picture's black column
  EXPECT_EQ(device->page.pixel(182, 70), qRgb(255, 255, 255));  // its white kept the page
  EXPECT_EQ(GetPixel(dc, 20, 20), 0xFFFFFFFFu);  // a page cannot be read back

  SelectObject(mem, oldBmp);
  DeleteObject(bmp);
  DeleteDC(mem);
  DeleteObject(SelectObject(dc, oldBrush));
  DeleteDC(dc);
}
