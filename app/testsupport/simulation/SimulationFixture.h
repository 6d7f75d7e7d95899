#pragma once
// An installed database with one user and stored days, the clock at a
// fixed day, scripted message boxes and the messages loaded: what the
// weight-loss dialog's step and the plan chart window need to run without
// a window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "testsupport/chartdata/ChartDayFixtures.h"
#include "testsupport/chartdata/ChartDbFixture.h"
#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"
#include "core/QVMessageDialog.h"
#include "testsupport/core/LanguageSet.h"
#include "testsupport/db/TestDatabase.h"
#include "gdi/Surface.h"
#include "plan/GeneralData.h"
#include "seams/Clock.h"
#include "seams/MessageBoxes.h"
#include "simulation/PlanChartSummary.h"
#include "simulation/SimulationWeightStep.h"

namespace simtest {

// A view that records what the step asked of its window.
class RecordingView : public SimulationWeightView {
 public:
  // The BMI chart's window: a registered surface of 300 x 300 pixels.
  RecordingView() {
    VtSurfaceCallbacks cb;
    cb.clientSize = [](void*, int* w, int* h) { *w = *h = 300; };
    surface_ = gdi::RegisterSurface(cb);
  }
  ~RecordingView() override { gdi::UnregisterSurface(surface_); }
  RecordingView(const RecordingView&) = delete;
  RecordingView& operator=(const RecordingView&) = delete;

  void Refresh() override { ++refreshes; }
  void SetBusy(bool busy) override { this->busy = busy; }
  void FocusBox(PlanBox box) override { focus.push_back(box); }
  void FocusReCalc() override { reCalcFocused = true; }
  void* BmiChartWindow() override { return surface_; }
  // Ten pixels a character, 200 pixels of room.
  int NameTextWidth(const std::string& text) override { return 10 * static_cast<int>(text.size()); }
  int NameRoom() override { return 200; }
  void ShowPlanChart() override { ++chartsShown; }
  void Tell(const Notice& notice) override { ShowNotice(notice); }

  int refreshes = 0;
  bool busy = false;
  std::vector<PlanBox> focus;
  bool reCalcFocused = false;
  int chartsShown = 0;

 private:
  gdi::VtSurface* surface_ = nullptr;
};

// A stored day of the fixture user: kilograms, 170 cm, 65.24 kg.
inline ChartDayRecord MetricDay(const std::string& ymd, const std::string& activity = "200") {
  ChartDayRecord r = chartfix::StoredDay(ymd, 8000);
  r.ACTIVITY = activity;
  r.WEIGHT_KG = "65.24";
  r.HEIGHT_CM = "170";
  r.SELECT_UNIT = "0";
  return r;
}

inline ChartDayRecord PoundDay(const std::string& ymd) {
  ChartDayRecord r = chartfix::StoredDay(ymd, 8000);
  r.SELECT_UNIT = "1";
  r.WEIGHT_KG = "80.0";
  r.WEIGHT_PAUND = "176.4";
  r.HEIGHT_CM = "175";
  r.HEIGHT_FEET = "5";
  r.HEIGHT_INCH = "9";
  return r;
}

class SimulationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VANTREL_LIB_DIR", (std::string(VT_STAGE_DIR) + "/app").c_str(), 1);
    ResetMessageResourceForTests();
    ASSERT_EQ(LoadMessageResource(), kTrue);
    vt::test::UseLanguageSet("1");
    LoadCommonFormat();
    SetReceiveUserID("");
    chartfix::InsertUser(user);
    SetCurrentUser(user.userId, "");
    platform::SetClock(&clock);
    SetToday(2012, 4, 1);
  }
  void TearDown() override { platform::SetClock(nullptr); }

  void SetToday(int y, int m, int d) { clock.Set(platform::ManualClock::FromLocal(y, m, d, 10)); }
  // A plan from Monday 2012/04/02 to 2012/07/01 saved for the user the day
  // before, and what the weight-loss dialog shows of it, its dates in
  // `screenFormat`.
  PlanSummaryInputs SavePlan(const std::string& screenFormat) {
    SimulationData plan = chartfix::Plan("20120402", "20120701", "65.0", "64.0");
    plan.UserId = user.userId;
    plan.DietPeriod = "2";
    EXPECT_TRUE(SetSimulationData(plan));
    PlanSummaryInputs dialog;
    dialog.dietStart = QDate(2012, 4, 2);
    dialog.dietEnd = QDate(2012, 7, 1);
    dialog.now = QDate(2012, 4, 1);
    dialog.startWeight = dialog.userWeight = "0";
    dialog.targetWeight = "64.0";
    dialog.screenFormat = screenFormat;
    return dialog;
  }
  void Store(const std::vector<ChartDayRecord>& days) { chartfix::InsertDays(user.userId, days); }
  // The plan rows: "yyyy/mm/dd SUB_ITEM=VALUE" lines in sub-item order.
  std::vector<std::string> PlanRows() {
    std::vector<std::string> rows;
    const int n = std::stoi(db.Scalar("SELECT COUNT(*) FROM GENERAL_DATA WHERE ITEM='IT007'"));
    for (int i = 0; i < n; ++i) {
      rows.push_back(db.Scalar("SELECT TRIM(YEAR)||'/'||TRIM(MONTH)||'/'||TRIM(DAY)||' '||TRIM(SUB_ITEM)||'='||TRIM(VALUE) "
                               "FROM GENERAL_DATA "
                               "WHERE ITEM='IT007' ORDER BY SUB_ITEM LIMIT 1 OFFSET " +
                               std::to_string(i)));
    }
    return rows;
  }

  // The message keys shown; a plain box as "<its text>".
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const platform::BoxRequest& box : boxes->Shown())
      keys.push_back(box.key.empty() ? "<" + box.text + ">" : box.key);
    return keys;
  }

  vt::test::InstalledDatabase db;
  chartfix::StoredUser user;
  platform::ManualClock clock;
  platform::ScopedScriptedBoxes boxes;
  RecordingView view;
};

}  // namespace simtest
