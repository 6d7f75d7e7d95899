// The data view chart on its own class, drawn on the recording back end
// (fixed text metrics) and on the rules it is built from.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>

#include "CSolenDataView.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

using namespace gdi;

namespace {

constexpr COLORREF kSelectedTarget = RGB(255, 243, 214);
constexpr COLORREF kReachedLightGreen = RGB(229, 244, 201);

// A look with ASCII sample texts, so the fixed metrics give the panel's
// width: "ABCDEFGHIJ" is 10 characters of 8 pixels in the 12-point font.
std::string Look(int lang) {
  return "[COMMON]\r\nLANG=" + std::to_string(lang) +
         "\r\nBASECOLOR_RGB=255,255,255\r\nCANVASCOLOR_RGB=248,250,252\r\nPENCOLOR_RGB=128,128,128\r\n"
         "[SOLEN_DATAVIEW]\r\nLEFTSPACE=ABCDEFGHIJ\r\nLEFTSPACE2=ABCDE\r\nMIN=m\r\n"
         "EXERCISE_LABEL_DAILY=day\r\nEXERCISE_LABEL_WEEKLY=week\r\nEXERCISE_LABEL_MONTHLY=month\r\n"
         "TARGETLAVELCOLOR_RGB=236,239,243\r\nSELECTEDTARGETCOLOR_RGB=255,243,214\r\n"
         "LIGHTCOLOR_RGB=170,215,240\r\nMODERATECOLOR_RGB=110,160,220\r\nVIGOROUSCOLOR_RGB=240,140,40\r\n";
}

// A day line with every field the data view reads.
std::string DayLine(const std::string& status, const std::string& ymd, const std::string& steps,
                    const std::string& epochs, const std::string& levels = "0,0,0,0,0,0,0,0,0",
                    const std::string& range = "4,9", const std::string& exercise = "3.5") {
  std::string line = status + "," + ymd + "," + ymd + ",8000,1," + steps + ",30,1," + epochs + ",300,0,250,1900,5.5,61.5," +
                     levels + "," + range;
  for (int field = 26; field < 785; ++field) line += ",";
  return line + "," + exercise + "\r\n";
}

std::string NoDataLine(const std::string& status, const std::string& ymd) {
  return status + "," + ymd + "," + ymd + ",,,,,,,,,,,,,,,,,,,,,,,,\r\n";
}

struct DataView {
  vt::test::TempTree tree;
  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
  int width, height;
  HDC target;
  std::unique_ptr<CSolenDataView> chart;

  DataView(int lang, int w = 787, int h = 600, const std::string& look = "") : width(w), height(h) {
    tree.Write("conf/graph.cnf", look.empty() ? Look(lang) : look);
    tree.Write("conf/config.cnf", "[SYSTEM]\r\nDATEGRAPH_MDA=%m/%d\r\n");
    target = CreateRecordingDC(width, height, rec);
    chart = std::make_unique<CSolenDataView>(nullptr, target, "SOLEN_DATAVIEW", nullptr, nullptr, nullptr);
    chart->SetDirectOutput(1);
  }
  ~DataView() {
    chart.reset();
    DeleteDC(target);
  }
  std::string File(const std::string& type, const std::string& lines, const std::string& moderate = "4,6") {
    tree.Write("temp/view.txt", type + "\r\n20240513,20240519," + moderate + "\r\n1,8000,250,1900,1100.0,5.5\r\n" + lines);
    return (tree.Root() / "temp/view.txt").string();
  }
  long Draw(const std::string& file) { return chart->Draw(CRect(0, 0, width, height), file); }
  std::string Log() const { return tree.Read("log/graph.log"); }
  std::vector<Record> Fills(COLORREF colour) const {
    std::vector<Record> out;
    for (const Record& r : rec->Find("Rectangle"))
      if (r.brush == colour) out.push_back(r);
    return out;
  }
  int Count(const std::string& text) const {
    int n = 0;
    for (const Record& r : rec->Find("DrawText"))
      if (r.text == text && !(r.format & DT_CALCRECT)) ++n;
    return n;
  }
};

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

struct WideDesktop {
  WideDesktop() {
    const gdi::RECT wide{0, 0, 1280, 1024};
    SetWorkAreaOverride(&wide);
  }
  ~WideDesktop() { SetWorkAreaOverride(nullptr); }
};

}  // namespace

TEST(DataViewRules, FiveColumnsOfA700PixelAreaWithTheirEffortPartsCentred) {
  const CRect area(80, 10, 780, 500);
  for (int k = 0; k < 5; ++k) {
    const CRect column = DataViewColumnRect(area, k, 5, 400, 450);
    EXPECT_EQ(column.Width(), 140) << k;
    EXPECT_EQ(column.left, 80 + 140 * k);
    const CRect part = EffortPart(column, area.Width());
    EXPECT_EQ(part, CRect(column.left + 20, 400, column.left + 120, 450)) << k;
    EXPECT_EQ(LargestCentredSquare(part), CRect(column.left + 45, 400, column.left + 95, 450));
  }
  // A column no wider than a seventh keeps its whole width.
  const CRect narrow = DataViewColumnRect(area, 3, 10, 0, 20);
  EXPECT_EQ(EffortPart(narrow, area.Width()), narrow);
}

