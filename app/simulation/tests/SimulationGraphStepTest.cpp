// The plan chart window's step on a real database and the real chart
// library: a plan of a user with no measured day.
#include <filesystem>

#include "core/QVMessageDialog.h"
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

class SimulationGraphStepTest : public simtest::SimulationTest {};

// Without a measured day the weeks are those of the day the weight-loss
// dialog shows as the latest (today, Sunday 2012/04/01), and the first
// view is the plan's first page, charted.
TEST_F(SimulationGraphStepTest, PlanOfAUserNeverMeasuredOpensOnItsFirstPage) {
  SimulationData plan;
  plan.UserId = user.userId;
  plan.DietPeriod = "2";
  plan.DietStart = "20120402";
  plan.DietEnd = "20120701";
  plan.StartWeight = "65.0";
  plan.TargetWeight = "64.0";
  ASSERT_TRUE(SetSimulationData(plan));
  PlanSummaryInputs dialog;
  dialog.dietStart = QDate(2012, 4, 2);
  dialog.dietEnd = QDate(2012, 7, 1);
  dialog.now = QDate(2012, 4, 1);
  dialog.startWeight = dialog.userWeight = "0";
  dialog.targetWeight = "64.0";
  dialog.screenFormat = "dd\\.MM\\.yyyy";
  ChartView chartView;
  SimulationGraphStep step(chartView, dialog, ChartSubjectFromSharedState());
  step.Load();

  EXPECT_EQ(step.Bounds().monthLo.ToSlashYmd(), "2012/03/19");  // weeks Monday to Sunday
  const SimulationGraphForm& f = step.Form();
  EXPECT_EQ(f.range.from.ToSlashYmd() + "-" + f.range.to.ToSlashYmd(), "2012/03/19-2012/04/22");
  EXPECT_EQ(f.dateRange, "From  19.03.2012  To  22.04.2012");
  EXPECT_FALSE(f.previousEnabled);
  EXPECT_TRUE(f.nextEnabled);
  ASSERT_FALSE(f.picture.empty());
  EXPECT_TRUE(std::filesystem::is_regular_file(f.picture));
  EXPECT_TRUE(Keys().empty());

  step.ViewClicked(PlanView::SixMonths);
  EXPECT_EQ(f.range.from.ToSlashYmd() + "-" + f.range.to.ToSlashYmd(), "2012/01/09-2012/06/24");
  EXPECT_FALSE(f.previousEnabled);
  EXPECT_FALSE(f.picture.empty());
}

}  // namespace
