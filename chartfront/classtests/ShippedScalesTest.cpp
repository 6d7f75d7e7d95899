// The shipped chart settings of both languages against realistic extreme
// days: every bar chart (each kind, each period) holds a very active day,
// a sedentary day, a day without data and a half day without cutting a bar
// at the top of its scale, and an ordinary week keeps the small scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CBarGraph.h"
#include "MarluneChartKinds.h"
#include "TempTree.h"
#include "ChartCodes.h"
#include "gdi/Recorder.h"

using namespace gdi;

namespace {

// One day, or the mean day of a week or period, as the chart interface file
// carries it. Very active: a long walking day (0.76 m a step, 8 h in the
// activity range, 27 Ex). Half day: the device worn until noon.
struct Day {
  const char* name;
  int steps;
  int activityMinutes;
  int activityKcal;
  int totalKcal;
  double km;
  double exercise;  // a day's; a week carries seven of them
};
constexpr Day kVeryActive{"very active", 32000, 480, 1800, 4100, 24.3, 27.0};
constexpr Day kSedentary{"sedentary", 1200, 25, 40, 1650, 0.8, 0.0};
constexpr Day kHalfDay{"half day", 4500, 60, 180, 900, 3.2, 1.0};
constexpr Day kOrdinary{"ordinary", 8200, 90, 260, 1910, 5.6, 2.4};

std::string DayLine(const Day* day, int chartType, int index) {
  const int days = chart::ChartPeriod(chartType) == chart::kWeekByDay ? 1 : 7;
  const std::string date = std::to_string(20240506 + index * (days == 1 ? 1 : 7));
  if (!day) return "2," + date + "," + date + "\r\n";  // no data
  const int epochs = day->activityMinutes * 15;          // 4-second epochs
  char line[256];
  std::snprintf(line, sizeof line, "0,%s,%s,8000,1,%d,30,1,%d,300,0,%d,%d,%.1f,68.0", date.c_str(), date.c_str(),
                day->steps, epochs, day->activityKcal, day->totalKcal, day->km);
  std::string text = line;
  for (int level = 0; level < 9; ++level) text += "," + std::to_string(epochs / (level + 2));
  text += ",4,7";
  for (int field = 26; field < 785; ++field) text += ",";
  char exercise[32];
  std::snprintf(exercise, sizeof exercise, ",%.1f\r\n", day->exercise * days);
  return text + exercise;
}

std::string InterfaceFile(int chartType, const std::vector<const Day*>& days) {
  std::string text = std::to_string(chartType) + "\r\n20240506,20240630,4,7,8000,300,30,2000,10000";
  for (int field = 9; field < 31; ++field) text += ",";
  text += ",23\r\n4,9000,300,1900,95.0,6.0\r\n";
  for (std::size_t i = 0; i < days.size(); ++i) text += DayLine(days[i], chartType, static_cast<int>(i));
  return text;
}

std::vector<int> BarChartTypes() {
  std::vector<int> types;
  for (int family : {chart::kSteps, chart::kActivityCal, chart::kActivityMinutes, chart::kTotalExpenditure,
                     chart::kDistance, chart::kWeightPlan, chart::kExercise})
    for (int period : {chart::kWeekByDay, chart::kMonthByWeek, chart::kSixMonthsBy28Days})
      types.push_back(family + period);
  return types;
}

struct Drawn {
  int scaleMax;
  int canvasTop;
  std::vector<double> sums;  // each day's stacked total
  std::vector<int> tops;     // each day's top bar
};

Drawn DrawThroughShippedChart(vt::test::TempTree& tree, int chartType, const std::vector<const Day*>& days) {
  tree.Write("temp/chart.txt", InterfaceFile(chartType, days));
  auto rec = std::make_shared<Recorder>();
  HDC target = CreateRecordingDC(640, 400, rec);
  Drawn out{};
  {
    std::unique_ptr<CGraph> made = ChartKindFor(chartType)->Make(nullptr, target, nullptr, nullptr, nullptr);
    auto* bars = dynamic_cast<CBarGraph*>(made.get());
    if (!bars) ADD_FAILURE() << chartType << " is no bar chart";
    if (bars) {
      bars->SetDirectOutput(1);
      EXPECT_EQ(bars->Draw(CRect(0, 0, 640, 400), (tree.Root() / "temp/chart.txt").string()), 0) << chartType;
      out.scaleMax = bars->ScaleMax();
      out.canvasTop = bars->CanvasRect().top;
      const std::size_t n = bars->Dates().size();
      const std::size_t series = n ? bars->BarRects().size() / n : 1;
      for (std::size_t d = 0; d < n; ++d) {
        double sum = 0;
        for (std::size_t s = 0; s < series; ++s) sum += std::strtod(bars->Values()[d * series + s].c_str(), nullptr);
        out.sums.push_back(sum);
        out.tops.push_back(bars->BarRects()[d * series + series - 1].top);
      }
    }
  }
  DeleteDC(target);
  return out;
}

class ShippedScales : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    tree.Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "data/conf" / GetParam()));
  }
  vt::test::TempTree tree;
};

}  // namespace

TEST_P(ShippedScales, ExtremeDaysFitEveryBarChart) {
  const std::vector<const Day*> days{&kVeryActive, &kSedentary, nullptr, &kHalfDay};
  for (int type : BarChartTypes()) {
    const Drawn drawn = DrawThroughShippedChart(tree, type, days);
    ASSERT_EQ(drawn.sums.size(), days.size()) << type;
    for (std::size_t d = 0; d < days.size(); ++d) {
      const char* name = days[d] ? days[d]->name : "no data";
      EXPECT_LE(drawn.sums[d], drawn.scaleMax) << type << ", " << name << ": cut at the scale's top";
      if (drawn.sums[d] > 0) {
        EXPECT_GT(drawn.tops[d], drawn.canvasTop) << type << ", " << name;
      }
    }
    // The very active day keeps room above its bar for its value.
    EXPECT_LE(drawn.sums[0], 0.95 * drawn.scaleMax) << type;
  }
}

TEST_P(ShippedScales, OrdinaryDaysKeepTheSmallScale) {
  const std::vector<const Day*> days{&kOrdinary, &kSedentary, nullptr, &kHalfDay};
  for (int type : BarChartTypes()) {
    const Drawn drawn = DrawThroughShippedChart(tree, type, days);
    ASSERT_FALSE(drawn.sums.empty()) << type;
    // The ordinary day's bar reaches at least a third of the scale.
    EXPECT_GE(drawn.sums[0], drawn.scaleMax / 3.0) << type << ": flattened on a scale of " << drawn.scaleMax;
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedScales, ::testing::Values("graph.cnf", "graph_en.cnf"),
                         [](const auto& info) { return std::string(info.index == 0 ? "Japanese" : "English"); });
