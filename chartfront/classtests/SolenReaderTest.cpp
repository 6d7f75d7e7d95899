// The front end's readers of the chart interface file, on the classes
// themselves (linked from the front-end library).
#include <gtest/gtest.h>

#include "CSolenActivityMinuteGraph.h"
#include "CSolenDistanceGraph.h"
#include "CSolenExpenditureGraph.h"
#include "CSolenStepGraph.h"
#include "TempTree.h"

namespace {

// Feeds small hand-written chart interface files to the chart classes and checks the values,
// averages, dates, scale and return codes they hold after reading, with nothing drawn. Each test
// builds this tree before its charts, so the settings are in place, then passes the path from Data
// to ReadDataFile and looks at the getters or the log.
struct Tree {
  vt::test::TempTree tree;
  Tree() {
    tree.Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "chartlib/tests/data/graph.cnf"));
    // A date format without the year, so 20240501 is expected back as 05/01.
    tree.Write("conf/config.cnf", "[SYSTEM]\r\nDATEGRAPH_YMD=%m/%d\r\n");
  }
  // Each call overwrites the same file, so a path from an earlier call then leads to the newer
  // text.
  std::string Data(const std::string& text) {
    tree.Write("temp/chart.txt", text);
    return (tree.Root() / "temp/chart.txt").string();
  }
  std::string Log() const { return tree.Read("log/graph.log"); }
};

// Starts with a line break because each test puts its chart type code in front; the day lines
// follow the averages that end it.
const std::string kHead = "\r\n20240501,20240503,4,7,15000,500,100,2000,10000\r\n2,8000,250,1900,1200.0,4.5\r\n";

}  // namespace

TEST(SolenReaders, ActivityMinutesFromEpochsAndTheirFallbackScale) {
  Tree t;
  CSolenActivityMinuteGraph chart(nullptr, nullptr, "SOLEN_ACTIVITYMINUTE", nullptr, nullptr, nullptr);
  const std::string file = t.Data("400" + kHead + "0,20240501,20240501,8000,1,7000,30,1,900\r\n" +
                                  "0,20240502,20240502,8000,1,7000,45,1,\r\n2,20240503,20240503\r\n");
  ASSERT_EQ(chart.ReadDataFile(file), 0);
  // 900 epochs of 4 seconds make 60.0 minutes; an empty count on a measured day gives 0.0, while a
  // day marked 2 stays empty.
  EXPECT_EQ(chart.Values(), (CStringArray{"60.0", "0.0", ""}));
  EXPECT_EQ(chart.Targets(), (CStringArray{"30", "45", ""}));
  EXPECT_EQ(chart.Average(), "1200.0");
  EXPECT_EQ(chart.ScaleMax(), 100);  // CHARTMAX 0 falls back to 100...
  EXPECT_NE(t.Log().find("CODE = [340]"), std::string::npos);  // ...and says so
  EXPECT_NE(t.Log().find("CSolenActivityMinuteGraph::ReadDataFile"), std::string::npos);
}

TEST(SolenReaders, DistanceAverageCountsDaysWithoutDataAsZero) {
  Tree t;
  CSolenDistanceGraph chart(nullptr, nullptr, "SOLEN_DISTANCE", nullptr, nullptr, nullptr);
  ASSERT_EQ(chart.ReadDataFile(t.Data("600" + kHead + "0,20240501,20240501,8000,1,7000,30,1,900,300,0,200,1900,3.0\r\n" +
                                      "2,20240502,20240502\r\n")),
            0);
  // (3.0 + 0) / 2 days = 1.5, worked out from the day lines.
  EXPECT_EQ(chart.Average(), "1.5");
  EXPECT_EQ(chart.Values(), (CStringArray{"3.0", ""}));
  EXPECT_EQ(chart.Dates(), (CStringArray{"05/01", "05/02"}));
}

TEST(SolenReaders, StepsAndExpenditureValues) {
  Tree t;
  CSolenStepGraph steps(nullptr, nullptr, "SOLEN_STEP", nullptr, nullptr, nullptr);
  const std::string file = t.Data("201" + kHead + "0,20240501,20240507,8000,1,12000,30,1,900,300,0,200,2100,3.0\r\n" +
                                  "1,20240508,20240514\r\n");
  ASSERT_EQ(steps.ReadDataFile(file), 0);
  EXPECT_EQ(steps.Values(), (CStringArray{"12000", ""}));
  EXPECT_EQ(steps.Dates()[0], " 05/01-05/07");
  EXPECT_EQ(steps.Average(), "8000");
  EXPECT_EQ(steps.ScaleMax(), 40000);  // 12000 is above CHARTMAX 10000
  EXPECT_EQ(steps.OnClick(CPoint(1, 1)), -1);

  CSolenExpenditureGraph energy(nullptr, nullptr, "SOLEN_EXPENDITURE", nullptr, nullptr, nullptr);
  ASSERT_EQ(energy.ReadDataFile(file), 0);
  // Two entries for each day line, so the day without data adds two empty ones.
  EXPECT_EQ(energy.Values(), (CStringArray{"2100", "0", "", ""}));
  EXPECT_EQ(energy.Average(), "1900");

  // This rewrites the file behind the earlier path, so both charts must have read it by now.
  EXPECT_EQ(steps.ReadDataFile(t.Data("200" + kHead)), 102);
  EXPECT_EQ(steps.ReadDataFile("missing.txt"), 101);
  EXPECT_EQ(steps.Values(), (CStringArray{}));  // emptied by the read that found no lines
}
