// The front end's entry points through the real library, with pixel probes
// on what lands in the program's window surface.
#include <gtest/gtest.h>

#include <QImage>

#include "MarluneFixture.h"

// Every role has its own colour in the test look.
const char* const kFixtureGraphConf = "chartlib/tests/data/graph.cnf";

namespace {

const QRgb kBelowTarget = qRgb(0, 0, 255);
const QRgb kReached = qRgb(255, 128, 0);
const QRgb kBalloon = qRgb(255, 255, 0);

struct BarRun {
  int x0, x1;
  QRgb colour;
  int Centre() const { return (x0 + x1) / 2; }
};

// The lowest row holding bar colours is the row just above the canvas
// bottom; the runs of bar colour on it are the bars, left to right.
std::vector<BarRun> BarsAtBottom(const QImage& img, int* canvasBottom) {
  for (int y = img.height() - 1; y >= 0; --y) {
    std::vector<BarRun> runs;
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      if (c != kBelowTarget && c != kReached) continue;
      // A date tick crosses the bar's bottom row: a gap of a pixel or two.
      if (!runs.empty() && x - runs.back().x1 <= 3 && runs.back().colour == c) runs.back().x1 = x;
      else runs.push_back({x, x, c});
    }
    if (!runs.empty()) {
      *canvasBottom = y + 1;
      return runs;
    }
  }
  *canvasBottom = -1;
  return {};
}

bool HasPixel(const QImage& img, QRgb colour, int x0, int y0, int x1, int y1) {
  for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
    for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
      if (img.pixel(x, y) == colour) return true;
  return false;
}

}  // namespace

TEST(Marlune, BarsTakeTheReachedColourAndNoDataDaysStayEmpty) {
  TestWindow window(700, 420);
  ASSERT_EQ(Front().draw(window.Handle(), Golden("type200.txt").c_str()), 0);
  int bottom;
  const std::vector<BarRun> bars = BarsAtBottom(window.Image(), &bottom);
  // 10710, 7289, 8343, 16368, (no data), 6471, 6580 against a target of 8000.
  ASSERT_EQ(bars.size(), 6u);
  const QRgb expected[] = {kReached, kBelowTarget, kReached, kReached, kBelowTarget, kBelowTarget};
  for (std::size_t i = 0; i < bars.size(); ++i) EXPECT_EQ(bars[i].colour, expected[i]) << "bar " << i;
  const int slot = bars[1].Centre() - bars[0].Centre();
  EXPECT_NEAR(bars[4].Centre() - bars[3].Centre(), 2 * slot, 2);  // the empty slot of day 4
  // No value is written over the empty day: no black text in its slot
  // (below the legends of the title line).
  const int x4 = bars[3].Centre() + slot;
  EXPECT_FALSE(HasPixel(window.Image(), qRgb(0, 0, 0), x4 - slot / 2 + 2, 40, x4 + slot / 2 - 2, bottom));
  EXPECT_TRUE(HasPixel(window.Image(), qRgb(0, 0, 0), bars[0].x0, 0, bars[0].x1, bottom));  // 10710
}

TEST(Marlune, ThirtyDaysShowEveryFifthDate) {
  TestWindow window(900, 420);
  ASSERT_EQ(Front().draw(window.Handle(), Golden("steps_30_days.txt").c_str()), 0);
  int bottom;
  const std::vector<BarRun> bars = BarsAtBottom(window.Image(), &bottom);
  ASSERT_GE(bars.size(), 2u);
  // Clusters of black text in the date row below the ticks.
  std::vector<std::pair<int, int>> clusters;
  const QImage& img = window.Image();
  for (int x = 0; x < img.width(); ++x) {
    if (!HasPixel(img, qRgb(0, 0, 0), x, bottom + 8, x + 1, img.height())) continue;
    if (!clusters.empty() && x - clusters.back().second < 12) clusters.back().second = x;
    else clusters.push_back({x, x});
  }
  ASSERT_EQ(clusters.size(), 6u);  // days 0, 5, 10, 15, 20, 25
  const int slot = bars[1].Centre() - bars[0].Centre();
  const int firstCentre = bars[0].Centre();
  for (std::size_t k = 0; k < clusters.size(); ++k) {
    const int centre = (clusters[k].first + clusters[k].second) / 2;
    EXPECT_NEAR(centre, firstCentre + static_cast<int>(5 * k) * slot, slot) << "date " << k;
  }
}

