#include "ScreenFramebuffer.h"

#include <QFile>
#include <cstdint>
#include <cstdlib>

namespace vt::test {
namespace {

// The dump's header: 25 unsigned 32-bit fields, most significant byte first,
// followed by the window name (counted in header_size) and the colour map.
enum HeaderField {
  kHeaderSize = 0,
  kFileVersion = 1,
  kPixmapFormat = 2,
  kWidth = 4,
  kHeight = 5,
  kByteOrder = 7,
  kBitsPerPixel = 11,
  kBytesPerLine = 12,
  kRedMask = 14,
  kGreenMask = 15,
  kBlueMask = 16,
  kColourCount = 19,
  kFieldCount = 25,
};
constexpr uint32_t kDumpVersion = 7;
constexpr uint32_t kZPixmap = 2;
constexpr qint64 kColourEntrySize = 12;

uint32_t BigEndian32(const uchar* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

QImage ReadScreenFramebuffer(const std::string& file) {
  QFile dump(QString::fromStdString(file));
  if (!dump.open(QIODevice::ReadOnly)) return {};
  // The server writes into the file while we read: one read of the whole
  // file is one moment of the screen, give or take a frame being drawn.
  const QByteArray bytes = dump.readAll();
  if (bytes.size() < kFieldCount * 4) return {};
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  uint32_t field[kFieldCount];
  for (int i = 0; i < kFieldCount; ++i) field[i] = BigEndian32(data + 4 * i);
  if (field[kFileVersion] != kDumpVersion || field[kPixmapFormat] != kZPixmap || field[kBitsPerPixel] != 32 ||
      field[kRedMask] != 0xFF0000u || field[kGreenMask] != 0xFF00u || field[kBlueMask] != 0xFFu)
    return {};
  const qint64 width = field[kWidth], height = field[kHeight], stride = field[kBytesPerLine];
  const qint64 pixels = qint64{field[kHeaderSize]} + qint64{field[kColourCount]} * kColourEntrySize;
  if (width <= 0 || height <= 0 || stride < width * 4 || pixels + stride * height > bytes.size()) return {};
  const bool leastFirst = field[kByteOrder] == 0;
  QImage screen(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  for (int y = 0; y < screen.height(); ++y) {
    const uchar* row = data + pixels + stride * y;
    auto* out = reinterpret_cast<QRgb*>(screen.scanLine(y));
    for (int x = 0; x < screen.width(); ++x) {
      const uchar* p = row + 4 * x;
      const uint32_t v = leastFirst ? (uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0])
                                    : BigEndian32(p);
      out[x] = 0xFF000000u | (v & 0xFFFFFFu);
    }
  }
  return screen;
}

QImage DesktopScreen() {
  const char* file = std::getenv(kDesktopFramebufferVariable);
  return file && *file ? ReadScreenFramebuffer(file) : QImage();
}

}  // namespace vt::test
