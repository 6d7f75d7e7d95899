#pragma once
// A document of one page painted into an image of a printer's size and
// resolution, in place of a printer: the page a report draws, as pixels.
#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>

#include "gdi/Gdi.h"

class ImagePage : public gdi::PaintDevice {
 public:
  QImage page;
  QPainter painter;
  bool pageOpen = false;
  bool ended = false;
  ImagePage(int width, int height, int dpi) : page(width, height, QImage::Format_RGB32) {
    page.fill(Qt::black);  // a report paints its page white itself
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
  }
  QPaintDevice* Device() override { return &page; }
  QPainter* ActivePainter() override { return pageOpen ? &painter : nullptr; }
  bool BeginDocument(const std::string&) override { return painter.begin(&page); }
  bool BeginPage() override { return pageOpen = painter.isActive(); }
  void EndPage() override { pageOpen = false; }
  bool EndDocument() override { return ended = painter.end(); }
};
