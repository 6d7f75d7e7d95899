// Every distance and weight says its unit: the shipped looks of both
// languages, a chart interface file of kilometres and kilograms or of miles
// and pounds, and the labels the distance chart, its average legend, the
// evaluation table and the printed page (its chart and its header) get.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CSolenDataView.h"
#include "CSolenDistanceGraph.h"
#include "CSolenReportHeader.h"
#include "DirectChart.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

using namespace gdi;

namespace {

struct Tree {
  vt::test::TempTree tree;
  // `look` is the user's conf/graph.cnf; `shipped` the program folder's copy.
  Tree(const std::string& look, const std::string& shipped) {
    tree.Write("conf/graph.cnf", look);
    tree.Write("app/defaults/graph.cnf", shipped);
    tree.Write("conf/config.cnf", "[SYSTEM]\r\nDATEGRAPH_MDA=%m/%d\r\nDATEGRAPH_YMD=%Y/%m/%d\r\n");
  }
  std::string Write(const std::string& name, const std::string& text) {
    tree.Write("temp/" + name, text);
    return (tree.Root() / "temp" / name).string();
  }
};

std::string ShippedLook(const char* name) { return vt::test::ReadFile(vt::test::SourceDir() / "data/conf" / name); }

// A week of a file as the program writes it: line 2 names the unit (field 9),
// the day lines hold distance (field 13) and weight (field 14) in it.
std::string ChartFile(int type, bool imperial) {
  std::string line2 = "20240513,20240515,4,7,15000,500,100,2000,10000," + std::string(imperial ? "1" : "");
  for (int field = 10; field < 31; ++field) line2 += ",";
  std::string text = std::to_string(type) + "\r\n" + line2 + ",23\r\n3,9000,280,1950,1200.0,0.0\r\n";
  const char* distances[] = {imperial ? "4.3" : "7.0", imperial ? "7.8" : "12.5", imperial ? "3.9" : "6.3"};
  const char* weight = imperial ? "136" : "61.5";
  const char* steps[] = {"10000", "17843", "9000"};
  for (int d = 0; d < 3; ++d) {
    const std::string ymd = "2024051" + std::to_string(3 + d);
    std::string line = "0," + ymd + "," + ymd + ",8000,1," + steps[d] + ",30,1,900,300,0,280,1950," + distances[d] +
                       "," + weight + ",900,600,450,300,200,100,50,20,10,4,9";
    for (int field = 26; field < 785; ++field) line += ",";
    text += line + ",3.5\r\n";
  }
  return text;
}

std::vector<std::string> DrawnTexts(const gdi::Recorder& rec) {
  std::vector<std::string> texts;
  for (const gdi::Record& r : rec.Records())
    if (!r.text.empty() && !(r.op == "DrawText" && (r.format & DT_CALCRECT))) texts.push_back(r.text);
  return texts;
}

bool Drawn(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

struct Expected {
  const char* look;
  bool imperial;
  const char* axis;        // distance chart's vertical axis, and its average's unit
  const char* legend;      // the average legend
  const char* distance;    // evaluation table's distance row
  const char* weight;      // evaluation table's weight row
  const char* height;      // printed header's height
  const char* bodyWeight;  // printed header's weight
};

const Expected kCases[] = {
    {"graph.cnf", false, "km", "  平均: 8.6 km", " 距離(km)", " 体重", " 170 cm ", " 61.5 kg "},
    {"graph.cnf", true, "マイル", "  平均: 5.3 マイル", " 距離(マイル)", " 体重(ポンド)", " 5' 7\" ", " 136 lbs. "},
    {"graph_en.cnf", false, "km", "  Average: 8.6 km", " Distance", " Weight", " 170 cm ", " 61.5 kg "},
    {"graph_en.cnf", true, "miles", "  Average: 5.3 miles", " Distance (miles)", " Weight (lbs.)", " 5' 7\" ",
     " 136 lbs. "},
};

// Draws the chart of `type` as the window and the printed page build it,
// straight into a recording context; the texts it drew.
std::vector<std::string> DrawnChart(int type, const std::string& file) {
  auto rec = std::make_shared<gdi::Recorder>();
  HDC dc = gdi::CreateRecordingDC(960, 640, rec);
  auto chart = MakeDirectChart(type, nullptr, dc, nullptr, nullptr, nullptr);
  EXPECT_EQ(chart->Draw(CRect(0, 0, 960, 640), file), 0);
  chart.reset();
  gdi::DeleteDC(dc);
  return DrawnTexts(*rec);
}

}  // namespace

TEST(UnitLabels, EveryDistanceAndWeightSaysItsUnitInBothLanguages) {
  for (const Expected& c : kCases) {
    SCOPED_TRACE(std::string(c.look) + (c.imperial ? " imperial" : " metric"));
    Tree t(ShippedLook(c.look), ShippedLook(c.look));
    const std::string distanceFile = t.Write("600.txt", ChartFile(600, c.imperial));
    const std::string tableFile = t.Write("100.txt", ChartFile(100, c.imperial));

    CSolenDistanceGraph distance(nullptr, nullptr, "SOLEN_DISTANCE", nullptr, nullptr, nullptr);
    ASSERT_EQ(distance.ReadDataFile(distanceFile), 0);
    EXPECT_EQ(distance.AxisLabel(), c.axis);
    EXPECT_EQ(distance.AverageLegend(), c.legend);

    CSolenDataView table(nullptr, nullptr, "SOLEN_DATAVIEW", nullptr, nullptr, nullptr);
    ASSERT_EQ(table.ReadDataFile(tableFile), 0);
    EXPECT_EQ(table.DistanceLabel(), c.distance);
    EXPECT_EQ(table.WeightLabel(), c.weight);

    // The printed page's charts are these charts drawn on its page.
    const auto chartTexts = DrawnChart(600, distanceFile);
    EXPECT_TRUE(Drawn(chartTexts, c.axis));
    const auto tableTexts = DrawnChart(100, tableFile);
    EXPECT_TRUE(Drawn(tableTexts, c.distance));
    EXPECT_TRUE(Drawn(tableTexts, c.weight));
    EXPECT_TRUE(Drawn(tableTexts, c.imperial ? " 7.8 " : " 12.5 "));  // 17,843 steps

    // Its header's height and weight, from the profile line the program writes.
    CSolenReportHeader header("GRAPH_HEADER");
    ASSERT_EQ(header.GetData(t.Write("HED1.tmp", std::string("Ann,,Lee,,Walkers\r\n\r\n45,Female,") +
                                                     (c.imperial ? "5' 7\",136 lbs." : "170 cm,61.5 kg") +
                                                     "\r\n20240513,20240515,3, 1\r\n")),
              0);
    EXPECT_EQ(header.SlotText(CReportHeader::kHeight), c.height);
    EXPECT_EQ(header.SlotText(CReportHeader::kWeight), c.bodyWeight);
  }
}

// A user's conf/graph.cnf from before the mile and pound labels: those keys
// come from the shipped copy, as every missing key does.
TEST(UnitLabels, MileAndPoundLabelsMissingFromTheUsersLookComeFromTheShippedCopy) {
  for (const Expected& c : kCases) {
    if (!c.imperial) continue;
    SCOPED_TRACE(c.look);
    std::string old = ShippedLook(c.look);
    for (const char* key : {"VAXSLABEL_MILE=", "DISTANCE_LABEL_MILE=", "WEIGHT_LABEL_POUND="}) {
      const auto at = old.find(key);
      ASSERT_NE(at, std::string::npos) << key;
      old.erase(at, old.find('\n', at) + 1 - at);
    }
    Tree t(old, ShippedLook(c.look));
    CSolenDistanceGraph distance(nullptr, nullptr, "SOLEN_DISTANCE", nullptr, nullptr, nullptr);
    ASSERT_EQ(distance.ReadDataFile(t.Write("600.txt", ChartFile(600, true))), 0);
    EXPECT_EQ(distance.AxisLabel(), c.axis);
    CSolenDataView table(nullptr, nullptr, "SOLEN_DATAVIEW", nullptr, nullptr, nullptr);
    ASSERT_EQ(table.ReadDataFile(t.Write("100.txt", ChartFile(100, true))), 0);
    EXPECT_EQ(table.DistanceLabel(), c.distance);
    EXPECT_EQ(table.WeightLabel(), c.weight);
  }
}