TEST(DataViewRules, EffortLevels) {
  struct Case {
    bool english;
    std::string steps, stepChosen, energy, energyChosen, time;
    int level;
  };
  const Case cases[] = {
      {true, "8000", "0", "", "0", "29.9", 1},  // steps reach 8000 of 8000, the activity time misses 30
      {true, "8000", "0", "", "0", "30.0", 2},
      {true, "", "0", "", "0", "", 0},          // empty values reach nothing
      {false, "8000", "1", "0", "0", "", 2},    // chosen step target reached
      {false, "6400", "1", "0", "0", "", 1},    // 0.8 of it
      {false, "6399", "1", "0", "0", "", 0},
      {false, "9000", "0", "0", "0", "", 0},    // a target not chosen counts nothing
      {false, "0", "0", "240", "1", "", 1},     // 0.8 of the activity energy target 300
      {false, "0", "0", "300", "1", "", 2},
  };
  for (const Case& c : cases) {
    DataViewColumn col;
    col.stepTarget = "8000";
    col.steps = c.steps;
    col.stepChosen = c.stepChosen;
    col.energyTarget = "300";
    col.energy = c.energy;
    col.energyChosen = c.energyChosen;
    col.timeTarget = "30";
    col.time = c.time;
    EXPECT_EQ(EffortLevel(c.english, col), c.level) << c.english << " " << c.steps << " " << c.energy << " " << c.time;
  }
}

TEST(DataViewRules, MinutesByIntensityFittedToTheActivityTime) {
  const std::string levels[9] = {"15", "30", "45", "0", "0", "0", "0", "0", "0"};
  const IntensityMinutes split = SplitMinutes(levels, 4, 6);
  EXPECT_DOUBLE_EQ(split.light, 6.0);
  EXPECT_DOUBLE_EQ(split.moderate, 0.0);
  EXPECT_DOUBLE_EQ(split.vigorous, 0.0);
  EXPECT_DOUBLE_EQ(FitToActivityTime(split, 1, 3, 7.0).light, 7.0);
  EXPECT_DOUBLE_EQ(FitToActivityTime(split, 4, 7, 7.0).light, 6.0);  // a range without a rule changes nothing
}

// Five columns of a 700-pixel area: the Japanese layout fills each effort
// part (100 pixels, centred) and draws its picture into the part's square.
TEST(CSolenDataView, JapaneseColumnsAndEffortParts) {
  WideDesktop desktop;
  DataView v(0);
  std::string lines;
  for (int d = 0; d < 5; ++d) lines += DayLine("0", "2024051" + std::to_string(3 + d), std::to_string(5000 + 1000 * d), "450");
  ASSERT_EQ(v.Draw(v.File("100", lines)), 0);
  const DataViewLayout& l = v.chart->Layout();
  ASSERT_EQ(l.area.left, 80);
  ASSERT_EQ(l.area.Width(), 700);
  std::vector<int> parts;
  for (const Record& r : v.Fills(kSelectedTarget))
    if (r.args[1] == l.effortTop && r.args[3] == l.effortBottom) {
      EXPECT_EQ(r.args[2] - r.args[0], 100);
      parts.push_back(r.args[0]);
    }
  EXPECT_EQ(parts, (std::vector<int>{100, 240, 380, 520, 660}));
  // One picture per column, levels 0 (5000 and 6000 steps), 1 (7000), 2.
  const std::string log = v.Log();
  EXPECT_EQ(Occurrences(log, "->BMP["), 5);
  for (int level = 0; level <= 2; ++level)
    EXPECT_TRUE(std::filesystem::exists(v.chart->EffortPicturePath(level))) << v.chart->EffortPicturePath(level);
  EXPECT_EQ(v.chart->ExerciseLabel(), " day");
}

TEST(CSolenDataView, ColumnWithoutDataShowsUnderscoresAndNoEffortMark) {
  WideDesktop desktop;
  for (int lang : {0, 1}) {
    DataView v(lang);
    ASSERT_EQ(v.Draw(v.File("101", DayLine("0", "20240513", "9000", "600") + NoDataLine("3", "20240520"))), 0);
    // Step target and steps, energy target and energy, time target (no
    // height in the Japanese layout), time and range, total, distance,
    // weight, and the exercise in the Japanese layout.
    EXPECT_EQ(v.Count("_"), 10) << lang;
    const std::string log = v.Log();
    EXPECT_EQ(Occurrences(log, "->BMP["), lang == 0 ? 1 : 0);  // only the column with data
    if (lang == 1) {
      EXPECT_EQ(v.Count("excellent"), 1);
    }
    EXPECT_EQ(v.chart->ExerciseLabel(), " week");
  }
}

