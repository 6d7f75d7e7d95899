// The 24-hour activity chart: the week reader's field conversions and row
// placement, and one day's drawing on the recording back end.
#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <set>

#include "CWeeklyCircadian.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

using namespace gdi;

namespace {

constexpr int kWidth = 700, kHeight = 703;  // rows of 100 or 101 pixels
constexpr COLORREF kPolygon = RGB(60, 60, 255);
constexpr COLORREF kVigorous = RGB(255, 80, 80);
constexpr COLORREF kLight = RGB(100, 220, 100);
constexpr COLORREF kEvent = RGB(255, 0, 255);

std::string Small(const std::string& name) {
  return (vt::test::SourceDir() / "chartlib/tests/data/circadian" / name).string();
}

// An installed tree with the test look, in the Japanese (LANG 0) or
// English (LANG 1) layout, and a week chart drawing on the recording back end.
struct Week {
  vt::test::TempTree tree;
  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
  HDC target = CreateRecordingDC(kWidth, kHeight, rec);
  HDC shared = CreateRecordingDC(kWidth, kHeight, rec);
  std::unique_ptr<CWeeklyCircadian> chart;

  explicit Week(int lang = 0) {
    std::string look = vt::test::ReadFile(vt::test::SourceDir() / "chartlib/tests/data/graph.cnf");
    if (lang != 0) look.replace(look.find("LANG=0"), 6, "LANG=" + std::to_string(lang));
    tree.Write("conf/graph.cnf", look);
    chart = std::make_unique<CWeeklyCircadian>(nullptr, target, "CIRCADIAN", shared, nullptr, shared);
    chart->Initialize(nullptr, target, shared, nullptr, shared);
  }
  ~Week() {
    chart.reset();
    DeleteDC(target);
    DeleteDC(shared);
  }
  // Tops and heights of the rows copied into the shared context.
  std::set<std::pair<int, int>> RowBlits() const {
    std::set<std::pair<int, int>> rows;
    for (const Record& r : rec->Find("BitBlt"))
      if (r.args[2] == kWidth) rows.insert({r.args[1], r.args[3]});
    return rows;
  }
};

std::vector<Record> Drawn(const Recorder& rec, const std::string& part) {
  std::vector<Record> out;
  for (const Record& r : rec.Records())
    if (r.op == "DrawText" && !(r.format & DT_CALCRECT) && r.text.find(part) != std::string::npos) out.push_back(r);
  return out;
}

std::vector<Record> Fills(const Recorder& rec, COLORREF brush) {
  std::vector<Record> out;
  for (const Record& r : rec.Find("FillRgn"))
    if (r.brush == brush) out.push_back(r);
  return out;
}

// Position of the last record like `wanted`.
std::size_t LastIndexOf(const Recorder& rec, const Record& wanted) {
  const auto& all = rec.Records();
  for (std::size_t i = all.size(); i-- > 0;)
    if (all[i].op == wanted.op && all[i].args == wanted.args && all[i].text == wanted.text) return i;
  return 0;
}

}  // namespace

TEST(CWeeklyCircadian, DayLineFieldsAndThresholdsByLanguage) {
  for (int lang : {0, 1}) {
    Week w(lang);
    ASSERT_EQ(w.chart->ReadDataFile(Small("fields.txt")), 0);
    EXPECT_EQ(w.chart->FirstDate(), "20240515");
    EXPECT_EQ(w.chart->LastDate(), "20240515");
    EXPECT_EQ(w.chart->FirstRowWeekday(), 3);  // a Wednesday
    const IntensityThresholds t = w.chart->Thresholds();
    EXPECT_DOUBLE_EQ(t.lower, lang == 0 ? 4.0 : 3.2);
    EXPECT_DOUBLE_EQ(t.upper, lang == 0 ? 6.0 : 6.8);

    CCircadianGraph& row = w.chart->DayChart(3);
    EXPECT_DOUBLE_EQ(row.Thresholds().lower, t.lower);
    EXPECT_EQ(row.Row(), 3);
    const CircadianDay& d = row.Day();
    ASSERT_TRUE(d.present);
    EXPECT_EQ(d.date, "20240515");
    EXPECT_EQ(d.status, 0);
    EXPECT_EQ(d.steps, 8234);
    EXPECT_EQ(d.activityEnergy, 312);
    EXPECT_EQ(d.totalEnergy, 2045);
    EXPECT_DOUBLE_EQ(d.activityMinutes, 100.0);  // 1500 epochs of 4 s
    // Epochs to minutes: 30 -> 2.000, negative -> 0, empty or text -> 0.000.
    const CStringArray levels{"2.000", "0", "3.000", "0.000", "0.000", "0.000", "40.000", "0.500", "1.000"};
    EXPECT_EQ(d.levelMinutes, levels);
    EXPECT_DOUBLE_EQ(d.values[0], 0.5);
    EXPECT_DOUBLE_EQ(d.values[1], 0);  // 10 is beyond the scale
    EXPECT_DOUBLE_EQ(d.values[2], 0);  // -1
    EXPECT_DOUBLE_EQ(d.values[3], 0);  // empty
    EXPECT_DOUBLE_EQ(d.values[4], 9);
    const CStringArray events{"1330", "0", "", "9999", "2460", "", "", "", "", ""};
    EXPECT_EQ(d.events, events);
    EXPECT_EQ(d.torokenFlag, 1);
    EXPECT_FLOAT_EQ(d.exercise, 2.5f);
    for (int other : {1, 2, 4, 5, 6, 7}) EXPECT_FALSE(w.chart->DayChart(other).Day().present) << other;
  }
}

