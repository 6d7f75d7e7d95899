// The exercise chart on its own class: its scale tables, its reading of the
// chart interface file and its target line, on the recording back end.
#include <gtest/gtest.h>

#include <memory>

#include "CSolenExerciseGraph.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

using namespace gdi;

namespace {

// These three repeat BARSCOLOR_RGB, BARSCOLOR2_RGB and TARGETCOLOR_RGB of the settings below.
// Change both together: with a mismatch BarColours() finds no such bar and TargetLineDrawn() no
// line.
constexpr COLORREF kBars = RGB(110, 160, 220);
constexpr COLORREF kReached = RGB(240, 140, 40);
constexpr COLORREF kTargetLine = RGB(220, 60, 60);

const std::string kSection =
    "[SOLEN_EXERCISE]\r\nBARSCOLOR_RGB=110,160,220\r\nBARSCOLOR2_RGB=240,140,40\r\nTARGETCOLOR_RGB=220,60,60\r\n"
    "IS_PRINTAVERAGE=1\r\nCHARTMIN=0\r\nCHARTMAX=10\r\nCHARTINTERVAL=2\r\n";
// Maxima and intervals pair up by position. The weekly list has three maxima but two intervals on
// purpose, to show what its third pair gets.
const std::string kScales =
    "CHARTMAX_DAILY=5,10\r\nCHARTINTERVAL_DAILY=1,2\r\nCHARTMAX_WEEKLY=100,200,400\r\nCHARTINTERVAL_WEEKLY=20,50\r\n"
    "CHARTMAX_MONTHLY=50\r\nCHARTINTERVAL_MONTHLY=10\r\n";

// Fields 0 to 5 are written out, the loop opens the empty fields 6 to 784 with one comma each, and
// the last comma puts `exercise` in field 785, counted from 0.
std::string Line(const std::string& status, const std::string& from, const std::string& to,
                 const std::string& exercise) {
  std::string line = status + "," + from + "," + to + ",8000,1,9000";
  for (int field = 6; field < 785; ++field) line += ",";
  return line + "," + exercise + "\r\n";
}

// Holds what one chart needs, in dependent order: the recorder is made before the context that
// reports to it, and the chart comes last, once its settings are on disk.
struct Exercise {
  vt::test::TempTree tree;
  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
  HDC target = CreateRecordingDC(640, 400, rec);
  std::unique_ptr<CSolenExerciseGraph> chart;

  // An empty `scales` leaves the section without any scale list.
  explicit Exercise(const std::string& scales = kScales) {
    tree.Write("conf/graph.cnf", "[COMMON]\r\nLANG=0\r\n" + kSection + scales);
    // Built only after graph.cnf is written, because the scale tables are expected to be filled as
    // soon as the constructor returns.
    chart = std::make_unique<CSolenExerciseGraph>(nullptr, target, "SOLEN_EXERCISE", nullptr, nullptr, nullptr);
    chart->SetDirectOutput(1);
  }
  // The chart was given the context, so it goes first. Left to the members' own destruction, it
  // would outlive the context deleted here.
  ~Exercise() {
    chart.reset();
    DeleteDC(target);
  }
  // Writes a whole interface file around the given data lines and returns its path. Each call
  // overwrites the same file, so read or draw one before asking for the next.
  std::string File(int type, const std::string& lines) {
    // The second line starts with fields 0 to 3, the loop adds the empty fields 4 to 30, and the
    // 23 appended below lands in field 31: the target the tests compare with.
    std::string head2 = "20240429,20240602,4,6";
    for (int field = 4; field < 31; ++field) head2 += ",";
    tree.Write("temp/exercise.txt", std::to_string(type) + "\r\n" + head2 + ",23\r\n1,8000,250,1900,1100.0,5.5\r\n" + lines);
    return (tree.Root() / "temp/exercise.txt").string();
  }
  bool TargetLineDrawn() const {
    for (const Record& r : rec->Find("LineTo"))
      if (r.pen == kTargetLine) return true;
    return false;
  }
  // Fill colours of the bars in the order they were drawn. Call it after Draw(), since it compares
  // the recorded rectangles with the chart's own BarRects().
  std::vector<COLORREF> BarColours() const {
    std::vector<COLORREF> out;
    // The bars themselves, not the plates their value labels stand on.
    const auto isBar = [&](const Record& r) {
      for (const CRect& b : chart->BarRects())
        if (r.args == std::vector<int>{b.left, b.top, b.right, b.bottom}) return true;
      return false;
    };
    for (const Record& r : rec->Find("Rectangle"))
      if ((r.brush == kBars || r.brush == kReached) && isBar(r)) out.push_back(r.brush);
    return out;
  }
};

}  // namespace

