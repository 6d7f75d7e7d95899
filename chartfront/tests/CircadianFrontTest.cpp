// The 24-hour activity chart (type 5) through the real library: drawn into
// a window seven frame heights tall, one day a frame, and repainted.
#include <gtest/gtest.h>

#include <QImage>

#include "MarluneFixture.h"

namespace {

// Row n covers y from n * 300 to n * 300 + 299, so row 4 is y 1200 to 1499 of a picture 2100
// pixels tall.
constexpr int kFrameWidth = 640, kFrameHeight = 300;
const QRgb kPolygon = qRgb(60, 60, 255);
const QRgb kNoRecords = qRgb(200, 0, 0);
const QRgb kNoData = qRgb(0, 160, 0);
const QRgb kExclude = qRgb(0, 0, 200);

// Wants an exact match, so pixels blended at the edge of a line or letter don't count. The picture
// must reach down to (row + 1) * kFrameHeight, as y isn't checked against its height.
bool RowHas(const QImage& img, int row, QRgb colour) {
  for (int y = row * kFrameHeight; y < (row + 1) * kFrameHeight; ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) == colour) return true;
  return false;
}

}  // namespace

TEST(MarluneCircadian, AWeekFillsSevenFramesMondayFirst) {
  TestWindow window(kFrameWidth, 7 * kFrameHeight);
  ASSERT_EQ(Front().draw(window.Handle(), Golden("type5_week.txt").c_str()), 0);
  const QImage& img = window.Image();
  // Monday to Sunday: Thursday excluded, Friday without data.
  for (int row = 0; row < 7; ++row) {
    // Rows count from 0 for Monday. The excluded Thursday (row 3) must still show its polygon
    // beside the exclusion colour, while Friday (row 4) shows the no-data colour and no polygon.
    EXPECT_EQ(RowHas(img, row, kPolygon), row != 4) << row;
    EXPECT_EQ(RowHas(img, row, kExclude), row == 3) << row;
    EXPECT_EQ(RowHas(img, row, kNoData), row == 4) << row;
    EXPECT_FALSE(RowHas(img, row, kNoRecords)) << row;
  }
}

TEST(MarluneCircadian, RepaintShowsTheWeekAgain) {
  TestWindow window(kFrameWidth, 7 * kFrameHeight);
  ASSERT_EQ(Front().draw(window.Handle(), Golden("type5_week.txt").c_str()), 0);
  // A deep copy, so the wipe and the repaint below can't change the picture compared against.
  const QImage drawn = window.Image().copy();
  gdi::HDC dc = gdi::GetDC(window.Handle());
  const gdi::RECT all{0, 0, kFrameWidth, 7 * kFrameHeight};
  gdi::FillRect(dc, &all, static_cast<gdi::HBRUSH>(gdi::GetStockObject(gdi::WHITE_BRUSH)));
  gdi::ReleaseDC(window.Handle(), dc);
  // Proves the wipe reached the picture; otherwise a remake that did nothing would pass too.
  ASSERT_NE(window.Image(), drawn);
  EXPECT_EQ(Front().remake(window.Handle()), 0);
  EXPECT_EQ(window.Image(), drawn);
  EXPECT_EQ(Front().click(window.Handle(), 5), -1);  // the rows take no clicks
}

TEST(MarluneCircadian, AWeekOfNoRecordsShowsOnlyTheMessage) {
  TestWindow window(kFrameWidth, 7 * kFrameHeight);
  const std::string file = (vt::test::SourceDir() / "chartlib/tests/data/circadian/no_records.txt").string();
  ASSERT_EQ(Front().draw(window.Handle(), file.c_str()), 0);
  // The message has to appear in all seven frames, not once for the week.
  for (int row = 0; row < 7; ++row) {
    EXPECT_TRUE(RowHas(window.Image(), row, kNoRecords)) << row;
    EXPECT_FALSE(RowHas(window.Image(), row, kPolygon)) << row;
  }
}
