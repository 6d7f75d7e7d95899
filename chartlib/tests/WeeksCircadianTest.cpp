// The multi-week variant of the 24-hour activity chart: a file of several
// weeks, one week of it read into the rows and drawn Monday to Sunday.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <vector>

#include "CWeeklyCircadian.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

using namespace gdi;

namespace {

constexpr int kWidth = 700, kHeight = 703;  // rows of 100 or 101 pixels
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A day line of the multi-week layout: date 0, status 1, steps 2, activity
// and total energy 3 and 4, level values 5-13 (activity epochs in 8),
// events 14-23, two-minute values 24-743, flag 744, exercise 785.
std::string DayLine(const std::string& date, int status, int steps, double intensity) {
  std::vector<std::string> f(786);
  f[0] = date;
  f[1] = std::to_string(status);
  if (status == 0) {
    f[2] = std::to_string(steps);
    f[3] = std::to_string(steps / 25);          // kcal of activity
    f[4] = std::to_string(1500 + steps / 25);   // kcal of the whole day
    f[5] = "-15";                               // a negative level value reads "0"
    f[6] = "30";
    f[8] = std::to_string(steps / 8);           // activity epochs
    f[14] = "0715";
    for (int i = 0; i < 720; ++i) f[24 + i] = i >= 210 && i < 600 ? std::to_string(intensity) : "0";
    f[24 + 300] = "12";  // outside 0 to 9: reads 0
    f[785] = "2.5";
  }
  std::string line;
  for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
  return line + "\n";
}

// Wednesday 15 May to Wednesday 29 May 2024: a first week from Wednesday,
// a whole week, and three days of a third, each week closed by its line;
// the second week's Tuesday had no data.
std::string WeeksFile() {
  std::string file = "5\n20240515,20240529,,3.2,6.8\n";
  const char* const dates[] = {"20240515", "20240516", "20240517", "20240518", "20240519", nullptr,
                               "20240520", "20240521", "20240522", "20240523", "20240524", "20240525",
                               "20240526", nullptr,    "20240527", "20240528", "20240529"};
  int n = 0;
  for (const char* date : dates) {
    if (!date) {
      file += "week\n";
      continue;
    }
    file += DayLine(date, std::string(date) == "20240521" ? 2 : 0, 6000 + 400 * n++, 3.5);
  }
  return file;
}

struct Weeks {
  vt::test::TempTree tree;
  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
  HDC target = CreateRecordingDC(kWidth, kHeight, rec);
  HDC shared = CreateRecordingDC(kWidth, kHeight, rec);
  std::unique_ptr<CWeeklyCircadian> chart;
  std::string path;

  explicit Weeks(const std::string& file = WeeksFile()) {
    tree.Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "chartlib/tests/data/graph.cnf"));
    tree.Write("temp/weeks.txt", file);
    path = (tree.Root() / "temp/weeks.txt").string();
    chart = std::make_unique<CWeeklyCircadian>(nullptr, target, "CIRCADIAN", shared, nullptr, shared);
    chart->Initialize(nullptr, target, shared, nullptr, shared);
  }
  ~Weeks() {
    chart.reset();
    DeleteDC(target);
    DeleteDC(shared);
  }
  std::vector<std::string> RowDates() {
    std::vector<std::string> dates;
    for (int k = 1; k <= CWeeklyCircadian::kRows; ++k)
      dates.push_back(chart->DayChart(k).Day().present ? chart->DayChart(k).Day().date : "");
    return dates;
  }
};

}  // namespace

TEST(WeeksCircadian, EachWeekReadsIntoTheRowsOfItsWeekdays) {
  Weeks w;
  struct Case {
    int week;
    long result;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {0, 7, {"", "", "20240515", "20240516", "20240517", "20240518", "20240519"}},
      {1, 7, {"20240520", "20240521", "20240522", "20240523", "20240524", "20240525", "20240526"}},
      {2, 3, {"20240527", "20240528", "20240529", "", "", "", ""}},
      {3, -1, {"", "", "", "", "", "", ""}},   // no such week
      {-1, -1, {"", "", "", "", "", "", ""}},  // nor a negative one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.week);
    EXPECT_EQ(w.chart->ReadWeekDataFile(w.path, c.week), c.result);
    EXPECT_EQ(w.RowDates(), c.rows);
  }
  EXPECT_EQ(w.chart->FirstRowWeekday(), 3);
  EXPECT_EQ(w.chart->FirstDate(), "20240515");
  EXPECT_EQ(w.chart->LastDate(), "20240529");
  EXPECT_EQ(w.chart->Thresholds().lower, 3.2);
  EXPECT_EQ(w.chart->Thresholds().upper, 6.8);
}