TEST(CWeeklyCircadian, MondayStartFillsSevenRowsLastAtTheBottom) {
  Week w;
  ASSERT_EQ(w.chart->Draw(CRect(0, 0, kWidth, kHeight), Small("monday.txt")), 0);
  std::set<std::pair<int, int>> expected;
  for (int k = 1; k <= 7; ++k) {
    const int top = (k - 1) * kHeight / 7, bottom = k * kHeight / 7;
    expected.insert({top, bottom - top});
  }
  EXPECT_EQ(w.RowBlits(), expected);
  EXPECT_EQ(w.chart->DayChart(7).Day().date, "20240519");
  EXPECT_EQ(w.chart->DayChart(7).DrawRect().bottom - w.chart->DayChart(7).DrawRect().top, kHeight - 6 * kHeight / 7);
}

TEST(CWeeklyCircadian, WednesdayStartTakesTheTopRowAndLeavesTheLastTwoSevenths) {
  Week w;
  ASSERT_EQ(w.chart->Draw(CRect(0, 0, kWidth, kHeight), Small("wednesday.txt")), 0);
  std::set<std::pair<int, int>> expected;
  for (int k = 3; k <= 7; ++k) {
    const int top = (k - 3) * kHeight / 7, bottom = (k - 2) * kHeight / 7;
    expected.insert({top, bottom - top});
  }
  EXPECT_EQ(w.RowBlits(), expected);
  EXPECT_EQ(w.chart->DayChart(3).Day().date, "20240515");
  EXPECT_EQ(w.chart->DayChart(7).Day().date, "20240519");
  // The sixth line (the next Monday) is not read into row 1.
  EXPECT_FALSE(w.chart->DayChart(1).Day().present);
}

TEST(CWeeklyCircadian, OneRowFillsTheRectangleWithTheFirstDay) {
  Week w;
  w.chart->SetRowCount(1);
  ASSERT_EQ(w.chart->Draw(CRect(0, 0, kWidth, kHeight), Small("wednesday.txt")), 0);
  EXPECT_EQ(w.RowBlits(), (std::set<std::pair<int, int>>{{0, kHeight}}));
  EXPECT_EQ(w.chart->DayChart(3).DrawRect().Height(), kHeight);
  w.chart->SetRowCount(0);  // no rows: one
  ASSERT_EQ(w.chart->Draw(CRect(0, 0, kWidth, kHeight), Small("wednesday.txt")), 0);
  EXPECT_EQ(w.chart->RowCount(), 1);
}

TEST(CWeeklyCircadian, EveryReadEmptiesRowsTheNewFileDoesNotFill) {
  Week w;
  ASSERT_EQ(w.chart->ReadDataFile(Small("monday.txt")), 0);
  ASSERT_TRUE(w.chart->DayChart(1).Day().present);
  ASSERT_EQ(w.chart->ReadDataFile(Small("wednesday.txt")), 0);
  EXPECT_FALSE(w.chart->DayChart(1).Day().present);  // not last week's Monday
  EXPECT_FALSE(w.chart->DayChart(2).Day().present);
  EXPECT_EQ(w.chart->DayChart(3).Day().date, "20240515");

  // A file that cannot be opened: 210, and every row blank.
  w.rec->Clear();
  EXPECT_EQ(w.chart->ReadDataFile(Small("missing.txt")), 210);
  for (int k = 1; k <= 7; ++k) EXPECT_FALSE(w.chart->DayChart(k).Day().present) << k;
  ASSERT_EQ(w.chart->Draw(CRect(0, 0, kWidth, kHeight), Small("missing.txt")), 0);
  EXPECT_TRUE(Fills(*w.rec, kPolygon).empty());
  EXPECT_EQ(w.RowBlits().size(), 7u);  // blank rows in the base colour
}

