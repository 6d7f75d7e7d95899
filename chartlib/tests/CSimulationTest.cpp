// Weight-plan chart on the recording back end: the weight scale against the
// bar grid, the weight points' places, the plan line, the markers and when
// the chart tells of no data.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "CSimulation.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

using namespace gdi;

namespace {

constexpr COLORREF kPlan = RGB(255, 0, 0);
constexpr COLORREF kOver = RGB(255, 0, 255);
constexpr COLORREF kUnder = RGB(0, 200, 0);

struct WeightPoint {
  const char* date;
  const char* measured;
  const char* planned;
};

// A chart of one section of the test look, drawn on the recording back end
// from a month of weekly activity energy and a weight data file.
struct PlanChart {
  vt::test::TempTree tree;
  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
  HDC target;
  QImage sharedImage;
  HDC shared;
  std::unique_ptr<CSimulation> chart;
  std::string data;
  int width, height;

  PlanChart(const std::string& section, int w, int h) : width(w), height(h) {
    tree.Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "chartlib/tests/data/graph.cnf"));
    target = CreateRecordingDC(w, h, rec);
    sharedImage = QImage(w, h, QImage::Format_RGB32);
    shared = CreateImageDC(&sharedImage);
    Weeks({0, 0, 0, 0, 0});
    data = (tree.Root() / "temp/plan.txt").string();
    chart = std::make_unique<CSimulation>(nullptr, target, section, shared, nullptr, shared);
  }
  // Five weeks of the chart interface file with these day statuses (0 data,
  // 2 no data).
  void Weeks(const std::vector<int>& statuses) {
    std::string file = "801\r\n20240429,20240602\r\n5,0,250\r\n";
    for (int week = 0; week < 5; ++week)
      file += std::to_string(statuses[week]) + ",2024050" + std::to_string(week + 1) + ",2024050" +
              std::to_string(week + 1) + ",0,0,0,0,0,0,300,0," + std::to_string(150 + 50 * week) + "\r\n";
    tree.Write("temp/plan.txt", file);
  }
  ~PlanChart() {
    chart.reset();
    DeleteDC(target);
    DeleteDC(shared);
  }
  void Weights(const std::string& start, const std::string& goal, const std::vector<WeightPoint>& points) {
    std::string file = "900\r\n20240501," + start + ",20240701," + goal + "\r\n";
    for (const WeightPoint& p : points) file += std::string(p.date) + "," + p.measured + "," + p.planned + "\r\n";
    tree.Write("temp/plan.txt.sim", file);
  }
  long Draw() {
    rec->Clear();
    return chart->Draw(CRect(0, 0, width, height), data);
  }
  // Plan-coloured segments inside the canvas, as (x0, y0, x1, y1).
  std::vector<std::vector<int>> PlanSegments() const {
    std::vector<std::vector<int>> out;
    for (const Record& r : rec->Find("LineTo"))
      if (r.pen == kPlan && r.args[1] >= chart->CanvasRect().top) out.push_back(r.args);
    return out;
  }
  // Markers in the canvas (the legend's squares lie above it): rectangle
  // and fill.
  std::vector<std::pair<std::vector<int>, COLORREF>> Markers() const {
    std::vector<std::pair<std::vector<int>, COLORREF>> out;
    for (const Record& r : rec->Find("Rectangle"))
      if ((r.brush == kOver || r.brush == kUnder) && r.args[3] > chart->CanvasRect().top)
        out.push_back({r.args, r.brush});
    return out;
  }
};

}  // namespace

