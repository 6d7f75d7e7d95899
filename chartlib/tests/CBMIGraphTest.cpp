// Body-mass-index charts on the recording back end: the class of a value,
// the bar and where its value is written, the three-class boxes and circle.
#include <gtest/gtest.h>

#include <set>

#include "CBMIGraph.h"
#include "CHimandGraph.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

using namespace gdi;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kClass[6] = {RGB(0, 0, 255), RGB(0, 200, 0), RGB(255, 255, 0),
                                RGB(255, 128, 0), RGB(255, 0, 0),  RGB(128, 0, 0)};

// A 700 x 100 chart, drawn straight into a recording target as the bitmap
// files draw it: the canvas is the whole rectangle, 700 pixels wide.
template <class Chart>
struct BmiChart {
  vt::test::TempTree tree;
  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
  int height;
  HDC target;
  std::unique_ptr<Chart> chart;
  std::string data;

  explicit BmiChart(const std::string& section, int height = 100)
      : height(height), target(CreateRecordingDC(700, height, rec)) {
    tree.Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "chartlib/tests/data/graph.cnf"));
    data = (tree.Root() / "temp/bmi.txt").string();
    chart = std::make_unique<Chart>(nullptr, target, section, nullptr, nullptr, nullptr);
    chart->SetDirectOutput(1);
  }
  ~BmiChart() {
    chart.reset();
    DeleteDC(target);
  }
  long Draw(const std::string& value) {
    tree.Write("temp/bmi.txt", "700\r\n" + value + "\r\n");
    rec->Clear();
    return chart->Draw(CRect(0, 0, 700, height), data);
  }
  // Rectangles filled with one of the class colours.
  std::vector<Record> Bars() const {
    std::vector<Record> out;
    for (const Record& r : rec->Find("Rectangle"))
      for (COLORREF c : kClass)
        if (r.brush == c) out.push_back(r);
    return out;
  }
  std::vector<Record> Lines(const std::string& text) const {
    std::vector<Record> out;
    for (const Record& r : rec->FindText(text))
      if (r.op == "DrawTextLine") out.push_back(r);
    return out;
  }
};

}  // namespace

TEST(CBMIGraph, ClassOfAValue) {
  BmiChart<CBMIGraph_Eng> b("SOLEN_BMI");
  ASSERT_EQ(b.chart->ClassCount(), 6);
  EXPECT_EQ(b.chart->ClassBound(5), 45);  // the last class ends at MAX, whatever is configured
  const std::pair<double, int> cases[] = {{9.0, 0},  {10.0, 0}, {18.4, 0}, {18.5, 1}, {22.0, 1}, {39.9, 4},
                                          {40.0, 5}, {44.9, 5}, {45.0, 6}, {50.0, 6}, {0.0, 0}};
  for (const auto& [value, index] : cases) EXPECT_EQ(b.chart->ClassIndexOf(value), index) << value;
}

TEST(CBMIGraph, BarEndsAtTheValueInItsClassColour) {
  BmiChart<CBMIGraph_Eng> b("SOLEN_BMI");
  // Band from 100 / 10 to 100 - 100 / 10; 22.0 ends 12 / 35 of 700 in.
  ASSERT_EQ(b.Draw("22.0"), 0);
  EXPECT_EQ(b.chart->ClassIndex(), 1);
  ASSERT_EQ(b.Bars().size(), 1u);
  EXPECT_EQ(b.Bars()[0].args, (std::vector<int>{0, 10, 240, 90}));
  EXPECT_EQ(b.Bars()[0].brush, kClass[1]);
  EXPECT_EQ(b.Bars()[0].pen, RGB(128, 128, 128));
  // The text (4 characters of 8) fits in the bar: white, ending 4 short of its end.
  ASSERT_EQ(b.Lines("22.0").size(), 1u);
  EXPECT_EQ(b.Lines("22.0")[0].textColor, kWhite);
  EXPECT_EQ(b.Lines("22.0")[0].args[0] + b.Lines("22.0")[0].args[2], 236);

  // Beyond MAX: the last class's colour past the canvas, the text against its right edge.
  ASSERT_EQ(b.Draw("50.0"), 0);
  EXPECT_EQ(b.chart->ClassIndex(), 6);
  ASSERT_EQ(b.Bars().size(), 1u);
  EXPECT_EQ(b.Bars()[0].args, (std::vector<int>{0, 10, 800, 90}));
  EXPECT_EQ(b.Bars()[0].brush, kClass[5]);
  EXPECT_EQ(b.Lines("50.0")[0].args[0] + b.Lines("50.0")[0].args[2], 700);

  // Below MIN: class 0, no bar, the text in black from the canvas's left.
  ASSERT_EQ(b.Draw("9.0"), 0);
  EXPECT_EQ(b.chart->ClassIndex(), 0);
  EXPECT_TRUE(b.Bars().empty());
  ASSERT_EQ(b.Lines("9.0").size(), 1u);
  EXPECT_EQ(b.Lines("9.0")[0].args[0], 4);
  EXPECT_EQ(b.Lines("9.0")[0].textColor, 0u);

  // A bar narrower than its text: the text in black right of the bar.
  ASSERT_EQ(b.Draw("11.0"), 0);  // 20 pixels
  EXPECT_EQ(b.Lines("11.0")[0].args[0], 24);
  EXPECT_EQ(b.Lines("11.0")[0].textColor, 0u);

  // Near the end the text has no room beside the bar: it stays inside it.
  ASSERT_EQ(b.Draw("44.5"), 0);
  ASSERT_EQ(b.Lines("44.5").size(), 1u);
  EXPECT_EQ(b.Lines("44.5")[0].textColor, kWhite);
  EXPECT_EQ(b.Lines("44.5")[0].args[0] + b.Lines("44.5")[0].args[2], 686);
}