TEST(Marlune, MissingFileAnswers210AndLogsIt) {
  ClearChartLog();
  TestWindow window(300, 200);
  const std::string missing = (Tree().Root() / "temp/none.txt").string();
  EXPECT_EQ(Front().draw(window.Handle(), missing.c_str()), 210);
  const std::string log = ChartLog();
  EXPECT_NE(log.find("Marlune file[" + missing + "]"), std::string::npos);
  EXPECT_NE(log.find("CODE = [210]"), std::string::npos);
}

TEST(Marlune, UnknownTypeAnswers0AndShowsAClearedSurface) {
  TestWindow window(300, 200);
  Tree().Write("temp/bmi.txt", "700\r\n20240501,20240507\r\n");
  ASSERT_EQ(Front().draw(window.Handle(), (Tree().Root() / "temp/bmi.txt").c_str()), 0);
  const QImage& img = window.Image();
  EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(img.pixel(299, 199), qRgb(0, 0, 0));
  EXPECT_EQ(img.pixel(150, 100), qRgb(0, 0, 0));
  EXPECT_EQ(window.Invalidations(), 1);  // shown once, outside any paint
}

// The surfaces are kept while the window keeps its size: a picture that no
// chart covers is still blank, and a balloon is erased to the picture under
// it, not to an earlier one.
TEST(Marlune, KeptSurfacesShowNoEarlierPicture) {
  TestWindow window(700, 420);
  Tree().Write("temp/bmi.txt", "700\r\n20240501,20240507\r\n");
  const std::string uncovered = (Tree().Root() / "temp/bmi.txt").string();
  const std::string missing = (Tree().Root() / "temp/none.txt").string();
  for (const std::string& second : {uncovered, missing}) {
    ASSERT_EQ(Front().draw(window.Handle(), Golden("type200.txt").c_str()), 0);
    Front().draw(window.Handle(), second.c_str());
    Front().remake(window.Handle());
    const QImage& img = window.Image();
    EXPECT_FALSE(HasPixel(img, kReached, 0, 0, img.width(), img.height())) << second;
    EXPECT_FALSE(HasPixel(img, kBelowTarget, 0, 0, img.width(), img.height())) << second;
  }

  ASSERT_EQ(Front().draw(window.Handle(), Golden("type200.txt").c_str()), 0);
  int bottom;
  std::vector<BarRun> bars = BarsAtBottom(window.Image(), &bottom);
  ASSERT_FALSE(bars.empty());
  gdi::POINT onBar{bars[0].Centre(), bottom - 5};
  gdi::SetCursorOverride(&onBar);
  EXPECT_EQ(Front().balloon(window.Handle(), 200), 0);
  ASSERT_EQ(Front().draw(window.Handle(), Golden("type201.txt").c_str()), 0);
  const QImage weeks = window.Image().copy();
  bars = BarsAtBottom(weeks, &bottom);
  ASSERT_FALSE(bars.empty());
  onBar = {bars[0].Centre(), bottom - 5};
  EXPECT_EQ(Front().balloon(window.Handle(), 201), 0);
  gdi::POINT offBar{2, 2};
  gdi::SetCursorOverride(&offBar);
  EXPECT_EQ(Front().balloon(window.Handle(), 201), -1);
  Front().remake(window.Handle());
  EXPECT_EQ(window.Image(), weeks);
  gdi::SetCursorOverride(nullptr);
}

TEST(Marlune, ScaleFallbacksAndZeroRangesDrawWithoutFailing) {
  ClearChartLog();
  TestWindow window(640, 400);
  // Activity energy: CHARTMAX 0 falls back to 10000 with the code 340.
  EXPECT_EQ(Front().draw(window.Handle(), Golden("type300.txt").c_str()), 0);
  EXPECT_NE(ChartLog().find("CODE = [340]"), std::string::npos);
  // Activity time: CHARTMAX and both intervals 0; distance: CHARTMIN equal
  // to CHARTMAX with intervals 0. Both used to divide by zero.
  EXPECT_EQ(Front().draw(window.Handle(), Golden("type400.txt").c_str()), 0);
  EXPECT_EQ(Front().draw(window.Handle(), Golden("type600.txt").c_str()), 0);
  EXPECT_EQ(Front().draw(window.Handle(), Golden("type602.txt").c_str()), 0);
}

