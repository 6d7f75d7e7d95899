// The plan chart window's step on a real database and the real chart
// library: a plan of a user with no measured day, and one whose measured
// range cannot be read.
#include <filesystem>

#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "gdi/Surface.h"
#include "plan/GeneralData.h"
#include "simulation/SimulationGraphStep.h"
#include "testsupport/simulation/SimulationFixture.h"

namespace {

// The chart window: a registered surface of the picture box's size.
class ChartView : public SimulationGraphView {
 public:
  ChartView() {
    VtSurfaceCallbacks cb;
    cb.clientSize = [](void*, int* w, int* h) {
      *w = 744;
      *h = 400;
    };
    surface_ = gdi::RegisterSurface(cb);
  }
  ~ChartView() override { gdi::UnregisterSurface(surface_); }
  ChartView(const ChartView&) = delete;
  ChartView& operator=(const ChartView&) = delete;

  void Refresh() override {}
  void* ChartWindow() override { return surface_; }
  void Tell(const Notice& notice) override { ShowNotice(notice); }

 private:
  gdi::VtSurface* surface_ = nullptr;
};

// The dates as the weight-loss dialog shows them.
constexpr const char* kScreenFormat = "dd\\.MM\\.yyyy";

class SimulationGraphStepTest : public simtest::SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    SetLogLevel("0");
  }
  void TearDown() override {
    SetLogLevel("");
    SimulationTest::TearDown();
  }

  // How many "ERROR END" lines a procedure wrote to the trace log.
  int ErrorEnds(std::string procedure) {
    procedure.resize(20, ' ');
    const std::string log = db.Tree().Read("log/trace.log");
    const std::string line = "|0|" + procedure + "|ERROR END\r\n";
    int n = 0;
    for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
    return n;
  }

  ChartView chartView;
};

// Without a measured day the weeks are those of the day the weight-loss
// dialog shows as the latest (today, Sunday 2012/04/01), and the first
// view is the plan's first page, charted.
TEST_F(SimulationGraphStepTest, PlanOfAUserNeverMeasuredOpensOnItsFirstPage) {
  SimulationGraphStep step(chartView, SavePlan(kScreenFormat), ChartSubjectFromSharedState());
  step.Load();

  EXPECT_EQ(step.Bounds().monthLo.ToSlashYmd(), "2012/03/19");  // weeks Monday to Sunday
  const SimulationGraphForm& f = step.Form();
  EXPECT_TRUE(f.rangeLaid);
  EXPECT_EQ(f.range.from.ToSlashYmd() + "-" + f.range.to.ToSlashYmd(), "2012/03/19-2012/04/22");
  EXPECT_EQ(f.dateRange, "From  19.03.2012  To  22.04.2012");
  EXPECT_FALSE(f.previousEnabled);
  EXPECT_TRUE(f.nextEnabled);
  ASSERT_FALSE(f.picture.empty());
  EXPECT_TRUE(std::filesystem::is_regular_file(f.picture));
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(ErrorEnds("AdjustData") + ErrorEnds("GetDisplayRange"), 0);

  step.ViewClicked(PlanView::SixMonths);
  EXPECT_EQ(f.range.from.ToSlashYmd() + "-" + f.range.to.ToSlashYmd(), "2012/01/09-2012/06/24");
  EXPECT_FALSE(f.previousEnabled);
  EXPECT_FALSE(f.picture.empty());
}

// A user with measured days whose range cannot be read (the days' table is
// gone) is not taken for one never measured: no bounds, no range and no
// chart, each step ending with its "ERROR END" line, and the pickers keep
// their dates however the user pages.
TEST_F(SimulationGraphStepTest, MeasuredRangeThatCannotBeReadLeavesThePickersAsTheyAre) {
  Store({simtest::MetricDay("20120315")});
  const PlanSummaryInputs dialog = SavePlan(kScreenFormat);
  db.Exec("DROP TABLE [DAY_MEASUREMENT]");
  SimulationGraphStep step(chartView, dialog, ChartSubjectFromSharedState());
  step.Load();

  const SimulationGraphForm& f = step.Form();
  EXPECT_EQ(ErrorEnds("AdjustData"), 1);
  EXPECT_EQ(ErrorEnds("GetDisplayRange"), 1);
  EXPECT_FALSE(f.rangeLaid);
  EXPECT_EQ(f.range.from, CalendarDate{});
  EXPECT_EQ(f.range.to, CalendarDate{});
  EXPECT_EQ(f.dateRange, "");
  EXPECT_FALSE(f.previousEnabled);
  EXPECT_FALSE(f.nextEnabled);
  EXPECT_TRUE(f.picture.empty());
  EXPECT_TRUE(step.ChartDataFile().empty());
  EXPECT_EQ(f.summary.dietStart, "02.04.2012") << "the summary comes from the dialog all the same";

  step.Next();
  step.ViewClicked(PlanView::SixMonths);
  EXPECT_EQ(ErrorEnds("GetDisplayRange"), 3);
  EXPECT_FALSE(f.rangeLaid);
  EXPECT_EQ(f.range.from, CalendarDate{});
  EXPECT_TRUE(f.picture.empty());
}

}  // namespace
