// The chart root: whole-chart messages, the double buffer and the layout.
#include <gtest/gtest.h>

#include <QImage>

#include "CGraph.h"
#include "ReferencePicture.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

using namespace gdi;

namespace {

// These four must equal the colours that the TEST_CHART section of graph.cnf gives to the
// background and the messages, since the tests tell what was drawn by colour alone.
constexpr COLORREF kBase = RGB(250, 250, 250);
constexpr COLORREF kNoRecords = RGB(200, 0, 0);
constexpr COLORREF kNoData = RGB(0, 160, 0);
constexpr COLORREF kExclude = RGB(0, 0, 200);

// An installed tree with the test look (every role its own colour).
struct ChartTree {
  vt::test::TempTree tree;
  // Declared first in every test, so the configuration is in place before a chart is constructed
  // and outlives it.
  ChartTree() {
    tree.Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "chartlib/tests/data/graph.cnf"));
  }
};

// A target and a shared context, each backed by its own image, so a test can tell which of the two
// a chart painted.
struct Screen {
  QImage image{400, 300, QImage::Format_RGB32};
  HDC target;
  QImage shared{400, 300, QImage::Format_RGB32};
  HDC mem;
  Screen() {
    // A QImage made from a size holds uninitialised pixels. White gives the colour searches a
    // known start and marks what was never painted.
    image.fill(Qt::white);
    shared.fill(Qt::white);
    target = CreateImageDC(&image);
    mem = CreateImageDC(&shared);
  }
  // The body runs before the members are destroyed, so each context goes while its image still
  // exists.
  ~Screen() {
    DeleteDC(target);
    DeleteDC(mem);
  }
};

// COLORREF keeps red in the low byte and QRgb keeps blue there, so the channels are taken apart
// and packed again instead of comparing the raw numbers.
bool HasColour(const QImage& img, COLORREF c) {
  return vt::test::HasColour(img, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
}

}  // namespace

TEST(CGraph, DayStatusesPickTheWholeChartMessage) {
  ChartTree t;
  struct Case {
    std::vector<std::int32_t> statuses;
    int noRecords, noData, exclude;
    COLORREF shown;  // 0: no message
  } cases[] = {
      {{4, 4, 4}, 1, 0, 0, kNoRecords},
      {{2, 3, 3}, 0, 1, 1, kNoData},  // the exclude message stays away
      {{1, 3}, 0, 0, 1, kExclude},
      {{1, 2, 3}, 0, 0, 1, kExclude},
      {{0, 4}, 0, 0, 0, 0},
      {{}, 1, 0, 0, kNoRecords},
  };
  // A new screen and chart for each case, so no message colour or flag is left over from the one
  // before.
  for (const Case& c : cases) {
    Screen s;
    CGraph g(nullptr, s.target, "TEST_CHART", s.mem, nullptr, nullptr);
    g.DayStatuses() = c.statuses;
    ASSERT_EQ(g.Draw(CRect(0, 0, 400, 300), ""), 0);
    EXPECT_EQ(g.NoRecordsFlag(), c.noRecords);
    EXPECT_EQ(g.NoDataFlag(), c.noData);
    EXPECT_EQ(g.ExcludeFlag(), c.exclude);
    // Checks the absent colours too: for {2, 3, 3} both flags are set, yet only kNoData may
    // appear. A shown of 0 equals none of the three, so all must be missing.
    for (COLORREF colour : {kNoRecords, kNoData, kExclude})
      EXPECT_EQ(HasColour(s.shared, colour), colour == c.shown) << std::hex << colour;
  }
}

TEST(CGraph, NoRecordsMessageAnswersMinusOne) {
  ChartTree t;
  Screen s;
  CGraph g(nullptr, s.target, "TEST_CHART", s.mem, nullptr, nullptr);
  g.Draw(CRect(0, 0, 400, 300), "");
  EXPECT_EQ(g.DrawNoRecordsMessage(), -1);
}

TEST(CGraph, DrawWithoutTargetAnswers201AndLeavesSharedContextAlone) {
  ChartTree t;
  Screen s;
  CGraph g(nullptr, nullptr, "TEST_CHART", s.mem, nullptr, nullptr);
  EXPECT_EQ(g.Draw(CRect(0, 0, 400, 300), ""), 201);
  EXPECT_FALSE(HasColour(s.shared, kBase));
  EXPECT_EQ(g.DrawingDC(), nullptr);
}