TEST(Marlune, RepaintClickAndBalloon) {
  TestWindow window(700, 420);
  ASSERT_EQ(Front().draw(window.Handle(), Golden("type200.txt").c_str()), 0);
  int bottom;
  const std::vector<BarRun> bars = BarsAtBottom(window.Image(), &bottom);
  ASSERT_EQ(bars.size(), 6u);
  const QImage clean = window.Image().copy();

  // Clicks are switched off in every window chart.
  gdi::POINT onBar{bars[1].Centre(), bottom - 5};
  gdi::SetCursorOverride(&onBar);
  EXPECT_EQ(Front().click(window.Handle(), 200), -1);

  // The balloon lands in the memory surface; the repaint shows it.
  EXPECT_EQ(Front().balloon(window.Handle(), 200), 1);
  EXPECT_FALSE(window.Image().pixel(onBar.x + 10, onBar.y - 12) == kBalloon);
  EXPECT_EQ(Front().remake(window.Handle()), 0);
  EXPECT_EQ(window.Image().pixel(onBar.x + 10, onBar.y - 12), kBalloon);

  // Off the bars the balloon is erased again.
  gdi::POINT offBar{2, 2};
  gdi::SetCursorOverride(&offBar);
  EXPECT_EQ(Front().balloon(window.Handle(), 200), -1);
  Front().remake(window.Handle());
  EXPECT_EQ(window.Image(), clean);
  EXPECT_EQ(Front().balloon(window.Handle(), 5), 0);  // no bar chart
  gdi::SetCursorOverride(nullptr);

  // Repainting from inside the window's paint schedules no further paint.
  const int before = window.Invalidations();
  gdi::BeginSurfacePaint(window.Handle());
  Front().remake(window.Handle());
  gdi::EndSurfacePaint(window.Handle());
  EXPECT_EQ(window.Invalidations(), before);

  EXPECT_EQ(Front().finish(), 0);
  EXPECT_EQ(Front().finish(), 0);
  EXPECT_EQ(Front().remake(window.Handle()), 0);  // nothing left to copy
}

TEST(Marlune, DataViewAndExerciseTypesReachTheirCharts) {
  TestWindow window(800, 560);
  for (int type : {100, 101, 102, 900, 901, 902}) {
    ClearChartLog();
    ASSERT_EQ(Front().draw(window.Handle(), Golden("type" + std::to_string(type) + ".txt").c_str()), 0);
    const bool table = type < 900;
    EXPECT_NE(ChartLog().find(table ? "CSolenDataView::ReadDataFile" : "CSolenExerciseGraph::ReadDataFile"),
              std::string::npos)
        << type;
    // Neither takes clicks; the table has no bars for a balloon.
    gdi::POINT centre{400, 280};
    gdi::SetCursorOverride(&centre);
    EXPECT_EQ(Front().click(window.Handle(), type), -1) << type;
    if (table) {
      EXPECT_EQ(Front().balloon(window.Handle(), type), 0);
    }
    gdi::SetCursorOverride(nullptr);
  }
  // Graph.cnf without a scale table gives the exercise chart the single pair
  // (0, 0): a chart without range that still draws.
  EXPECT_NE(ChartLog().find("valmax["), std::string::npos);
}

TEST(Marlune, WeightPlanChartsTakeNoClicksButShowBalloons) {
  TestWindow window(700, 420);
  ASSERT_EQ(Front().draw(window.Handle(), Golden("type801.txt").c_str()), 0);
  int bottom;
  const std::vector<BarRun> bars = BarsAtBottom(window.Image(), &bottom);
  ASSERT_EQ(bars.size(), 5u);  // five weeks of activity energy
  gdi::POINT onBar{bars[2].Centre(), bottom - 5};
  gdi::SetCursorOverride(&onBar);
  EXPECT_EQ(Front().click(window.Handle(), 801), -1);
  EXPECT_EQ(Front().balloon(window.Handle(), 801), 2);
  gdi::SetCursorOverride(nullptr);
}

TEST(Marlune, PreparesWithUnreadableScaleNumbers) {
  Tree().Write("conf/scale.ini", "[scale]\nACTIVITY_LEVEL_AVERAGE=-5\nACTIVITY_LEVEL_MAX=abc\n");
  EXPECT_EQ(Front().prepare("..\\conf\\scale.ini"), 0);
}
