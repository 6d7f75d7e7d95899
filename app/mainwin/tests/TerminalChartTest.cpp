// The chart view on a real installed tree and database with the real chart
// data and chart library, through a recording window: the first chart, the
// chart files kept and made anew, the selections, the chart period its
// requests carry, a user without days and the report.
#include <gtest/gtest.h>

#include <fstream>

#include "chartdata/GraphMakeSolen.h"
#include "testsupport/chartdata/ChartDayFixtures.h"
#include "testsupport/chartdata/ChartDbFixture.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/UtilCommon.h"
#include "fs/NativePath.h"
#include "testsupport/core/LanguageSet.h"
#include "mainwin/TerminalChart.h"
#include "testsupport/mainwin/MainWindowFixture.h"
#include "testsupport/mainwin/RecordingChartView.h"

namespace {

class TerminalChartTest : public MainWindowFixture {
 protected:
  TerminalChartTest() {
    Ini_InitConfigPath();
    LoadMessageResource();
    db_.Open();
    vt::test::UseLanguageSet("1");
    chartfix::StoredUser user;
    chartfix::InsertUser(user);
    std::vector<ChartDayRecord> days;
    for (CalendarDate d = CalendarDate::Parse("2024/01/01"); d <= CalendarDate::Parse("2024/03/20"); d = d + 1)
      days.push_back(chartfix::StoredDay(d.ToSlashYmd(), 4000 + (d.days * 389) % 9000));
    chartfix::InsertDays(user.userId, days);
    SetCurrentGroup("G000000001", "");
    SetCurrentUser(user.userId, "");
    SetScreenState("S_JOB");
    GraphMakeSolen::ChartPrepareSolen(Ini_GetChartIniPath());
    // The end picker on the last measurement day, as after a download.
    view_.range = {"2024/03/14", "2024/03/20"};
  }
  ~TerminalChartTest() override {
    chart_.ClearChartCache();
    GraphMakeSolen::PrintPrinterName.clear();
  }

