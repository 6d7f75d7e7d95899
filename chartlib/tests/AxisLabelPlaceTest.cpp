// The rule that places a turned axis label beside its scale numbers: the
// canvas edge moves only as far as the label's own length and line need.
#include <gtest/gtest.h>

#include <QImage>

#include "AxisLabelPlace.h"

TEST(AxisLabelPlace, TurnedTextCoversItsCellFromTheCorner) {
  const gdi::SIZE size{60, 20};                                             // 60 long, a line of 20
  EXPECT_EQ(TurnedTextRect(10, 200, size, 900), CRect(10, 140, 30, 200));   // upward, right of x
  EXPECT_EQ(TurnedTextRect(100, 50, size, 2700), CRect(80, 50, 100, 110));  // downward, left of x
  EXPECT_EQ(TurnedTextRect(10, 20, size, 0), CRect(10, 20, 70, 40));
}

// The rectangle is where the device-context layer puts the ink of a turned
// label: all of it inside, and most of the rectangle's length inked.
TEST(AxisLabelPlace, TurnedTextRectHoldsTheInkTheLayerPaints) {
  for (int escapement : {900, 2700}) {
    SCOPED_TRACE(escapement);
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    HDC dc = gdi::CreateImageDC(&image);
    HFONT font =
        gdi::CreateFontA(-24, 0, escapement, escapement, gdi::FW_NORMAL, 0, 0, 0, 0, 0, 0, 2, 49, "Noto Sans CJK JP");
    HGDIOBJ old = gdi::SelectObject(dc, font);
    gdi::SIZE size;
    gdi::GetTextExtentPoint32A(dc, "miles", &size);
    const CPoint corner = escapement == 900 ? CPoint(40, 150) : CPoint(160, 50);
    gdi::TextOutA(dc, corner.x, corner.y, "miles");
    const CRect place = TurnedTextRect(corner.x, corner.y, size, escapement);
    CRect ink(200, 200, 0, 0);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255))
          ink = CRect(std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                      std::max(ink.bottom, y + 1));
    EXPECT_GE(ink.left, place.left);
    EXPECT_GE(ink.top, place.top);
    EXPECT_LE(ink.right, place.right);
    EXPECT_LE(ink.bottom, place.bottom);
    EXPECT_GT(ink.Height(), place.Height() * 3 / 4);
    gdi::SelectObject(dc, old);
    gdi::DeleteObject(font);
    gdi::DeleteDC(dc);
  }
}

TEST(AxisLabelPlace, CanvasEdgeMovesOnlyForNumbersInTheLabelsRows) {
  // A label from x 1 to 21 (gap 5), rows 100..160, beside a canvas at 60.
  const CRect label(1, 100, 21, 160);
  const struct {
    const char* what;
    std::vector<CRect> numbers;
    int edge;
    CanvasSide side;
    CRect label;
    int move;
  } cases[] = {
      {"numbers clear of the label", {CRect(30, 90, 55, 110)}, 60, CanvasSide::Right, label, 0},
      {"a number in its rows too close", {CRect(20, 120, 55, 140)}, 60, CanvasSide::Right, label, 6},
      {"numbers above and below its rows stay",
       {CRect(0, 60, 55, 90), CRect(0, 170, 55, 190)},
       60,
       CanvasSide::Right,
       label,
       0},
      {"a number within the gap of its end", {CRect(20, 161, 55, 180)}, 60, CanvasSide::Right, label, 6},
      {"the widest number in its rows decides",
       {CRect(24, 100, 55, 115), CRect(10, 140, 55, 155)},
       60,
       CanvasSide::Right,
       label,
       16},
      {"the canvas itself too close", {}, 22, CanvasSide::Right, label, 4},
      {"an empty label takes no room", {CRect(0, 0, 55, 300)}, 60, CanvasSide::Right, CRect(1, 130, 21, 130), 0},
      // The mirror: a label at the right edge of the picture, the canvas
      // and its numbers left of it.
      {"right axis: a number in its rows too close",
       {CRect(560, 120, 590, 140)},
       558,
       CanvasSide::Left,
       CRect(580, 100, 600, 160),
       15},
      {"right axis: clear", {CRect(540, 120, 570, 140)}, 538, CanvasSide::Left, CRect(580, 100, 600, 160), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(AxisLabelClearance(c.label, c.numbers, c.edge, c.side, 5), c.move) << c.what;
}