TEST(CCircadianGraph, EventsMarkValidTimesOfDayOnly) {
  Week w;
  CircadianDay day;
  day.present = true;
  day.date = "20240515";
  day.levelMinutes.assign(9, "0");
  // Only 13:30 is a time to mark; the eleventh event is never drawn.
  day.events = {"1330", "0", "", "9999", "2460", "1275", "abc", "", "", "", "0600"};
  CCircadianGraph& row = w.chart->DayChart(3);
  row.Set(nullptr, w.target, CRect(), day, {4.0, 6.0}, 3);
  ASSERT_EQ(row.Draw(CRect(0, 0, kWidth, 200), ""), 0);
  const auto marks = Fills(*w.rec, kEvent);
  ASSERT_EQ(marks.size(), 1u);
  const CRect L = row.LeftGraph();
  // Corners (left, bottom), (right, bottom), (middle, top).
  EXPECT_NEAR(marks[0].args[4], L.left + L.Width() * 810 / 1440, 1);
  EXPECT_LT(marks[0].args[5], marks[0].args[1]);        // points upward
  EXPECT_LE(marks[0].args[1], 200);                     // inside the row
  EXPECT_GT(marks[0].args[5], L.bottom);                // under the graph
}

TEST(CCircadianGraph, StatusDecidesBetweenMessageAloneAndGraphsUnderIt) {
  struct Case {
    int status;
    const char* message;  // nullptr: none
    bool graphs;
  } cases[] = {{0, nullptr, true}, {1, "EXCLUDED", true}, {2, "NO DATA", true}, {3, "NO DATA", true},
               {4, "NO RECORDS", false}};
  for (const Case& c : cases) {
    Week w;
    CircadianDay day;
    day.present = true;
    day.status = c.status;
    day.date = "20240515";
    day.levelMinutes.assign(9, "1");
    day.values.fill(2);
    CCircadianGraph& row = w.chart->DayChart(3);
    row.Set(nullptr, w.target, CRect(), day, {4.0, 6.0}, 3);
    ASSERT_EQ(row.Draw(CRect(0, 0, kWidth, 300), ""), 0);
    const auto polygon = Fills(*w.rec, kPolygon);
    EXPECT_EQ(!polygon.empty(), c.graphs) << c.status;
    for (const char* m : {"EXCLUDED", "NO DATA", "NO RECORDS"}) {
      const auto drawn = Drawn(*w.rec, m);
      const bool wanted = c.message && std::string(c.message) == m;
      EXPECT_EQ(!drawn.empty(), wanted) << c.status << " " << m;
      // The message lies over the graphs, drawn after them.
      if (wanted && c.graphs) {
        EXPECT_GT(LastIndexOf(*w.rec, drawn.back()), LastIndexOf(*w.rec, polygon.back())) << c.status;
      }
    }
  }
}

TEST(CCircadianGraph, LayoutAndMessageByLanguage) {
  for (int lang : {0, 1}) {
    Week w(lang);
    ASSERT_EQ(w.chart->ReadDataFile(Small("fields.txt")), 0);
    CCircadianGraph& row = w.chart->DayChart(3);
    const CRect rect(0, 0, kWidth, 300);
    ASSERT_EQ(row.Draw(rect, ""), 0);
    const CRect L = row.LeftGraph();
    EXPECT_EQ(L.right, lang == 0 ? kWidth * 5 / 6 : kWidth - kWidth / 50) << lang;
    EXPECT_EQ(Drawn(*w.rec, "Intensity").empty(), lang == 1) << lang;  // the level-minutes graph
    // Lines across the left graph: nine level lines, or the two class limits.
    int across = 0;
    for (const Record& r : w.rec->Find("LineTo"))
      if (r.args[0] == L.left && r.args[2] == L.right && r.args[1] == r.args[3] && r.args[1] > L.top &&
          r.args[1] < L.bottom)
        ++across;
    EXPECT_EQ(across, lang == 0 ? 9 : 2) << lang;
    // The totals: activity minutes in English, exercise in Japanese; the
    // flagged day carries its extra line.
    const auto message = Drawn(*w.rec, "8234 steps");
    ASSERT_EQ(message.size(), 1u) << lang;
    if (lang == 0) EXPECT_EQ(message[0].text, "8234 steps 312 kcal  act 2045 kcal\nMETS DAY Ex 2.5 Ex");
    else EXPECT_EQ(message[0].text, "8234 steps 312 kcal\nact 2045 kcal 100.0 min\n METS DAY");
  }
}

