// Scales without range, the activity-energy reader and the narrow-screen
// date size.
#include <gtest/gtest.h>

#include "CExpenditureGraph.h"
#include "CLineGraph.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

using namespace gdi;

namespace {
// Holds the settings the charts read, so a test makes it before its first chart. Data() stores a
// text in the temp folder and returns the full path for the readers.
struct Tree {
  vt::test::TempTree tree;
  Tree() {
    tree.Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "chartlib/tests/data/graph.cnf"));
    tree.Write("conf/config.cnf", "[SYSTEM]\r\nDATEGRAPH_YMD=%m/%d\r\n");
  }
  std::string Data(const std::string& name, const std::string& text) {
    tree.Write("temp/" + name, text);
    return (tree.Root() / "temp" / name).string();
  }
};
}  // namespace

TEST(Scale, MaximumEqualToMinimumDrawsWithoutDividingByZero) {
  Tree t;
  // CHARTMIN equal to CHARTMAX, targets lying exactly on that value.
  const std::string file = t.Data("flat.txt", "200\r\nheader\r\n0,20240501,5000\r\n0,20240502,7000\r\n");
  auto rec = std::make_shared<Recorder>();
  HDC target = CreateRecordingDC(400, 300, rec);
  {
    CBarGraph chart(nullptr, target, "ZERO_RANGE", target, nullptr, target);
    chart.Targets() = {"5000", "5000"};
    ASSERT_EQ(chart.Draw(CRect(0, 0, 400, 300), file), 0);
    EXPECT_EQ(chart.ScaleMax(), 5000);
    EXPECT_EQ(chart.ScaleMin(), 5000);
    EXPECT_EQ(chart.ScaleInterval(), 10);  // a non-positive interval is drawn as 10
    // 7000 lies above the scale's maximum of 5000, so its bar has to be cut off at the top of the
    // canvas.
    for (const CRect& bar : chart.BarRects()) EXPECT_GE(bar.top, chart.CanvasRect().top);
  }
  DeleteDC(target);
}

TEST(ActivityEnergy, PeriodLabelsTargetsAndNarrowScreens) {
  Tree t;
  // In a period's line field 0 is the status, 1 and 2 the first and last day, 9 the target and 11
  // the value. Status 3 leaves the middle period without a value; the last one starts and ends on
  // the same day, so its label is a single date. The average 250 is field 2 of the third line.
  const std::string file = t.Data("energy.txt",
                                  "301\r\n20240506,20240519\r\n2,100,250,1900,0,0\r\n"
                                  "0,20240506,20240512,8000,1,7000,30,1,900,300,0,320,1900\r\n"
                                  "3,20240513,20240519\r\n"
                                  "0,20240520,20240520,8000,1,7000,30,1,900,300,0,2000,1900\r\n");
  const RECT wide{0, 0, 1280, 1024}, narrow{0, 0, 800, 600};
  SetWorkAreaOverride(&wide);
  auto rec = std::make_shared<Recorder>();
  HDC target = CreateRecordingDC(600, 400, rec);
  {
    CActivityCalGraph chart(nullptr, target, "ENERGY", target, nullptr, target);
    EXPECT_EQ(chart.DateSize(), 12);
    ASSERT_EQ(chart.ReadDataFile(file), 0);
    EXPECT_EQ(chart.Dates()[0], " 05/06-05/12");  // span text "-"
    EXPECT_EQ(chart.Dates()[2], "05/20");
    EXPECT_EQ(chart.Values()[0], "320");
    EXPECT_EQ(chart.Values()[1], "");  // no data
    EXPECT_EQ(chart.Targets()[0], "300");
    EXPECT_EQ(chart.Average(), "250");
    EXPECT_EQ(chart.ScaleMax(), 1500);  // 2000 kcal switched to the big scale
    EXPECT_EQ(chart.OnClick(CPoint(10, 10)), -1);  // clicks are off
    // A file that opens but lists no periods gives 102, one that cannot be opened 101.
    EXPECT_EQ(chart.ReadDataFile(t.Data("empty.txt", "301\r\n0,0\r\n0\r\n")), 102);
    EXPECT_EQ(chart.ReadDataFile("missing.txt"), 101);
  }
  // The date size is already set once a chart is constructed, so the narrow screen is tried with a
  // new chart.
  SetWorkAreaOverride(&narrow);
  {
    CActivityCalGraph chart(nullptr, target, "ENERGY", target, nullptr, target);
    EXPECT_EQ(chart.DateSize(), 9);
  }
  // The override outlasts the charts; without this reset later tests in the same process would
  // still see the narrow screen.
  SetWorkAreaOverride(nullptr);
  DeleteDC(target);
}
