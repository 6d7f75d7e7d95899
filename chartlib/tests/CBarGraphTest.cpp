// Bar chart layout on the recording back end: positions computed by hand.
#include <gtest/gtest.h>

#include <QImage>

#include "CBarGraph.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

using namespace gdi;

namespace {

// 686 x 375 gives a canvas of 600 x 300 with the fixed metrics: left 1 + 9
// characters of 8, right 686 - 686/50, top 1.5 title cells of 16, bottom
// 375 - 375/20 - 1.05 x two date cells.
constexpr int kWidth = 686, kHeight = 375;

struct BarChart {
  vt::test::TempTree tree;
  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
  HDC target = CreateRecordingDC(kWidth, kHeight, rec);
  QImage sharedImage{kWidth, kHeight, QImage::Format_RGB32};
  HDC shared = CreateImageDC(&sharedImage);
  std::unique_ptr<CBarGraph> chart;
  std::string data;

  explicit BarChart(const std::vector<std::string>& values, const std::vector<std::string>& targets = {},
                    const std::string& section = "BAR_GEOMETRY") {
    tree.Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "chartlib/tests/data/graph.cnf"));
    std::string file = "200\r\nheader\r\n";
    for (std::size_t d = 0; d < values.size(); ++d)
      file += "0,2024051" + std::to_string(d + 1) + "," + values[d] + "\r\n";
    tree.Write("temp/bars.txt", file);
    data = (tree.Root() / "temp/bars.txt").string();
    chart = std::make_unique<CBarGraph>(nullptr, target, section, shared, nullptr, shared);
    chart->Targets() = targets;
  }
  ~BarChart() {
    chart.reset();
    DeleteDC(target);
    DeleteDC(shared);
  }
  long Draw() { return chart->Draw(CRect(0, 0, kWidth, kHeight), data); }
};

}  // namespace

TEST(CBarGraph, SevenDaysOnATenThousandScale) {
  BarChart b({"5000", "2000", "0", "10000", "", "7000", "100"});
  ASSERT_EQ(b.Draw(), 0);
  const CRect canvas = b.chart->CanvasRect();
  ASSERT_EQ(canvas, CRect(73, 24, 673, 324));
  const auto& bars = b.chart->BarRects();
  ASSERT_EQ(bars.size(), 7u);
  for (int d = 0; d < 7; ++d) {
    EXPECT_EQ(bars[d].Width(), 42) << d;            // 600 / 14
    EXPECT_EQ(bars[d].left, 73 + 600 * d / 7 + 21) << d;
    EXPECT_EQ(bars[d].bottom, 324);
  }
  EXPECT_EQ(bars[0].top, 324 - 150);  // 5000 of 10000
  EXPECT_EQ(bars[3].top, 24);         // the maximum reaches the canvas top
  EXPECT_EQ(bars[4].top, 324);        // no value: no height
  // Scale labels 0, 2000 ... 10000, right edge 5 left of the canvas, centred
  // on their grid lines (scale size 9 pt: a cell of 12).
  for (int k = 0; k <= 5; ++k) {
    const auto labels = b.rec->FindText(std::to_string(2000 * k));
    bool found = false;
    for (const Record& r : labels)
      if (r.op == "DrawTextLine" && r.args[0] + r.args[2] == 68 && r.args[1] == 324 - 60 * k - 6) found = true;
    EXPECT_TRUE(found) << 2000 * k;
  }
  int gridLines = 0;
  for (const Record& r : b.rec->Find("LineTo"))
    if (r.args[0] == 73 && r.args[2] == 673 && r.args[1] == r.args[3] && (324 - r.args[1]) % 60 == 0) ++gridLines;
  EXPECT_GE(gridLines, 6);
}

