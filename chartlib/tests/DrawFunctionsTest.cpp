// The free drawing helpers.
#include <gtest/gtest.h>

#include <QImage>

#include "DrawFunctions.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

using namespace gdi;

TEST(DrawRectangle, NothingForEmptyOrOffDeviceRectangles) {
  auto rec = std::make_shared<Recorder>();
  HDC dc = CreateRecordingDC(100, 100, rec);
  // The first two have no height or no width, and the third ends left of the device. The fourth
  // would still show 40 rows, yet its top of -1 alone gets it refused.
  const RECT cases[] = {{10, 20, 30, 20}, {10, 20, 10, 40}, {-30, 5, -1, 40}, {10, -1, 30, 40}};
  for (const RECT& rc : cases) EXPECT_EQ(DrawRectangle(dc, rc, 0, 0, 0), -1);
  EXPECT_TRUE(rec->Find("Rectangle").empty());
  EXPECT_EQ(DrawRectangle(dc, RECT{10, 20, 30, 40}, RGB(1, 2, 3), RGB(4, 5, 6), 2), 0);
  const auto r = rec->Find("Rectangle").at(0);
  EXPECT_EQ(r.brush, RGB(1, 2, 3));
  EXPECT_EQ(r.pen, RGB(4, 5, 6));
  EXPECT_EQ(r.penWidth, 2);
  DeleteDC(dc);
}

TEST(GetRGBEx, ColourTexts) {
  vt::test::TempDir dir;
  const std::string ini = dir / "g.cnf";
  // 300 is more than a colour byte holds: only its low eight bits stay, 300 - 256 = 44, and the
  // entry still counts as valid. A text with two numbers or none falls back to the default 7.
  vt::test::WriteFile(ini, "[S]\nA=255,128,0\nB=255,128\nC=\nD=300,0,0\nP=12,34\n");
  EXPECT_EQ(GetRGBEx(ini, "S", "A", 7), 0x000080FFu);
  EXPECT_EQ(GetRGBEx(ini, "S", "B", 7), 7u);
  EXPECT_EQ(GetRGBEx(ini, "S", "C", 7), 7u);
  EXPECT_EQ(GetRGBEx(ini, "S", "D", 7), 44u);
  EXPECT_EQ(GetPOINT(ini, "S", "P").x, 12);
  EXPECT_EQ(GetPOINT(ini, "S", "P").y, 34);
  EXPECT_EQ(GetPOINT(ini, "S", "A").x, 255);
  // A zero first argument gives 15, not the product's 0. For 14 the result 14 * 96 / 72 = 18.67 is
  // rounded to 19.
  EXPECT_EQ(ChartMulDiv(0, 96, 72), 15);
  EXPECT_EQ(ChartMulDiv(14, 96, 72), 19);
}

TEST(DrawBMP, FitKeepsAspectAndAligns) {
  vt::test::TempTree tree;  // the helper logs into ..\log\graph.log
  const std::string bmp = (tree.Root() / "temp/probe.bmp").string();
  QImage src(100, 50, QImage::Format_RGB32);
  src.fill(Qt::red);
  ASSERT_TRUE(src.save(QString::fromStdString(bmp), "BMP"));
  QImage img(300, 300, QImage::Format_RGB32);
  img.fill(Qt::white);
  HDC dc = CreateImageDC(&img);
  // Of the ratios 200 / 100 and 200 / 50 the smaller is used, so the bitmap becomes 200 by 100:
  // row 99 is its last and row 100 stays white.
  EXPECT_EQ(DrawBMP(dc, CRect(0, 0, 200, 200), bmp, SRCCOPY, 1, 0), 50);
  EXPECT_EQ(img.pixel(199, 99), qRgb(255, 0, 0));
  EXPECT_EQ(img.pixel(100, 100), qRgb(255, 255, 255));
  img.fill(Qt::white);
  DrawBMP(dc, CRect(0, 0, 200, 200), bmp, SRCCOPY, 1, 4);  // vertical centre: 50 lower
  EXPECT_EQ(img.pixel(10, 49), qRgb(255, 255, 255));
  EXPECT_EQ(img.pixel(10, 50), qRgb(255, 0, 0));
  EXPECT_EQ(img.pixel(10, 149), qRgb(255, 0, 0));
  EXPECT_EQ(DrawBMP(dc, CRect(10, 10, 40, 30), bmp, SRCCOPY, 0, 0), 30);  // stretched
  EXPECT_EQ(DrawBMP(dc, CRect(0, 0, 10, 10), "missing.bmp", SRCCOPY, 0, 0), 0);
  const std::string log = tree.Read("log/graph.log");
  EXPECT_NE(log.find("BMP[100, 50]->[200, 100] Ratio[2.000]"), std::string::npos);
  EXPECT_NE(log.find("DrawBmp LoadImageError[missing.bmp]"), std::string::npos);
  DeleteDC(dc);
}

TEST(CalcLMV, LargestShareAbsorbsRounding) {
  double l, m, v;
  // The limits 4 and 7 put levels 1 to 3 in l (3.12), 4 to 7 in m (8) and 8 and 9 in v (1): the
  // upper limit itself still counts as m.
  CalcLMV(&l, &m, &v, {"1.04", "1.04", "1.04", "2", "2", "2", "2", "0.5", "0.5"}, 4, 7);
  EXPECT_DOUBLE_EQ(m, 8.0);
  EXPECT_DOUBLE_EQ(v, 1.0);
  EXPECT_NEAR(l, 3.1, 1e-9);  // total 12.1 - 8 - 1, not 3.1 rounded from 3.12 by chance
  EXPECT_NEAR(l + m + v, 12.1, 1e-9);
}

TEST(ClockPoint, HalvesTheTruncatedOffsetTowardTheCentre) {
  constexpr double kQuarter = 1.5707963267948966;
  struct Case {
    int diameter;
    double angle;
    POINT expected;
  } const cases[] = {
      {100, 0, {50, 0}},        {100, kQuarter, {0, 50}},    {100, -kQuarter, {100, 50}}, {7, kQuarter, {47, 50}},
      {7, -kQuarter, {53, 50}}, {7, 2 * kQuarter, {50, 53}}, {9, 0.5, {48, 47}},          {0, 1.0, {50, 50}},
  };
  // Angle 0 points up and positive angles turn left. For 9 at 0.5 the offsets 4.31 and 7.90 are
  // cut to 4 and 7, then halved to 2 and 3, giving (48, 47); rounding 7.90 to 8 first would give
  // 46 for y.
  for (const Case& c : cases) {
    const POINT p = ClockPoint(50, 50, c.diameter, c.angle);
    EXPECT_EQ(p.x, c.expected.x) << c.diameter << " at " << c.angle;
    EXPECT_EQ(p.y, c.expected.y) << c.diameter << " at " << c.angle;
  }
}
