#include "ScreenSearch.h"

namespace vt::test {

std::optional<QPoint> FindOnScreen(const QImage& screen, const QImage& part) {
  if (screen.isNull() || part.isNull()) return std::nullopt;
  const QImage s = screen.convertToFormat(QImage::Format_RGB32);
  const QImage p = part.convertToFormat(QImage::Format_RGB32);
  const auto rgb = [](QRgb c) { return c & 0xFFFFFFu; };
  for (int y = 0; y + p.height() <= s.height(); ++y) {
    for (int x = 0; x + p.width() <= s.width(); ++x) {
      bool whole = true;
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
