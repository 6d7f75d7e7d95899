/*
 * Searches the screen for a picture by trying each position row by row, from the top left. A
 * position must first match the part's first pixel, then a small sample of telling pixels, and
 * only then is it compared in full, so most of the work is spent on likely places.
 */
#include "ScreenSearch.h"

#include <vector>

namespace vt::test {

std::optional<QPoint> FindOnScreen(const QImage& screen, const QImage& part) {
  if (screen.isNull() || part.isNull()) return std::nullopt;
  const QImage s = screen.convertToFormat(QImage::Format_RGB32);
  const QImage p = part.convertToFormat(QImage::Format_RGB32);
  const auto rgb = [](QRgb c) { return c & 0xFFFFFFu; };
  const auto at = [](const QImage& image, int x, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]; };
  // Pixels unlike the part's first one are looked at first: a window's part
  // is mostly its background colour, which fills much of the screen too.
  std::vector<QPoint> telling;
  // A part of a single colour leaves the sample empty; the full comparison then decides alone.
  const QRgb first = rgb(at(p, 0, 0));
  for (int y = 0; y < p.height() && telling.size() < 64; y += 3)
    for (int x = 0; x < p.width() && telling.size() < 64; x += 7)
      if (rgb(at(p, x, y)) != first) telling.push_back({x, y});
  // The part must fit entirely: 400 pixels wide on a screen of 1920, x ends at 1520. A part larger
  // than the screen is never found.
  for (int y = 0; y + p.height() <= s.height(); ++y) {
    for (int x = 0; x + p.width() <= s.width(); ++x) {
      bool whole = rgb(at(s, x, y)) == first;
      for (size_t i = 0; whole && i < telling.size(); ++i)
        whole = rgb(at(s, x + telling[i].x(), y + telling[i].y())) == rgb(at(p, telling[i].x(), telling[i].y()));
      for (int py = 0; whole && py < p.height(); ++py) {
        const auto* sl = reinterpret_cast<const QRgb*>(s.constScanLine(y + py)) + x;
        const auto* pl = reinterpret_cast<const QRgb*>(p.constScanLine(py));
        for (int px = 0; whole && px < p.width(); ++px) whole = rgb(sl[px]) == rgb(pl[px]);
      }
      if (whole) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

}  // namespace vt::test
