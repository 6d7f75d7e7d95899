/*
 * Paints a fixed chart into the caller's image in one pass. The canvas rectangle is derived from
 * the image's size, and the scale, bars and both horizontal lines are placed from it. Later
 * strokes cover earlier ones, so the target and average lines run over the bars.
 */
#include "PlainBarChart.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <iterator>

namespace vt::bench {

int DrawPlainBarChart(QImage& image) {
  static const int kSteps[6] = {8286, 8624, 7957, 7714, 8073, 7465};
  static const char* const kDates[6] = {"05/01-05/28", "05/29-06/25", "06/26-07/23",
                                        "07/24-08/20", "08/21-09/17", "09/18-10/15"};
  const int w = image.width(), h = image.height();
  QPainter p(&image);
  p.fillRect(image.rect(), QColor(255, 255, 255));
  // For a 900 x 600 image this is left 100, top 60, width 682, height 420.
  const QRect canvas(w / 9, h / 10, w * 8 / 9 - w / 50 - w / 9, h * 8 / 10 - h / 10);
  p.fillRect(canvas, QColor(248, 250, 252));
  p.setPen(QColor(128, 128, 128));
  p.drawRect(canvas);
  QFont font("Noto Sans CJK JP");
  font.setPixelSize(h / 40);
  p.setFont(font);
  for (int i = 0; i <= 5; ++i) {
    // Six lines split the height into fifths, labelled 0 to 15000; the bars use the same scale.
    const int y = canvas.bottom() - canvas.height() * i / 5;
    p.drawLine(canvas.left(), y, canvas.right(), y);
    p.drawText(QRect(0, y - 10, canvas.left() - 6, 20), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(3000 * i));
  }
  const int slot = canvas.width() / 6;
  for (int i = 0; i < 6; ++i) {
    // Multiplies before dividing, since 8286 / 15000 alone is 0 in integers; a 420 pixel canvas
    // gives 232.
    const int barH = canvas.height() * kSteps[i] / 15000;
    // The bar fills the middle half of its slot, a quarter left free on either side.
    const QRect bar(canvas.left() + slot * i + slot / 4, canvas.bottom() - barH, slot / 2, barH);
    p.fillRect(bar, i % 2 ? QColor(110, 160, 220) : QColor(240, 140, 40));
    p.drawText(QRect(bar.left() - slot / 4, bar.top() - 24, slot, 22), Qt::AlignCenter,
               QString::number(kSteps[i]));
    p.drawText(QRect(canvas.left() + slot * i, canvas.bottom() + 6, slot, 22), Qt::AlignCenter,
               QString::fromLatin1(kDates[i]));
  }
  QPen target(QColor(220, 60, 60), 4, Qt::DashLine);
  p.setPen(target);
  const int ty = canvas.bottom() - canvas.height() * 8000 / 15000;
  p.drawLine(canvas.left(), ty, canvas.right(), ty);
  // A 60 pixel sample of the pen for the legend, whose text starts 10 pixels after it.
  p.drawLine(w / 2, h / 30, w / 2 + 60, h / 30);
  QPen average(QColor(60, 140, 60), 4, Qt::DotLine);
  p.setPen(average);
  const int ay = canvas.bottom() - canvas.height() * 8022 / 15000;
  p.drawLine(canvas.left(), ay, canvas.right(), ay);
  p.drawLine(w * 3 / 4, h / 30, w * 3 / 4 + 60, h / 30);
  p.setPen(QColor(0, 0, 0));
  p.drawText(QPoint(w / 2 + 70, h / 30 + 6), QString::fromUtf8("目標"));
  p.drawText(QPoint(w * 3 / 4 + 70, h / 30 + 6), QString::fromUtf8("平均: 8022 歩"));
  QFont title = font;
  title.setBold(true);
  title.setPixelSize(h / 25);
  p.setFont(title);
  p.setPen(QColor(40, 50, 90));
  p.drawText(QPoint(4, h / 20), QString::fromUtf8("歩数"));
  return static_cast<int>(std::size(kSteps));
}

}  // namespace vt::bench