TEST(CSimulation, WeightScaleTakesAsManyStepsAsTheBarGrid) {
  struct Case {
    const char* section;
    const char* start;
    const char* goal;
    int max, min, step;
  };
  const Case cases[] = {
      {"SOLEN_SIMULATION", "70.5", "65.0", 72, 62, 2},  // 0..1000 by 200: five intervals
      {"SOLEN_SIMULATION", "60", "58", 62, 57, 1},
      // No whole interval in the bar scale: one weight interval spans it all.
      {"SIM_WIDE_INTERVAL", "70.5", "65.0", 72, 63, 9},
      {"SIM_FLAT", "70.5", "65.0", 72, 63, 9},
      // An interval of 0 draws the grid by 10: a hundred intervals of 1 kg.
      {"SIM_NO_INTERVAL", "70.5", "65.0", 72, -28, 1},
  };
  for (const Case& c : cases) {
    PlanChart p(c.section, 646, 400);
    p.Weights(c.start, c.goal, {{"20240508", "70.0", "69.5"}});
    ASSERT_EQ(p.Draw(), 0) << c.section;
    EXPECT_EQ(p.chart->WeightMax(), c.max) << c.section << " " << c.start;
    EXPECT_EQ(p.chart->WeightMin(), c.min) << c.section << " " << c.start;
    EXPECT_EQ(p.chart->WeightStep(), c.step) << c.section << " " << c.start;
    // Every label of the weight scale, right of the canvas, centred on its
    // height (axis label size 9 pt: a cell of 12).
    const CRect canvas = p.chart->CanvasRect();
    for (int w = c.max; w >= c.min; w -= c.step) {
      bool found = false;
      for (const Record& r : p.rec->FindText(std::to_string(w)))
        if (r.op == "DrawTextLine" && r.args[0] == canvas.right + 2 && r.args[1] == p.chart->WeightY(w) - 6)
          found = true;
      EXPECT_TRUE(found) << c.section << " label " << w;
    }
  }
}

TEST(CSimulation, PointsSpreadOverTheCanvasAndThePlanStartsAfterItsStartDate) {
  // 646 wide: the canvas runs from 73 to 573, 500 pixels.
  PlanChart p("SOLEN_SIMULATION", 646, 400);
  p.Weights("70.5", "65.0",
            {{"20240424", "", "70.5"},
             {"20240501", "71.0", "70.5"},
             {"20240508", "", "69.0"},
             {"20240515", "68.4", "68.9"},
             {"20240522", "68.0", "68.0"}});
  ASSERT_EQ(p.Draw(), 0);
  const CRect canvas = p.chart->CanvasRect();
  ASSERT_EQ(canvas.left, 73);
  ASSERT_EQ(canvas.Width(), 500);
  for (int j = 0; j < 5; ++j) EXPECT_EQ(p.chart->PointX(j), 73 + 50 + 100 * j) << j;

  // Only points whose predecessor lies after the plan's start (20240501)
  // are joined: 2-3 and 3-4, each drawn three times, lifted by 2, 1, 0.
  const int y2 = p.chart->WeightY(69.0), y3 = p.chart->WeightY(68.9), y4 = p.chart->WeightY(68.0);
  EXPECT_EQ(y3, canvas.bottom - static_cast<int>((68.9 - 62) * canvas.Height()) / 10);
  const std::vector<std::vector<int>> expected = {
      {423, y3 - 2, 323, y2 - 2}, {423, y3 - 1, 323, y2 - 1}, {423, y3, 323, y2},
      {523, y4 - 2, 423, y3 - 2}, {523, y4 - 1, 423, y3 - 1}, {523, y4, 423, y3}};
  EXPECT_EQ(p.PlanSegments(), expected);

  // Markers of half-size 500 / 100 at the measured weights: above the plan
  // in the over colour; 68.4 under a plan of 68.9 and 68.0 on a plan of
  // 68.0 in the under colour.
  const auto markers = p.Markers();
  ASSERT_EQ(markers.size(), 3u);
  const int m1 = p.chart->WeightY(71.0), m3 = p.chart->WeightY(68.4);
  EXPECT_EQ(markers[0], std::make_pair(std::vector<int>{218, m1 - 5, 228, m1 + 5}, kOver));
  EXPECT_EQ(markers[1], std::make_pair(std::vector<int>{418, m3 - 5, 428, m3 + 5}, kUnder));
  EXPECT_EQ(markers[2], std::make_pair(std::vector<int>{518, y4 - 5, 528, y4 + 5}, kUnder));
}