TEST(CSolenDataView, EnglishStepsReachingTheirTargetCountOneEffortPoint) {
  WideDesktop desktop;
  DataView v(1);
  // 8000 of 8000 steps; 435 epochs are 29.0 minutes, below the 30 minutes.
  ASSERT_EQ(v.Draw(v.File("100", DayLine("0", "20240513", "8000", "435"))), 0);
  const DataViewLayout& l = v.chart->Layout();
  bool stepsCell = false, effortCell = false;
  for (const Record& r : v.Fills(kReachedLightGreen)) {
    if (r.args[1] == l.step.targetBottom && r.args[3] == l.step.bottom) stepsCell = true;
    if (r.args[1] == l.effortTop && r.args[3] == l.effortBottom) effortCell = true;
    EXPECT_FALSE(r.args[1] == l.time.targetBottom) << "the activity time is below its target";
  }
  EXPECT_TRUE(stepsCell);
  EXPECT_TRUE(effortCell);
  EXPECT_EQ(v.Count("good"), 1);
  EXPECT_EQ(v.Count("excellent"), 0);
  EXPECT_EQ(v.Count(" 3 - 8 "), 1);  // levels 4 to 9 as METs
}

// The circle graph's minutes from a small golden file: the parts split by
// the moderate range 4-6, then fitted to the activity time by its range.
TEST(CSolenDataView, CircleGraphMinutesByIntensityRange) {
  WideDesktop desktop;
  DataView v(0);
  const std::string golden =
      (vt::test::SourceDir() / "chartfront/tests/data/golden/dataview_circle.txt").string();
  ASSERT_EQ(v.Draw(golden), 0);
  const std::string log = v.Log();
  std::vector<std::string> calc;
  const std::regex line("DrawCircleGraph\\(calc\\) (L=\\[[^\\]]*\\] M=\\[[^\\]]*\\] V=\\[[^\\]]*\\])");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
    calc.push_back((*it)[1]);
  EXPECT_EQ(calc, (std::vector<std::string>{
                      "L=[6.0] M=[0.0] V=[0.0]",  // range 4-7: no rule, the split as it is
                      "L=[7.0] M=[0.0] V=[0.0]",  // range 1-3: light becomes the 7.0 minutes
                      "L=[2.0] M=[5.0] V=[3.0]",  // range 1-9: moderate wins the tie with vigorous
                      "L=[2.0] M=[3.0] V=[6.0]",  // range 4-9: vigorous is the larger
                      "L=[1.0] M=[2.0] V=[3.0]",  // range 6-9 of an empty activity time: unchanged
                  }));
  EXPECT_NE(log.find("DrawCircleGraph(org) L=[2.0] M=[3.0] V=[3.0] total=[8.0] border[1 / 9]"), std::string::npos);
}

TEST(CSolenDataView, FontsFollowTheWorkArea) {
  struct Case {
    int workWidth, lang, small, large, weight, circle;
  };
  for (const Case& c : {Case{800, 0, 8, 10, 400, 8}, Case{800, 1, 8, 10, 400, 7}, Case{820, 0, 8, 10, 400, 8},
                        Case{821, 0, 10, 12, 600, 10}, Case{1280, 1, 10, 12, 600, 8}}) {
    const gdi::RECT area{0, 0, c.workWidth, 600};
    SetWorkAreaOverride(&area);
    DataView v(c.lang);
    EXPECT_EQ(v.chart->SmallPoints(), c.small) << c.workWidth;
    EXPECT_EQ(v.chart->LargePoints(), c.large) << c.workWidth;
    EXPECT_EQ(v.chart->FontWeight(), c.weight) << c.workWidth;
    EXPECT_EQ(v.chart->CirclePoints(), c.circle) << c.workWidth << " " << c.lang;
  }
  SetWorkAreaOverride(nullptr);
}

TEST(CSolenDataView, UnreadableOrEmptyFiles) {
  WideDesktop desktop;
  DataView v(0);
  EXPECT_EQ(v.chart->ReadDataFile("missing.txt"), 101);
  ASSERT_EQ(v.Draw(v.File("100", "")), 0);  // no lines: the no-records message alone
  EXPECT_EQ(v.chart->NoRecordsFlag(), 1);
  EXPECT_TRUE(v.Fills(kSelectedTarget).empty());
  ASSERT_EQ(v.chart->ReadDataFile(v.File("102", DayLine("0", "20240513", "9000", "600", "0,0,0,0,0,0,0,0,0", "4,9", ""))), 0);
  ASSERT_EQ(v.chart->Columns().size(), 1u);
  EXPECT_EQ(v.chart->Columns()[0].time, "40.0");
  EXPECT_EQ(v.chart->Columns()[0].distance, "5.5");
  EXPECT_EQ(v.chart->Columns()[0].rangeText, "4 - 9");
  EXPECT_EQ(v.chart->ExerciseLabel(), " month");
}