TEST(CBarGraph, ADayAboveTheMaximumSwitchesToTheBigScale) {
  BarChart small({"5000", "9999"});
  small.Draw();
  EXPECT_EQ(small.chart->ScaleMax(), 10000);
  BarChart big({"5000", "12000"});
  big.Draw();
  EXPECT_EQ(big.chart->ScaleMax(), 40000);
  EXPECT_EQ(big.chart->ScaleInterval(), 10000);
  EXPECT_EQ(big.chart->BarRects()[0].top, 324 - 37);  // 5000 of 40000: 300 / 8
}

TEST(CBarGraph, TargetPicksTheBarColourAndClicksFindTheDay) {
  BarChart b({"7999", "8000", "9000"}, {"8000", "8000"});
  ASSERT_EQ(b.Draw(), 0);
  std::vector<COLORREF> fills;
  for (const Record& r : b.rec->Find("Rectangle"))
    if (r.args[3] == 324 && r.args[2] - r.args[0] == 600 / 6) fills.push_back(r.brush);
  // Below target, at target, and no target entry for the third day.
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0], RGB(0, 0, 255));
  EXPECT_EQ(fills[1], RGB(255, 128, 0));
  EXPECT_EQ(fills[2], RGB(0, 0, 255));

  const CRect second = b.chart->BarRects()[1];
  EXPECT_EQ(b.chart->OnClick(CPoint(second.left + 2, 320)), 1);
  EXPECT_EQ(b.chart->OnClick(CPoint(second.left + 2, 324)), -1);  // at the canvas bottom
  EXPECT_EQ(b.chart->OnClick(CPoint(second.right + 5, 320)), -1); // between bars
  EXPECT_EQ(b.chart->OnClick(second.left + 2, 320), 0);
}

TEST(CBarGraph, AStepCountBeyond32BitsIsWrittenWholeNeverWrapped) {
  BarChart b({"3000000000", "5000"});
  ASSERT_EQ(b.Draw(), 0);
  EXPECT_FALSE(b.rec->FindText("3000000000").empty());
  EXPECT_TRUE(b.rec->FindText("-2147483648").empty());
}

// A value label near a target line stands on a plate of what it is written
// on, painted after the line and a little larger than the text, so the line
// stops short of its digits: the canvas colour above a bar, the bar's own
// colour inside it.
TEST(CBarGraph, ValueLabelsStandOnAPlateOverTheLinesBeforeThem) {
  BarChart b({"7900", "10000"}, {"8000", "8000"}, "SOLEN_STEP");  // red target lines
  b.chart->SetPrintTarget(1);
  ASSERT_EQ(b.Draw(), 0);
  const std::vector<Record>& all = b.rec->Records();
  std::size_t lastTargetLine = 0;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].op == "LineTo" && all[i].pen == RGB(255, 0, 0)) lastTargetLine = i;
  ASSERT_GT(lastTargetLine, 0u);
  const struct {
    const char* text;
    COLORREF plate;
  } labels[] = {{"7900", RGB(240, 240, 200)}, {"10000", RGB(255, 128, 0)}};
  for (const auto& label : labels) {
    std::size_t textAt = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].op == "DrawTextLine" && all[i].text == label.text) textAt = i;
    ASSERT_GT(textAt, lastTargetLine) << label.text;
    const std::vector<int>& t = all[textAt].args;  // x, y, width, height
    bool plated = false;
    for (std::size_t i = lastTargetLine; i < textAt; ++i) {
      const Record& r = all[i];
      if (r.op == "Rectangle" && r.brush == label.plate && r.args[0] <= t[0] - 2 && r.args[2] >= t[0] + t[2] + 2 &&
          r.args[1] <= t[1] && r.args[3] >= t[1] + t[3])
        plated = true;
    }
    EXPECT_TRUE(plated) << label.text;
  }
  // 7900 is written above its bar and its plate keeps off the bar.
  const CRect canvas = b.chart->CanvasRect();
  for (const Record& r : b.rec->Find("Rectangle")) {
    if (r.brush == RGB(240, 240, 200) && r.args[0] > canvas.left && r.args[2] < canvas.right) {
      EXPECT_LE(r.args[3], b.chart->BarRects()[0].top);
    }
  }
}