TEST(CCircadianGraph, PolygonHeightsAndLevelBars) {
  Week w;
  ASSERT_EQ(w.chart->ReadDataFile(Small("fields.txt")), 0);
  CCircadianGraph& row = w.chart->DayChart(3);
  ASSERT_EQ(row.Draw(CRect(0, 0, kWidth, 300), ""), 0);
  const CRect L = row.LeftGraph();
  const auto polygon = Fills(*w.rec, kPolygon);
  ASSERT_EQ(polygon.size(), 1u);
  ASSERT_EQ(polygon[0].args.size(), 722u * 2);
  auto y = [&](int i) { return polygon[0].args[2 * (i + 1) + 1]; };
  EXPECT_EQ(y(0), L.bottom - static_cast<int>(L.Height() * 0.5 * 0.1));  // 0.5: half a level
  EXPECT_EQ(y(1), L.bottom);                                         // 0 on the bottom edge
  EXPECT_EQ(y(4), L.bottom - static_cast<int>(L.Height() * 9.0 * 0.1));  // 9: nine tenths
  // Level 7 holds 40 minutes: its bar reaches the right edge and its value
  // goes inside the bar; level 1 (2 minutes) is a short light bar.
  const CRect R = row.RightGraph();
  bool fullBar = false, shortBar = false;
  for (const Record& r : w.rec->Find("Rectangle")) {
    if (r.args[0] != R.left) continue;
    if (r.args[2] == R.right && r.brush == kVigorous) fullBar = true;
    if (r.args[2] == R.left + 2 * R.Width() / 40 && r.brush == kLight) shortBar = true;
  }
  EXPECT_TRUE(fullBar);
  EXPECT_TRUE(shortBar);
  const auto value = Drawn(*w.rec, "40.0");
  ASSERT_EQ(value.size(), 1u);
  EXPECT_EQ(value[0].args[2], R.right);
  EXPECT_TRUE(value[0].format & DT_RIGHT);
  // Level 4 holds no minutes: its "0.0" keeps a digit's width from the
  // panel's edge, so it never reads as one number with the level's "4".
  int digitWidth = 0;
  for (const Record& r : Drawn(*w.rec, "4"))
    if (r.text == "4" && r.args[2] == R.left - 3) digitWidth = r.args[2] - r.args[0];
  ASSERT_GT(digitWidth, 0);
  const auto empty = Drawn(*w.rec, "0.0");
  ASSERT_FALSE(empty.empty());
  for (const Record& r : empty) {
    if (r.text == "0.0") {
      EXPECT_GE(r.args[0], R.left + digitWidth);
    }
  }
}

TEST(CCircadianGraph, NarrowWorkAreaAndDayNames) {
  vt::test::TempTree tree;
  tree.Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "chartlib/tests/data/graph.cnf"));
  auto rec = std::make_shared<Recorder>();
  HDC target = CreateRecordingDC(100, 100, rec);
  for (int width : {800, 820, 821, 1280}) {
    const gdi::RECT area{0, 0, width, 600};
    SetWorkAreaOverride(&area);
    CCircadianGraph g(nullptr, target, "CIRCADIAN", nullptr, nullptr, nullptr);
    EXPECT_EQ(g.MessageSize(), width <= 820 ? 10 : 12) << width;
    // Day names of equal width (fixed metrics) leave Monday's the longest.
    CircadianDay day;
    g.Set(nullptr, target, CRect(), day, {4.0, 6.0}, 1);
    EXPECT_EQ(g.LongestDayName(), QLocale::system().dayName(1, QLocale::ShortFormat).toStdString());
  }
  SetWorkAreaOverride(nullptr);
  DeleteDC(target);
}

TEST(CWeeklyCircadian, OneRowStraightIntoThePageForBitmapsAndPrinting) {
  vt::test::TempTree tree;
  tree.Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "chartlib/tests/data/graph.cnf"));
  QImage page(500, 400, QImage::Format_RGB32);
  page.fill(Qt::black);
  HDC dc = CreateImageDC(&page);
  {
    CWeeklyCircadian week(nullptr, dc, "CIRCADIAN", nullptr, nullptr, nullptr);
    week.SetDirectOutput(1);
    week.SetRowCount(1);
    ASSERT_EQ(week.Draw(CRect(50, 40, 450, 340), Small("wednesday.txt")), 0);
  }
  DeleteDC(dc);
  const QRgb polygon = qRgb(60, 60, 255);
  bool inside = false, outside = false;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const bool in = CRect(50, 40, 450, 340).PtInRect(CPoint(x, y));
      if (in) inside = inside || page.pixel(x, y) == polygon;
      else outside = outside || page.pixel(x, y) != qRgb(0, 0, 0);
    }
  EXPECT_TRUE(inside);    // the first day's row fills the rectangle
  EXPECT_FALSE(outside);  // nothing lands beside it on the page
}
