/*
 * Compares pictures pixel by pixel for the tests, either as a plain measure or as a check against
 * a PNG on disk. ExpectMatchesReference() brings both pictures to RGB32 and leaves the counting to
 * DifferentShare(), whose result it holds against the allowed share.
 */
#include "ReferencePicture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "TempTree.h"

namespace vt::test {

std::filesystem::path FormsReference(const std::string& name) {
  return SourceDir() / "app" / "forms" / "tests" / "data" / name;
}

bool HasColour(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour) return true;
  return false;
}

double MeanDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  // RGB32 stores one QRgb per pixel, which is what lets the loop below read whole scan lines as
  // QRgb arrays.
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col)
      sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
             std::abs(qBlue(p[col]) - qBlue(q[col]));
  }
  // Averages over three channels per pixel: two pixels that differ by 60 in one channel alone give
  // 60 / 6 = 10.
  return sum / (3.0 * x.width() * x.height());
}

// The loops run over a's size, so b must be at least as large.
double DifferentShare(const QImage& a, const QImage& b, int tolerance) {
  long different = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
          std::abs(qBlue(p) - qBlue(q)) > tolerance)
        ++different;
    }
  return static_cast<double>(different) / (static_cast<double>(a.width()) * a.height());
}

void ExpectMatchesReference(const QImage& picture, const std::filesystem::path& reference, int tolerance,
                            double maxShare) {
  const QImage rendered = picture.convertToFormat(QImage::Format_RGB32);
  const QString path = QString::fromStdString(reference.string());
  if (std::getenv("VT_UPDATE_REFERENCES")) {
    std::filesystem::create_directories(reference.parent_path());
    ASSERT_TRUE(rendered.save(path, "PNG")) << reference;
  }
  // Read back from disk even after an update, so a rewritten reference passes through the same
  // checks.
  QImage expected(path);
  ASSERT_FALSE(expected.isNull()) << "missing reference picture " << reference;
  expected = expected.convertToFormat(QImage::Format_RGB32);
  // A failed ASSERT leaves the function here, before DifferentShare() reads pixels by the other
  // picture's size.
  ASSERT_EQ(expected.size(), rendered.size()) << reference;
  // Strictly below: at 0.005 a picture of 100 x 50 pixels fails from 25 differing pixels on.
  EXPECT_LT(DifferentShare(rendered, expected, tolerance), maxShare) << reference;
}

}  // namespace vt::test
