// Contexts on a paint device (a printer's pages): what the layer draws goes
// to the device's painter, with the device's size and resolution.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "ShellCommand.h"
#include "TempTree.h"
#include "gdi/Gdi.h"

using namespace gdi;

namespace {

// A document of one page of 200 x 100 pixels at 300 dpi.
class PageDevice : public PaintDevice {
 public:
  QImage page{200, 100, QImage::Format_RGB32};
  QPainter painter;
  bool pageOpen = false;
  PageDevice() {
    page.fill(Qt::white);
    page.setDotsPerMeterX(11811);  // 300 dpi
    page.setDotsPerMeterY(11811);
  }
  QPaintDevice* Device() override { return &page; }
  QPainter* ActivePainter() override { return pageOpen ? &painter : nullptr; }
  bool BeginDocument(const std::string&) override { return painter.begin(&page); }
  bool BeginPage() override { return pageOpen = painter.isActive(); }
  void EndPage() override { pageOpen = false; }
  bool EndDocument() override { return painter.end(); }
};

// A document of one A4 page written as PDF, as a printer hands it on.
class PdfDevice : public PaintDevice {
 public:
  explicit PdfDevice(const std::string& file) : pdf(QString::fromStdString(file)) {
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QPageSize::A4));
  }
  QPdfWriter pdf;
  QPainter painter;
  QPaintDevice* Device() override { return &pdf; }
  QPainter* ActivePainter() override { return painter.isActive() ? &painter : nullptr; }
  bool BeginDocument(const std::string&) override { return painter.begin(&pdf); }
  bool BeginPage() override { return painter.isActive(); }
  void EndPage() override {}
  bool EndDocument() override { return painter.end(); }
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
  EXPECT_EQ(StartPage(dc), 0) << "no page before the document";

  ASSERT_GT(StartDoc(dc, "Test"), 0);
  ASSERT_GT(StartPage(dc), 0);
  Rectangle(dc, 0, 0, 40, 40);
  MoveToEx(dc, 50, 10, nullptr);
  LineTo(dc, 150, 10);
  HGDIOBJ oldFont = SelectObject(dc, CreateFontA(-30, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 2, 49, "DejaVu Sans"));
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
  EXPECT_GT(EndPage(dc), 0);
  EXPECT_GT(EndDoc(dc), 0);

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
  DeleteObject(SelectObject(dc, oldFont));
  DeleteDC(dc);

  // Contexts that are no paint device start no document.
  QImage image(10, 10, QImage::Format_RGB32);
  HDC imageDC = CreateImageDC(&image);
  EXPECT_EQ(StartDoc(imageDC, "Test"), 0);
  EXPECT_EQ(StartDoc(nullptr, "Test"), 0);
  DeleteDC(imageDC);
}

// The text a page shows is the text its document holds (search, copy): the
// shipped face's digits in Latin runs and its ligatures included, and each
// ideograph as itself, not as the radical sign the face draws alike.
TEST(PaintDeviceContext, PdfPageTextHoldsEveryCharacterShown) {
  vt::test::TempDir dir;
  const std::string file = dir / "page.pdf";
  HDC dc = CreatePaintDeviceDC(std::make_unique<PdfDevice>(file));
  ASSERT_GT(StartDoc(dc, "Test"), 0);
  ASSERT_GT(StartPage(dc), 0);
  HGDIOBJ oldFont = SelectObject(dc, CreateFontA(-40, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 2, 49, "Noto Sans CJK JP"));
  const char* const lines[] = {"Age 45 years", "Weight 52.5 kg", "05/13(Mon) 16368 steps", "file office",
                               "\xe6\xad\xa9\xe6\x95\xb0 12345 steps",  // 歩数
                               // 2024年5月13日(月) 一人で見る手帳: ideographs the face draws
                               // alike their radical signs.
                               "2024\xe5\xb9\xb4" "5\xe6\x9c\x88" "13\xe6\x97\xa5(\xe6\x9c\x88)",
                               "\xe4\xb8\x80\xe4\xba\xba\xe3\x81\xa7\xe8\xa6\x8b\xe3\x82\x8b\xe6\x89\x8b\xe5\xb8\xb3"};
  int y = 100;
  for (const char* line : lines) {
    TextOutA(dc, 100, y, line);
    y += 80;
  }
  DeleteObject(SelectObject(dc, oldFont));
  EXPECT_GT(EndPage(dc), 0);
  ASSERT_GT(EndDoc(dc), 0);
  DeleteDC(dc);

  const auto text = vt::test::RunShellCommand("pdftotext -enc UTF-8 " + vt::test::ShellQuoted(file) + " - 2>&1");
  ASSERT_EQ(text.status, 0) << text.output;
  for (const char* line : lines) EXPECT_NE(text.output.find(line), std::string::npos) << line << " in:\n" << text.output;
}