TEST(CGraph, PictureGoesToSharedContextAtTheRectanglesPosition) {
  ChartTree t;
  Screen s;
  CGraph g(nullptr, s.target, "TEST_CHART", s.mem, nullptr, nullptr);
  // One day of status 0 keeps the whole-chart messages away; an empty list would count as no
  // records.
  g.DayStatuses() = {0};
  ASSERT_EQ(g.Draw(CRect(50, 40, 250, 140), ""), 0);
  // The picture is laid out from the origin in its own 200 x 100 space, and the offset (50, 40)
  // comes in only when it is copied.
  EXPECT_EQ(g.DrawRect(), CRect(0, 0, 200, 100));
  EXPECT_EQ(s.shared.pixel(50, 40), qRgb(250, 250, 250));
  EXPECT_EQ(s.shared.pixel(249, 139), qRgb(250, 250, 250));
  // Right and bottom are exclusive: (249, 139) is the last pixel painted, and (250, 140) keeps the
  // white fill.
  EXPECT_EQ(s.shared.pixel(250, 140), qRgb(255, 255, 255));
  EXPECT_EQ(s.shared.pixel(49, 39), qRgb(255, 255, 255));

  // Direct output: drawn in place in the target, nothing copied.
  Screen d;
  CGraph direct(nullptr, d.target, "TEST_CHART", d.mem, nullptr, nullptr);
  // The shared context is still handed over, so the last check proves that direct output bypasses
  // it.
  direct.SetDirectOutput(1);
  direct.DayStatuses() = {0};
  ASSERT_EQ(direct.Draw(CRect(50, 40, 250, 140), ""), 0);
  EXPECT_EQ(d.image.pixel(50, 40), qRgb(250, 250, 250));
  EXPECT_FALSE(HasColour(d.shared, kBase));
}

TEST(CGraph, TitleAndCanvasLayoutOnFixedMetrics) {
  ChartTree t;
  auto rec = std::make_shared<Recorder>();
  HDC target = CreateRecordingDC(500, 400, rec);
  QImage sharedImg(500, 400, QImage::Format_RGB32);
  HDC mem = CreateImageDC(&sharedImg);
  CGraph g(nullptr, target, "TEST_CHART", mem, nullptr, nullptr);
  g.DayStatuses() = {0};
  ASSERT_EQ(g.Draw(CRect(0, 0, 500, 400), ""), 0);
  // Title 20 pt at 96 dpi: height -27, cell 27, 13 per character.
  const auto title = rec->FindText("Steps");
  ASSERT_EQ(title.size(), 3u);  // measured, drawn, its one line
  EXPECT_EQ(title[2].op, "DrawTextLine");
  EXPECT_EQ(title[2].args[0], 2);
  EXPECT_EQ(title[2].args[1], 1);
  EXPECT_EQ(title[2].fontHeight, -27);
  EXPECT_EQ(title[2].fontWeight, 700);
  EXPECT_EQ(title[2].textColor, RGB(120, 0, 120));
  EXPECT_EQ(g.TitleRect(), CRect(2, 1, 2 + 5 * 13, 1 + 27));
  // Canvas: top 27*3/2, right 500 - 10, left side bar 1 + "99999 999" in the
  // default cell 16 (8 per character), bottom 400 - 20.
  EXPECT_EQ(g.CanvasRect(), CRect(1 + 9 * 8, 40, 490, 380));
  const auto blits = rec->Find("BitBlt");
  ASSERT_EQ(blits.size(), 0u);  // the copy went into the image-backed shared context
  DeleteDC(target);
  DeleteDC(mem);
}

TEST(CGraph, TitleInTheBaseColourIsNotDrawnButKeepsItsSpace) {
  ChartTree t;
  // The title colour equals the background kBase, which is what hides it. The leading line break
  // keeps the section header off the last line of the copied file.
  t.tree.Write("conf/graph.cnf", vt::test::ReadFile(t.tree.Root() / "conf/graph.cnf") +
                                     "\r\n[HIDDEN]\r\nTITLELABEL=Steps\r\nTITLESIZE=20\r\nTITLECOLOR_RGB=250,250,250\r\n");
  auto rec = std::make_shared<Recorder>();
  HDC target = CreateRecordingDC(500, 400, rec);
  // The recorder serves as the shared context too, so a title drawn on either would be recorded.
  CGraph g(nullptr, target, "HIDDEN", target, nullptr, nullptr);
  g.DayStatuses() = {0};
  g.Draw(CRect(0, 0, 500, 400), "");
  EXPECT_EQ(rec->FindText("Steps").size(), 1u);  // measured only
  // Same as for a visible title of this size: 27 * 3 / 2 = 40 in whole numbers.
  EXPECT_EQ(g.CanvasRect().top, 40);
  DeleteDC(target);
}

TEST(CGraph, InitializeKeepsSharedContextsWhenGivenNull) {
  ChartTree t;
  Screen s;
  CGraph g(nullptr, s.target, "TEST_CHART", s.mem, s.mem, s.mem);
  g.Initialize(nullptr, s.target, nullptr, nullptr, nullptr);
  EXPECT_EQ(g.GetGMemDC(), s.mem);
  EXPECT_EQ(g.GetGMemDCBalloon(), s.mem);
  EXPECT_EQ(CGraph::GetViewMode(802), 2);
  EXPECT_EQ(CGraph::GetViewMode(5), 5);
}