// Modes 0, 1 and 2 stand for the daily, weekly and monthly lists.
TEST(CSolenExerciseGraph, ScaleTablesFromTheSettings) {
  Exercise e;
  using Table = CSolenExerciseGraph::ScaleTable;
  EXPECT_EQ(e.chart->Scales(1), (Table{{100, 20}, {200, 50}, {400, 1}}));  // pairs without an interval keep 1
  EXPECT_EQ(e.chart->Scales(0), (Table{{5, 1}, {10, 2}}));
  EXPECT_EQ(e.chart->Scales(2), (Table{{50, 10}}));

  // Without lists a table is not empty: it holds the single pair {0, 0}.
  Exercise absent("");
  for (int mode = 0; mode < 3; ++mode) EXPECT_EQ(absent.chart->Scales(mode), (Table{{0, 0}})) << mode;
}

TEST(CSolenExerciseGraph, TheScaleIsTheFirstPairThatHoldsTheLargestValue) {
  Exercise e;
  struct Case {
    std::string largest;
    int max;
    double interval;
  };
  // A value equal to a maximum still fits it, so 100 takes 100, while 150 moves on to 200. 500
  // exceeds every weekly maximum and takes the last pair, 400. In the "0" case the other line's
  // 12.5 is the largest value, and the first pair holds it.
  for (const Case& c : {Case{"150", 200, 50}, Case{"100", 100, 20}, Case{"500", 400, 1}, Case{"0", 100, 20}}) {
    ASSERT_EQ(e.chart->ReadDataFile(e.File(901, Line("0", "20240429", "20240505", "12.5") +
                                                    Line("0", "20240506", "20240512", c.largest))),
              0);
    EXPECT_EQ(e.chart->ScaleMax(), c.max) << c.largest;
    EXPECT_DOUBLE_EQ(e.chart->ScaleInterval(), c.interval) << c.largest;
  }
  // The log accumulates over the loop, so the entry of the third case is still there after the
  // fourth.
  EXPECT_NE(e.tree.Read("log/graph.log").find("valmax[500.00] Maxvalue[400] Interval[1.00]"), std::string::npos);
}

TEST(CSolenExerciseGraph, ExcludedDaysKeepTheirBarsAndEveryLineTakesTheTarget) {
  Exercise e;
  // One line for each status: 0 and 1 keep their value, 2 leaves an empty one. The target is
  // repeated for all three, so values and targets stay the same length.
  ASSERT_EQ(e.chart->ReadDataFile(e.File(900, Line("0", "20240513", "20240513", "3.5") +
                                                  Line("1", "20240514", "20240514", "2.0") +
                                                  Line("2", "20240515", "20240515", "4.0"))),
            0);
  EXPECT_EQ(e.chart->Values(), (CStringArray{"3.5", "2.0", ""}));
  EXPECT_EQ(e.chart->Targets(), (CStringArray{"23", "23", "23"}));
  EXPECT_EQ(e.chart->ViewMode(), 0);
  // A file with its heading lines but no data lines gives 102, a file that is not there 101.
  EXPECT_EQ(e.chart->ReadDataFile(e.File(902, "")), 102);
  EXPECT_EQ(e.chart->ReadDataFile("missing.txt"), 101);
}

