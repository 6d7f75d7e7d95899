/*
 * Writes a QImage as an uncompressed 32-bit bitmap: both headers are built in memory and written
 * first, then the pixel rows from the last to the first. When opening, writing or closing fails,
 * the errno text goes into error, which must not be null, and the result is false.
 */
#include "BitmapFile.h"

#include <QImage>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "fs/NativePath.h"

namespace {

void Put16(std::vector<unsigned char>& out, std::size_t at, std::uint16_t v) {
  out[at] = static_cast<unsigned char>(v & 0xFF);
  out[at + 1] = static_cast<unsigned char>(v >> 8);
}

void Put32(std::vector<unsigned char>& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

// The fields go in byte by byte, low byte first, so the result does not depend on the machine's
// byte order. For 100 by 50 pixels the image takes 20000 bytes and the file 20054.
std::vector<unsigned char> Headers(int width, int height) {
  const std::uint32_t imageSize = static_cast<std::uint32_t>(width) * 4u * static_cast<std::uint32_t>(height);
  std::vector<unsigned char> h(kBitmapHeaderSize, 0);
  h[0] = 'B';
  h[1] = 'M';
  Put32(h, 2, kBitmapHeaderSize + imageSize);
  Put32(h, 10, kBitmapHeaderSize);
  Put32(h, 14, 40);
  Put32(h, 18, static_cast<std::uint32_t>(width));
  Put32(h, 22, static_cast<std::uint32_t>(height));  // positive: rows from the bottom up
  Put16(h, 26, 1);
  Put16(h, 28, 32);
  Put32(h, 34, imageSize);  // compression, resolutions and colour counts stay 0
  return h;
}

}  // namespace

bool WriteBitmapFile(const std::string& path, const QImage& image, std::string* error) {
  const std::string native = platform::NativePath(path);
  std::FILE* f = std::fopen(native.c_str(), "wb");
  if (!f) {
    *error = std::strerror(errno);
    return false;
  }
  std::setvbuf(f, nullptr, _IOFBF, 1 << 18);  // a few large writes, not one per row
  // After this a pixel is one QRgb, which the cast of the scan line below relies on.
  const QImage pixels = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  const int width = pixels.width(), height = pixels.height();
  const std::vector<unsigned char> headers = Headers(width, height);
  bool ok = std::fwrite(headers.data(), 1, headers.size(), f) == headers.size();
  // Four bytes a pixel make each row a multiple of four, as the format demands, so no padding is
  // needed.
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 4);
  for (int y = height - 1; ok && y >= 0; --y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      row[4 * x] = static_cast<unsigned char>(qBlue(line[x]));
      row[4 * x + 1] = static_cast<unsigned char>(qGreen(line[x]));
      row[4 * x + 2] = static_cast<unsigned char>(qRed(line[x]));
      row[4 * x + 3] = 0;
    }
    ok = std::fwrite(row.data(), 1, row.size(), f) == row.size();
  }
  if (!ok) *error = std::strerror(errno);
  // Closing writes out what is still buffered, so a full disk may show only here. An earlier error
  // keeps its own text.
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    *error = std::strerror(errno);
  }
  // Only a file of our own goes again (never a device written through).
  std::error_code ec;
  if (!ok && std::filesystem::is_regular_file(native, ec)) std::filesystem::remove(native, ec);
  return ok;
}