TEST(CBMIGraph, ClassCaptionsAtTheBandsFootAndBoundsUnderIt) {
  BmiChart<CBMIGraph_Eng> b("SOLEN_BMI", 300);
  ASSERT_EQ(b.Draw("22.0"), 0);  // the bar ends at 240, inside Normal's caption (235 +- 15)
  // Each bound between two classes at its x (20 pixels a unit), under the band (bottom 270).
  const std::pair<const char*, int> bounds[] = {{"18.5", 170}, {"25", 300}, {"30", 400}, {"35", 500}, {"40", 600}};
  for (const auto& [text, x] : bounds) {
    ASSERT_EQ(b.Lines(text).size(), 1u) << text;
    const Record r = b.Lines(text)[0];
    EXPECT_NEAR(r.args[0] + r.args[2] / 2.0, x, 1) << text;
    EXPECT_GE(r.args[1], 270) << text;
    EXPECT_LE(r.args[1] + r.args[3], 300) << text;
  }
  // Captions stand in their class's stretch, above the band's foot: white
  // where wholly on the bar, dark where they run past its end.
  ASSERT_EQ(b.Lines("Under").size(), 1u);
  ASSERT_EQ(b.Lines("Normal").size(), 1u);
  const Record under = b.Lines("Under")[0];
  const Record normal = b.Lines("Normal")[0];
  EXPECT_NEAR(under.args[0] + under.args[2] / 2.0, 85, 1);
  EXPECT_LE(under.args[1] + under.args[3], 270);
  EXPECT_GT(under.args[1], 150);  // below the value's text, which is centred on the band
  EXPECT_EQ(under.textColor, kWhite);
  EXPECT_NEAR(normal.args[0] + normal.args[2] / 2.0, 235, 1);
  EXPECT_NE(normal.textColor, kWhite);
}

TEST(CBMIGraph, EmptyOrMissingValues) {
  BmiChart<CBMIGraph_Eng> b("SOLEN_BMI");
  // No height or weight known: an empty line 2 draws no bar and no text.
  ASSERT_EQ(b.Draw(""), 0);
  EXPECT_EQ(b.chart->ValueText(), "");
  EXPECT_TRUE(b.Bars().empty());
  // Only the message painted over by the canvas, and the class scale.
  const std::set<std::string> scale{"NO RECORDS", "Under", "Normal", "18.5", "25", "30", "35", "40"};
  for (const Record& r : b.rec->Find("DrawTextLine")) {
    if (!r.text.empty()) {
      EXPECT_TRUE(scale.count(r.text)) << r.text;
    }
  }

  // A file that cannot be opened answers 101 and keeps the last value.
  ASSERT_EQ(b.Draw("30.2"), 0);
  EXPECT_EQ(b.chart->ReadDataFile(b.data + ".missing"), 101);
  EXPECT_EQ(b.chart->ValueText(), "30.2");
  EXPECT_EQ(b.chart->ClassIndex(), 3);

  // Without a target nothing is drawn.
  CBMIGraph_Eng orphan(nullptr, nullptr, "SOLEN_BMI", nullptr, nullptr, nullptr);
  EXPECT_EQ(orphan.Draw(CRect(0, 0, 700, 100), b.data), 201);
}

TEST(CHimandGraph, ThreeClassBoxesAndTheValueAsACircle) {
  BmiChart<CHimandGraph> b("SOLEN_BMI_JP");
  ASSERT_EQ(b.chart->ClassCount(), 3);
  EXPECT_EQ(b.chart->ClassBound(2), 50);
  // MIN -30, MAX 50 on 700 pixels: class boxes 0-175, 175-437, 437-700.
  ASSERT_EQ(b.Draw("12.5"), 0);
  EXPECT_EQ(b.chart->ClassIndex(), 1);
  const std::vector<Record> boxes = b.Bars();
  ASSERT_EQ(boxes.size(), 3u);  // the upper row; the lower row is in the name colours
  EXPECT_EQ(boxes[0].args, (std::vector<int>{0, 0, 175, 13}));
  EXPECT_EQ(boxes[1].args, (std::vector<int>{175, 0, 437, 13}));
  EXPECT_EQ(boxes[2].args, (std::vector<int>{437, 0, 700, 13}));
  int lower = 0;
  for (const Record& r : b.rec->Find("Rectangle"))
    if (r.brush == RGB(200, 255, 200) && r.args == std::vector<int>{175, 13, 437, 50}) ++lower;
  EXPECT_EQ(lower, 1);

  // 12.5 lies 42.5 / 80 of 700 in: x 371; circle row from 50 + 5 to 95, r 20.
  const std::vector<Record> circles = b.rec->Find("Ellipse");
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].args, (std::vector<int>{351, 55, 391, 95}));
  EXPECT_EQ(circles[0].brush, RGB(0, 200, 0));
  ASSERT_EQ(b.Lines("12.5 %").size(), 1u);
  EXPECT_EQ(b.Lines("12.5 %")[0].args[0], 395);

  // Near the right end the text goes left of the circle.
  ASSERT_EQ(b.Draw("48.0"), 0);
  const int x = 682;  // 78 / 80 of 700
  ASSERT_EQ(b.rec->Find("Ellipse").size(), 1u);
  EXPECT_EQ(b.rec->Find("Ellipse")[0].args[0], x - 20);
  EXPECT_EQ(b.Lines("48.0 %")[0].args[0] + b.Lines("48.0 %")[0].args[2], x - 24);
}