TEST(CSolenExerciseGraph, TargetLineAndReachedColourOnlyForWeeksAndPeriods) {
  {
    Exercise e;  // days: a value above the target keeps the bar colour, no target line
    // 30.0 is above the target of 23 and also above the largest daily maximum, 10; its bar is
    // expected all the same.
    ASSERT_EQ(e.chart->Draw(CRect(0, 0, 640, 400), e.File(900, Line("0", "20240513", "20240513", "30.0") +
                                                                     Line("0", "20240514", "20240514", "3.0"))),
              0);
    EXPECT_FALSE(e.TargetLineDrawn());
    EXPECT_EQ(e.BarColours(), (std::vector<COLORREF>{kBars, kBars}));
  }
  {
    Exercise e;
    // The same target of 23 now splits the bars: 30.0 has reached it, 12.0 has not.
    ASSERT_EQ(e.chart->Draw(CRect(0, 0, 640, 400),
                            e.File(901, Line("0", "20240429", "20240505", "30.0") +
                                            Line("0", "20240506", "20240512", "12.0"))),
              0);
    EXPECT_TRUE(e.TargetLineDrawn());
    EXPECT_EQ(e.BarColours(), (std::vector<COLORREF>{kReached, kBars}));
  }
}

// A scale list with an entry that cannot be drawn is logged with its key and
// replaced whole by the shipped list; the drawing stays bounded.
TEST(CSolenExerciseGraph, ScaleListsOutOfRangeFallBackOnTheShippedOnes) {
  struct Case {
    const char* key;
    const char* value;
    bool logged;
  };
  // The unlogged cases mark the limits of the check: a maximum of 1 is accepted, and an interval
  // list shorter than the list of maxima is no error.
  const Case cases[] = {
      {"CHARTMAX_DAILY", "99999999999,10", true}, {"CHARTMAX_DAILY", "0,10", true},
      {"CHARTMAX_DAILY", "-5", true},             {"CHARTMAX_DAILY", "x9", true},
      {"CHARTMAX_DAILY", "1,10", false},          {"CHARTINTERVAL_DAILY", "0,2", true},
      {"CHARTINTERVAL_DAILY", "1", false},        {"CHARTINTERVAL_DAILY", "99999999999", true},
  };
  using Table = CSolenExerciseGraph::ScaleTable;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    Exercise e;
    // The fallback list is read from here, so this file must exist before the settings are read
    // again.
    e.tree.Write("app/defaults/graph.cnf", "[COMMON]\r\nLANG=0\r\n" + kSection + kScales);
    std::string scales = kScales;
    const std::size_t at = scales.find(std::string(c.key) + "=");
    // Replaces the text from the key up to its line end, so CHARTMAX_DAILY=5,10 becomes
    // CHARTMAX_DAILY=0,10 and the other keys stay as they were. The key has to occur in kScales,
    // or replace() throws.
    scales.replace(at, scales.find("\r\n", at) - at, std::string(c.key) + "=" + c.value);
    e.tree.Write("conf/graph.cnf", "[COMMON]\r\nLANG=0\r\n" + kSection + scales);
    // The constructor has already read the good list, so the changed file takes effect only
    // through this second reading.
    e.chart->ReadIniFile(kGraphIniPath);
    const std::string log = e.tree.Read("log/graph.log");
    // The closing blank ends the value: without it, "=1" would also match an entry for "=1,2".
    const std::string line = std::string("[SOLEN_EXERCISE] ") + c.key + "=" + c.value + " ";
    EXPECT_EQ(log.find(line) != std::string::npos, c.logged) << log;
    if (c.logged) {
      EXPECT_EQ(e.chart->Scales(0), (Table{{5, 1}, {10, 2}}));
    }
    // Drops what was recorded so far, so that the limit below counts this one drawing.
    e.rec->Clear();
    ASSERT_EQ(e.chart->Draw(CRect(0, 0, 640, 400), e.File(900, Line("0", "20240513", "20240513", "8.0"))), 0);
    // The number of records stands for the work done: a huge maximum or a zero interval that
    // slipped through would show up as a flood of scale lines and numbers.
    EXPECT_LT(e.rec->Records().size(), 3000u);
  }
}
