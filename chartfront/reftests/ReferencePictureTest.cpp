// Every bar chart type rendered through the real library, in the shipped
// look, from a golden interface file and compared with its committed
// reference picture, so a change that moves the picture is seen. VT_UPDATE_REFERENCES=1 rewrites
// the references (then look at them before committing).
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "MarluneFixture.h"

const char* const kFixtureGraphConf = "data/conf/graph.cnf";

namespace {

std::filesystem::path Reference(int type) {
  return vt::test::SourceDir() / "chartfront/tests/data/ref" / ("type" + std::to_string(type) + ".png");
}

// Share of pixels whose colour differs by more than `tolerance` in a channel.
double DifferentShare(const QImage& a, const QImage& b, int tolerance) {
  long different = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
          std::abs(qBlue(p) - qBlue(q)) > tolerance)
        ++different;
    }
  return static_cast<double>(different) / (a.width() * a.height());
}

class ReferencePicture : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(ReferencePicture, MatchesTheCommittedPicture) {
  const int type = GetParam();
  TestWindow window(640, 400);
  ASSERT_EQ(Front().draw(window.Handle(), Golden("type" + std::to_string(type) + ".txt").c_str()), 0);
  const QImage rendered = window.Image().convertToFormat(QImage::Format_RGB32);
  if (std::getenv("VT_UPDATE_REFERENCES")) {
    std::filesystem::create_directories(Reference(type).parent_path());
    ASSERT_TRUE(rendered.save(QString::fromStdString(Reference(type).string()), "PNG"));
  }
  QImage reference(QString::fromStdString(Reference(type).string()));
  ASSERT_FALSE(reference.isNull()) << Reference(type);
  reference = reference.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(reference.size(), rendered.size());
  // Anti-aliased glyph edges may shift with the font rasteriser; layout,
  // bars and lines may not.
  EXPECT_LT(DifferentShare(rendered, reference, 48), 0.005) << "type " << type;
}

INSTANTIATE_TEST_SUITE_P(BarTypes, ReferencePicture,
                         ::testing::Values(200, 201, 202, 300, 301, 302, 400, 401, 402, 500, 501, 502, 600, 601,
                                           602));