  RecordingChartView view_;
  TerminalChart chart_{view_};
};

TEST_F(TerminalChartTest, OpensOnEvaluationByTheWeekAndKeepsItsFilesForTheSameRequest) {
  chart_.InitChartView();
  EXPECT_TRUE(boxes_->Keys().empty());
  EXPECT_EQ(chart_.GetChartType(), 100);
  EXPECT_EQ(chart_.CachedChartType(), 100);
  EXPECT_EQ(view_.chartFrom, "2024/03/14");
  EXPECT_EQ(view_.chartTo, "2024/03/20");
  EXPECT_EQ(view_.rangeLabel, "From  2024/03/14  To  2024/03/20");
  EXPECT_EQ(view_.oneDayLabel, "2024/03/20");
  EXPECT_TRUE(view_.down["btnWeek"]);
  EXPECT_TRUE(view_.down["btnGraph1"]);
  EXPECT_TRUE(view_.down["btnDateLatest"]);
  EXPECT_EQ(view_.title, "imgEvalution");
  EXPECT_EQ(view_.dateControls, (DateControlsShown{false, true, true}));
  EXPECT_TRUE(view_.chartViewEnabled);
  EXPECT_FALSE(view_.waitShown);
  EXPECT_EQ(GetDialogOpen(), kFalse);
  const std::string first = chart_.InterfaceFile();
  ASSERT_EQ(IsFileExist(first), kTrue);
  ASSERT_EQ(IsFileExist(chart_.HeaderFile()), kTrue);

  // The same type and dates again: drawn again from the same files. The
  // drawing is marked busy before the layout lets window events run.
  EXPECT_TRUE(chart_.RefreshChart());
  EXPECT_EQ(chart_.InterfaceFile(), first);
  EXPECT_TRUE(view_.dialogOpenAtLayout);
  // A user edit makes them anew.
  SetUserEditing(kTrue);
  EXPECT_TRUE(chart_.RefreshChart());
  SetUserEditing(kFalse);
  EXPECT_NE(chart_.InterfaceFile(), first);
  EXPECT_EQ(IsFileExist(first), kFalse);  // the stale pair is deleted
}

TEST_F(TerminalChartTest, SelectionsGiveTheirTypesAndTheOneDayChartIsAlwaysMadeAnew) {
  chart_.InitChartView();
  chart_.KindPressed(kKindSteps, 2);  // a right press changes nothing
  EXPECT_EQ(chart_.GetChartType(), 100);
  EXPECT_TRUE(Traced("Steps_Click Start"));

  struct Step {
    bool period;
    std::int16_t value;
    std::int16_t type;
    const char* from;
  } steps[] = {
      {false, kKindTotalCal, 500, "2024/03/14"},   {true, kPeriodMonth, 501, "2024/02/15"},
      {false, kKindExercise, 901, "2024/02/15"},   {true, kPeriodSixMonths, 902, "2024/01/01"},
      {false, kKindActivityTime, 402, "2024/01/01"}, {true, kPeriodDay, 5, "2024/03/20"},
      {false, kKindDistance, 600, "2024/03/14"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.type);
    if (s.period)
      chart_.PeriodPressed(s.value, kLeftMouseButton);
    else
      chart_.KindPressed(s.value, kLeftMouseButton);
    EXPECT_EQ(chart_.GetChartType(), s.type);
    EXPECT_EQ(view_.chartFrom, s.from);
    EXPECT_EQ(IsFileExist(chart_.InterfaceFile()), kTrue);
    EXPECT_TRUE(view_.chartButtonsEnabled);
    EXPECT_EQ(view_.heightFactor, s.type == 5 ? kOneDayHeightFactor : 1);
  }
  EXPECT_TRUE(boxes_->Keys().empty());

  chart_.PeriodPressed(kPeriodDay, kLeftMouseButton);
  EXPECT_TRUE(view_.down["btnDay"]);
  EXPECT_EQ(view_.dateControls, (DateControlsShown{false, false, true}));
  const std::string oneDay = chart_.InterfaceFile();
  EXPECT_TRUE(chart_.RefreshChart());
  EXPECT_NE(chart_.InterfaceFile(), oneDay);

  // Back and next move the day; the chart kind stays.
  chart_.NavigationPressed(kMoveBack, kLeftMouseButton);
  EXPECT_EQ(view_.chartTo, "2024/03/19");
  EXPECT_TRUE(view_.down["btnDateBack"]);
  chart_.NavigationPressed(kMoveLatest, kLeftMouseButton);
  EXPECT_EQ(view_.chartTo, "2024/03/20");
  EXPECT_EQ(chart_.GetChartType(), 5);
}

TEST_F(TerminalChartTest, AFailedRequestKeepsNoTypeSoTheNextOneTriesAgain) {
  chart_.InitChartView();
  SetCurrentUser("U000000999", "");  // no such user: the request fails
  boxes_->Clear();
  chart_.ClearChartCache();
  EXPECT_FALSE(chart_.DrawChart(101));
  EXPECT_EQ(boxes_->Keys(), (std::vector<std::string>{"CALC-C-0001", "USEL-C-0003", "USEL-C-0001"}));
  EXPECT_EQ(chart_.CachedChartType(), 0);
  EXPECT_FALSE(view_.waitShown);
  EXPECT_EQ(GetDialogOpen(), kFalse);
  boxes_->Clear();
  chart_.DrawChart(101);
  EXPECT_EQ(boxes_->Keys().front(), "CALC-C-0001");  // made again, not served from an empty cache
}

TEST_F(TerminalChartTest, AUserWithoutDaysOpensADisabledChartView) {
  chartfix::StoredUser empty;
  empty.userId = "U000000002";
  chartfix::InsertUser(empty);
  SetCurrentUser(empty.userId, "");
  chart_.InitChartView();
  EXPECT_FALSE(view_.chartViewEnabled);
  EXPECT_FALSE(view_.chartAreaEnabled);
  EXPECT_EQ(view_.chartFrom, view_.chartTo);
  EXPECT_EQ(view_.dateControls, DateControlsShown{});
  EXPECT_FALSE(view_.down["btnWeek"]);
  EXPECT_EQ(view_.title, "imgEvalution");
}

TEST_F(TerminalChartTest, ReportPrintsOnlyAChosenPrinterAfterARedrawAndSaysWhenPrintingFailed) {
  chart_.InitChartView();
  const int drawn = view_.layouts;
  chart_.PrintReport();  // cancelled: no redraw, nothing printed
  EXPECT_EQ(view_.printerDialogs, 1);
  EXPECT_EQ(view_.layouts, drawn);
  EXPECT_FALSE(view_.busy);

  view_.choosePrinter = true;
  GraphMakeSolen::PrintPrinterName = "NoSuchPrinter";
  GraphMakeSolen::PrintPaperSize = 9;
  chart_.PrintReport();
  EXPECT_GT(view_.layouts, drawn);
  EXPECT_EQ(boxes_->Keys(), std::vector<std::string>{"USEL-I-0001"});
  EXPECT_TRUE(Traced("PrintChartSolen = 110"));

  // A range outside the measured days is neither drawn nor printed.
  boxes_->Clear();
  view_.chartTo = "2024/04/30";
  chart_.PrintReport();
  EXPECT_TRUE(boxes_->Keys().empty());
  EXPECT_TRUE(view_.chartAreaEnabled);
}

// The chart period the view keeps in the shared state follows its chart
// pickers, and its requests carry that shared period: the data state of a day
// without data describes it, even after it was cleared.
TEST_F(TerminalChartTest, RequestsCarryTheSharedChartPeriod) {
  const auto period = [] {
    std::string from, to;
    GetChartPeriod(from, to);
    return from + "-" + to;
  };
  chart_.InitChartView();
  EXPECT_EQ(period(), "2024/03/14-2024/03/20");
  chart_.PeriodPressed(kPeriodMonth, kLeftMouseButton);
  EXPECT_EQ(period(), view_.chartFrom + "-" + view_.chartTo);
  view_.range = {"2024/02/01", "2024/03/10"};
  chart_.RangeEndChanged();
  EXPECT_EQ(period(), view_.chartFrom + "-" + view_.chartTo);
  EXPECT_EQ(view_.chartTo, "2024/03/10");

  // The week of the 18th runs past the last measured day (the 20th).
  const struct {
    const char* from;
    const char* to;
    const char* state;
  } cases[] = {{"2024/03/18", "2024/03/24", "2"}, {"2024/04/01", "2024/04/07", "3"}, {"", "", "3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    view_.chartFrom = "2024/03/18";
    view_.chartTo = "2024/03/24";
    SetChartPeriod(c.from, c.to);
    chart_.ClearChartCache();
    ASSERT_TRUE(chart_.DrawChart(100));
    std::ifstream file(platform::NativePath(chart_.InterfaceFile()), std::ios::binary);
    std::string line, last;
    while (std::getline(file, line)) last = line;
    EXPECT_EQ(last.substr(0, last.find(',')), c.state) << last.substr(0, 40);
  }
  EXPECT_TRUE(boxes_->Keys().empty());
}

TEST_F(TerminalChartTest, TheWeightLossButtonOpensItsDialogAndPutsTheKindTitleBack) {
  chart_.InitChartView();
  chart_.KindPressed(kKindSteps, kLeftMouseButton);
  chart_.SimulationClicked();
  EXPECT_EQ(view_.simulations, 1);
  EXPECT_EQ(view_.title, "imgSteps");
  EXPECT_FALSE(view_.busy);
}

}  // namespace