TEST(WeeksCircadian, DayLineFieldsOfTheMultiWeekLayout) {
  Weeks w;
  ASSERT_EQ(w.chart->ReadWeekDataFile(w.path, 1), 7);
  const CircadianDay& monday = w.chart->DayChart(1).Day();
  EXPECT_EQ(monday.status, 0);
  EXPECT_EQ(monday.steps, 8000);
  EXPECT_EQ(monday.activityEnergy, 320);
  EXPECT_EQ(monday.totalEnergy, 1820);
  EXPECT_DOUBLE_EQ(monday.activityMinutes, 1000 / 15.0);
  ASSERT_EQ(monday.levelMinutes.size(), 9u);
  EXPECT_EQ(monday.levelMinutes[0], "0") << "a negative level value";
  EXPECT_EQ(monday.levelMinutes[1], "30") << "kept as its text";
  EXPECT_EQ(monday.levelMinutes[3], "1000") << "the activity epochs field is level 4 as well";
  EXPECT_EQ(monday.events[0], "0715");
  EXPECT_EQ(monday.values[210], 3.5);
  EXPECT_EQ(monday.values[300], 0) << "12 is no intensity";
  EXPECT_EQ(monday.values[0], 0);
  EXPECT_FLOAT_EQ(monday.exercise, 2.5f);
  EXPECT_EQ(w.chart->DayChart(2).Day().status, 2);
}

TEST(WeeksCircadian, ThresholdsDefaultAndWeeksWithoutDataOrFile) {
  Weeks noThresholds("5\n20240520,20240520,,0,\n" + DayLine("20240520", 0, 7000, 4.5));
  EXPECT_EQ(noThresholds.chart->ReadWeekDataFile(noThresholds.path, 0), 1);
  EXPECT_EQ(noThresholds.chart->Thresholds().lower, 4.0);
  EXPECT_EQ(noThresholds.chart->Thresholds().upper, 6.0);

  Weeks noData("5\n20240520,20240521,,,\n" + DayLine("20240520", 2, 0, 0) + DayLine("20240521", 3, 0, 0));
  EXPECT_EQ(noData.chart->ReadWeekDataFile(noData.path, 0), -1) << "every day of the week without data";
  noData.rec->Clear();
  EXPECT_EQ(noData.chart->DrawWeek(CRect(0, 0, kWidth, kHeight), noData.path, 0), -1);
  EXPECT_TRUE(noData.rec->Find("BitBlt").empty() && noData.rec->Find("Rectangle").empty()) << "nothing drawn";

  Weeks missing;
  const std::string none = (missing.tree.Root() / "temp/none.txt").string();
  EXPECT_EQ(missing.chart->ReadWeekDataFile(none, 0), 210);
  EXPECT_NE(missing.tree.Read("log/graph.log").find("CODE = [210]"), std::string::npos);
  missing.rec->Clear();
  EXPECT_EQ(missing.chart->DrawWeek(CRect(0, 0, kWidth, kHeight), none, 0), 210);
  EXPECT_EQ(missing.rec->Find("Rectangle").size(), 7u) << "every row painted white";
}

TEST(WeeksCircadian, DrawWeekDrawsTheFilledRowsAndPaintsTheOthersWhite) {
  struct Case {
    int week;
    std::vector<int> drawn;  // rows drawn by their day charts; the others white
  };
  const Case cases[] = {{0, {3, 4, 5, 6, 7}}, {1, {1, 2, 3, 4, 5, 6, 7}}, {2, {1, 2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.week);
    Weeks w;
    ASSERT_EQ(w.chart->DrawWeek(CRect(0, 0, kWidth, kHeight), w.path, c.week), 0);
    // Seven rows of equal height from the top, the last ending at the bottom.
    std::vector<std::pair<int, int>> white;
    std::set<std::pair<int, int>> drawn;  // each row is copied on twice
    for (const Record& r : w.rec->Find("Rectangle"))
      if (r.brush == kWhite && r.pen == kWhite && r.args[0] == 0 && r.args[2] == kWidth)
        white.push_back({r.args[1], r.args[3]});
    for (const Record& r : w.rec->Find("BitBlt"))
      if (r.args[2] == kWidth) drawn.insert({r.args[1], r.args[1] + r.args[3]});
    std::vector<std::pair<int, int>> wantWhite;
    std::set<std::pair<int, int>> wantDrawn;
    for (int k = 1; k <= 7; ++k) {
      const std::pair<int, int> row{(k - 1) * kHeight / 7, k == 7 ? kHeight : k * kHeight / 7};
      const bool isDrawn = std::find(c.drawn.begin(), c.drawn.end(), k) != c.drawn.end();
      if (isDrawn) wantDrawn.insert(row);
      else wantWhite.push_back(row);
    }
    EXPECT_EQ(white, wantWhite);
    EXPECT_EQ(drawn, wantDrawn);
  }
}