TEST(CSimulation, MeasuredWeightsOffTheScaleAndDamagedWeightFiles) {
  PlanChart p("SOLEN_SIMULATION", 646, 400);
  // Above the scale: kept at its top; below its minimum (62): not drawn.
  p.Weights("70.5", "65.0", {{"20240508", "80.0", "70.0"}, {"20240515", "50.0", "69.0"}});
  ASSERT_EQ(p.Draw(), 0);
  const auto markers = p.Markers();
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(markers[0].first[1], p.chart->CanvasRect().top - 5);

  // A weight data file that cannot be opened leaves the last weights.
  std::filesystem::remove(p.tree.Root() / "temp/plan.txt.sim");
  EXPECT_EQ(p.chart->ReadWeightDataFile(p.data + ".sim"), 101);
  EXPECT_EQ(p.chart->WeightDates().size(), 2u);
  EXPECT_EQ(p.Draw(), 0);

  // Only the heading lines: no point, nothing drawn of the weights.
  p.Weights("70.5", "65.0", {});
  EXPECT_EQ(p.chart->ReadWeightDataFile(p.data + ".sim"), 102);
  ASSERT_EQ(p.Draw(), 0);
  EXPECT_TRUE(p.PlanSegments().empty());

  // Empty measured weights and an empty file.
  p.Weights("70.5", "65.0", {{"20240508", "", "70.0"}, {"20240515", "", "69.0"}});
  ASSERT_EQ(p.Draw(), 0);
  EXPECT_EQ(p.PlanSegments().size(), 3u);
  EXPECT_TRUE(p.Markers().empty());
  p.tree.Write("temp/plan.txt.sim", "");
  EXPECT_EQ(p.chart->ReadWeightDataFile(p.data + ".sim"), 102);
  EXPECT_EQ(p.Draw(), 0);
}

// Measured weights are marked in the under or the over colour, and the
// legend above the canvas shows both, the under colour first.
TEST(CSimulation, TheWeightLegendShowsBothMarkerColours) {
  PlanChart p("SOLEN_SIMULATION", 640, 400);
  p.Weights("70.5", "65.0", {{"20240501", "70.0", "70.5"}, {"20240508", "70.9", "70.0"}});
  ASSERT_EQ(p.Draw(), 0);
  std::vector<std::pair<int, COLORREF>> legend;  // left edge and fill, above the canvas
  for (const Record& r : p.rec->Find("Rectangle"))
    if ((r.brush == kOver || r.brush == kUnder) && r.args[3] <= p.chart->CanvasRect().top)
      legend.push_back({r.args[0], r.brush});
  ASSERT_EQ(legend.size(), 2u);
  std::sort(legend.begin(), legend.end());
  EXPECT_EQ(legend[0].second, kUnder);
  EXPECT_EQ(legend[1].second, kOver);
  const auto markers = p.Markers();
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0].second, kUnder);
  EXPECT_EQ(markers[1].second, kOver);
}

// "NO DATA" stands on the plan chart only over a range with neither a
// measured day nor any of the plan line (the plan starts after 20240501).
TEST(CSimulation, NoDataOnlyWithoutMeasuredDaysAndWithoutThePlanLine) {
  const std::vector<int> noDay = {2, 2, 2, 2, 2};
  const std::vector<int> oneDay = {2, 2, 0, 2, 2};
  const std::vector<WeightPoint> line = {{"20240508", "", "70.0"}, {"20240515", "", "69.0"}};
  const std::vector<WeightPoint> beforeThePlan = {{"20240424", "", "70.5"}, {"20240501", "", "70.5"}};
  const std::vector<WeightPoint> onePointInThePlan = {{"20240501", "", "70.5"}, {"20240508", "", "70.0"}};
  const std::vector<WeightPoint> noPlanWeights = {{"20240508", "", ""}, {"20240515", "", ""}};
  struct Case {
    const char* name;
    const std::vector<int>& statuses;
    const std::vector<WeightPoint>& points;
    bool message;
  };
  const Case cases[] = {
      {"plan line, no measured day", noDay, line, false},
      {"range before the plan", noDay, beforeThePlan, true},
      {"one point inside the plan: no line yet", noDay, onePointInThePlan, true},
      {"no plan weights", noDay, noPlanWeights, true},
      {"a measured day before the plan", oneDay, beforeThePlan, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlanChart p("SOLEN_SIMULATION", 646, 400);
    p.Weeks(c.statuses);
    p.Weights("70.5", "65.0", c.points);
    ASSERT_EQ(p.Draw(), 0);
    EXPECT_EQ(p.PlanSegments().empty(), &c.points != &line);
    EXPECT_EQ(!p.rec->FindText("NO DATA").empty(), c.message);
    EXPECT_TRUE(p.rec->FindText("EXCLUDED").empty());
  }
}
