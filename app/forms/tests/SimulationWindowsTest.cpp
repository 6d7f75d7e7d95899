// The weight-loss dialog and the plan chart window as windows: layouts,
// the weight-box filter and checks through the controls, the dialog-open
// flag, "sim.txt", and reference pictures of both windows.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <functional>

#include "ReferencePicture.h"
#include "TempTree.h"
#include "WindowPicture.h"
#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"
#include "core/QVIniAccess.h"
#include "testsupport/core/LanguageSet.h"
#include "forms/frmSimulationGraph.h"
#include "forms/frmSimulationWeight.h"
#include "fs/NativePath.h"
#include "gdi/Gdi.h"
#include "widgets/ModalDialogs.h"
#include "testsupport/simulation/SimulationFixture.h"

namespace {

using simtest::MetricDay;
using simtest::PoundDay;

// A bitmap file's picture, and a label's picture, in one format to compare.
QImage FilePicture(const std::filesystem::path& file) {
  return QImage(QString::fromStdString(file.string()), "BMP").convertToFormat(QImage::Format_RGB32);
}
QImage Shown(const QLabel* label) { return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

class SimulationWindowsTest : public simtest::SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    // The generated pictures the windows show.
    std::filesystem::copy(vt::test::StageDir() / "app" / "picture", db.Tree().App() / "picture",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    mainWindow.setGeometry(100, 100, 1000, 800);
    // The charts' look follows the desktop's work area: one wide desktop
    // for the offscreen and the X server runs alike.
    static const gdi::RECT kWide{0, 0, 1280, 1024};
    gdi::SetWorkAreaOverride(&kWide);
  }
  void TearDown() override {
    gdi::SetWorkAreaOverride(nullptr);
    SimulationTest::TearDown();
  }
  // Days from 2012/03/01 to 2012/03/`lastDay`, with activity that varies.
  void StoreMarch(bool pounds, int lastDay = 29) {
    std::vector<ChartDayRecord> days;
    for (int d = 1; d <= lastDay; ++d) {
      char ymd[9];
      std::snprintf(ymd, sizeof ymd, "201203%02d", d);
      ChartDayRecord r = pounds ? PoundDay(ymd) : MetricDay(ymd, std::to_string(180 + 7 * d));
      days.push_back(r);
    }
    Store(days);
  }
  template <class W>
  W* Find(QWidget& window, const char* name) {
    W* w = window.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static void Leave(QWidget* box) {
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
  }

  // Saves the plan the dialog proposes over the March days up to
  // `lastDay` and runs `check` on its chart window, all in the language.
  void OpenPlanChart(const std::string& language, int lastDay, const std::function<void(frmSimulationGraph&)>& check);
  void CheckChartWindow(frmSimulationGraph& chart, bool english);
  void CheckFirstPageAfterABreak(frmSimulationGraph& chart, bool english);

  QWidget mainWindow;
};

TEST_F(SimulationWindowsTest, EnglishLayoutInKilograms) {
  StoreMarch(false);
  {
    frmSimulationWeight dialog(&mainWindow);
    EXPECT_EQ(GetDialogOpen(), kTrue);
    EXPECT_EQ(dialog.geometry().center(), mainWindow.geometry().center());
    EXPECT_TRUE(dialog.GetEngFlag());
    EXPECT_FALSE(Find<QRadioButton>(dialog, "optActKind_0")->isVisibleTo(&dialog));
    EXPECT_EQ(Find<QLabel>(dialog, "lblNote")->font().pointSize(), 8);
    EXPECT_EQ(Find<QLabel>(dialog, "txtUserWeight")->text(), "65.2");
    EXPECT_EQ(Find<QComboBox>(dialog, "cmbDietPeriod")->currentIndex(), 2);
    EXPECT_TRUE(Find<QComboBox>(dialog, "cmbAverage")->isVisibleTo(&dialog));
    // The BMI chart drawn at the picture box's size, shown from its file.
    const QImage bmi = FilePicture(platform::NativePath(Ini_GetTempDataPath() + "bmi.bmp"));
    EXPECT_EQ(bmi.size(), Find<QWidget>(dialog, "pictureContena")->size());
    EXPECT_EQ(Shown(Find<QLabel>(dialog, "imgBmi")), bmi);
    // The user's own picture (the third) in the icon box.
    const QImage icon(QString::fromStdString((db.Tree().App() / "picture/main/user_icon3.png").string()));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(Shown(Find<QLabel>(dialog, "picIcon")), icon.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(Keys().empty());
    vt::test::ExpectMatchesReference(vt::test::WindowPicture(dialog),
                                     vt::test::FormsReference("simulation-weight-en.png"));

    // Kilograms: a letter stays until the box is left, which refuses it.
    QLineEdit* start = Find<QLineEdit>(dialog, "txtStartWeight");
    start->setText("7a");
    EXPECT_EQ(start->text(), "7a");
    Leave(start);
    EXPECT_EQ(Keys(), std::vector<std::string>{"DSIM-I-0002"});
    dialog.reject();
  }
  EXPECT_EQ(GetDialogOpen(), kFalse);
}

TEST_F(SimulationWindowsTest, JapaneseLayoutInPounds) {
  vt::test::UseLanguageSet("0");
  StoreMarch(true);
  db.Exec("UPDATE [USER] SET FIRST_NAME = '太郎', MIDDLE_NAME = '', LAST_NAME = '山田'");
  frmSimulationWeight dialog(&mainWindow);
  EXPECT_FALSE(dialog.GetEngFlag());
  EXPECT_TRUE(dialog.GetUnitFlag());
  EXPECT_TRUE(Find<QRadioButton>(dialog, "optActKind_0")->isVisibleTo(&dialog));
  EXPECT_FALSE(Find<QComboBox>(dialog, "cmbAverage")->isVisibleTo(&dialog));
  EXPECT_EQ(Find<QLabel>(dialog, "lblHeightFeetInch")->text(), "5 ft 9in");
  vt::test::ExpectMatchesReference(vt::test::WindowPicture(dialog),
                                   vt::test::FormsReference("simulation-weight-ja.png"));

  // Pounds: only a whole number can be typed.
  QLineEdit* start = Find<QLineEdit>(dialog, "txtStartWeight");
  start->setText("7a");
  EXPECT_EQ(start->text(), "7");
  EXPECT_TRUE(Find<QPushButton>(dialog, "btnReCalc")->isEnabled());
  dialog.reject();
}

TEST_F(SimulationWindowsTest, MissingBackgroundIsTracedAndTheDialogOpens) {
  StoreMarch(false);
  std::filesystem::remove(db.Tree().App() / "picture" / "simulation" / "background.png");
  frmSimulationWeight dialog(&mainWindow);
  EXPECT_EQ(Find<QLabel>(dialog, "txtUserWeight")->text(), "65.2");
  const std::string log = vt::test::ReadFile(db.Tree().Root() / "log" / "trace.log");
  EXPECT_NE(log.find("image file not found: SIMULATION,IMAGE_IMGSIMULATION"), std::string::npos);
  dialog.reject();
}

// The saved plan's chart window in each language: its captions from the
// language's resource INI, its chart from the language's chart settings.
TEST_F(SimulationWindowsTest, SavedPlanChartWindowInEnglish) {
  OpenPlanChart("1", 29, [this](frmSimulationGraph& chart) { CheckChartWindow(chart, true); });
}
TEST_F(SimulationWindowsTest, SavedPlanChartWindowInJapanese) {
  OpenPlanChart("0", 29, [this](frmSimulationGraph& chart) { CheckChartWindow(chart, false); });
}

// A plan made three weeks after the last download (Monday 03/12) opens on
// its first five weeks with its line, in both languages.
TEST_F(SimulationWindowsTest, PlanThreeWeeksAfterTheLastDownloadInEnglish) {
  OpenPlanChart("1", 12, [this](frmSimulationGraph& chart) { CheckFirstPageAfterABreak(chart, true); });
}
TEST_F(SimulationWindowsTest, PlanThreeWeeksAfterTheLastDownloadInJapanese) {
  OpenPlanChart("0", 12, [this](frmSimulationGraph& chart) { CheckFirstPageAfterABreak(chart, false); });
}

// A saved plan whose user's measured range cannot be read (the days' table
// is gone): the window opens without a chart or dates, its pickers keep the
// dates they opened with, and neither view change nor paging lays a range.
TEST_F(SimulationWindowsTest, PlanChartWithoutItsMeasuredRangeKeepsItsPickers) {
  StoreMarch(false);
  const PlanSummaryInputs shown = SavePlan("dd\\.MM\\.yyyy");
  db.Exec("DROP TABLE [DAY_MEASUREMENT]");
  frmSimulationGraph chart(shown, &mainWindow, QSize(780, 640));
  const QDate opened = QDateEdit().date();
  const auto unchanged = [&](const char* after) {
    SCOPED_TRACE(after);
    EXPECT_EQ(Find<QDateEdit>(chart, "dateChartFrom")->date(), opened);
    EXPECT_EQ(Find<QDateEdit>(chart, "dateChartTo")->date(), opened);
    EXPECT_EQ(Find<QLabel>(chart, "lblDateRange")->text(), "");
    EXPECT_FALSE(Find<QPushButton>(chart, "cmdPrevious")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(chart, "cmdNext")->isEnabled());
    EXPECT_TRUE(Find<QLabel>(chart, "imgChart")->pixmap().isNull());
  };
  unchanged("opening");
  Find<QRadioButton>(chart, "optDays_3")->click();
  unchanged("six months");
  emit Find<QPushButton>(chart, "cmdNext")->clicked();
  unchanged("next");
  EXPECT_EQ(Find<QLabel>(chart, "txtDietStart")->text(), "02.04.2012");
  chart.reject();
}

void SimulationWindowsTest::OpenPlanChart(const std::string& language, int lastDay,
                                          const std::function<void(frmSimulationGraph&)>& check) {
  vt::test::UseLanguageSet(language);
  if (language == "1")
    std::filesystem::copy_file(db.Tree().Conf() / "graph_en.cnf", db.Tree().Conf() / "graph.cnf",
                               std::filesystem::copy_options::overwrite_existing);
  StoreMarch(false, lastDay);
  // A picture left from an earlier chart never stands in for a new one.
  const auto stale = db.Tree().Root() / "temp" / "simulation.bmp";
  vt::test::WriteFile(stale, "stale");
  frmSimulationWeight dialog(&mainWindow);
  Find<QPushButton>(dialog, "btnReCalc")->click();
  Find<QPushButton>(dialog, "btnSave")->click();
  EXPECT_EQ(PlanRows().size(), 14u);
  ASSERT_TRUE(Find<QPushButton>(dialog, "btnGraph")->isEnabled());

  bool shown = false;
  platform::ScopedModalHook hook([&](QDialog& window) {
    auto* chart = dynamic_cast<frmSimulationGraph*>(&window);
    ASSERT_NE(chart, nullptr);
    shown = true;
    check(*chart);
    chart->reject();
  });
  Find<QPushButton>(dialog, "btnGraph")->click();
  EXPECT_TRUE(shown);
  dialog.reject();
}

void SimulationWindowsTest::CheckChartWindow(frmSimulationGraph& chart, bool english) {
  EXPECT_EQ(GetDialogOpen(), kTrue);  // still the dialog's
  EXPECT_EQ(vt::test::ReadFile(db.Tree().Root() / "temp" / "sim.txt"), "20120402,65.2\r\n20120701,64.2\r\n");
  EXPECT_EQ(Find<QLabel>(chart, "txtWeightStart")->text(), "65.2kg");
  EXPECT_EQ(Find<QLabel>(chart, "txtBMINow")->text(), "0.0kg");
  EXPECT_EQ(Find<QLabel>(chart, "lblDateRange")->text().toStdString(),
            english ? "From  2012/03/16  To  2012/04/12" : "期間  2012/03/16  ～  2012/04/12");
  EXPECT_FALSE(Find<QPushButton>(chart, "cmdPrevious")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(chart, "cmdNext")->isEnabled());
  EXPECT_EQ(Find<QLabel>(chart, "txtBMIStart")->text(), "22.6");
  // The plan chart drawn at the picture box's size, shown from its file.
  const auto bitmap = db.Tree().Root() / "temp" / "simulation.bmp";
  const QImage first = FilePicture(bitmap);
  EXPECT_EQ(first.size(), Find<QWidget>(chart, "pictureContena")->size());
  QLabel* shown = Find<QLabel>(chart, "imgChart");
  EXPECT_EQ(Shown(shown), first);
  // A press and release that resized the window makes the next chart anew.
  chart.Step().MousePressed(760, 600);
  chart.Step().MouseReleased(760, 600);
  EXPECT_FALSE(chart.Step().Redraw());
  chart.Step().MouseReleased(800, 600);
  EXPECT_TRUE(chart.Step().Redraw());
  vt::test::ExpectMatchesReference(
      vt::test::WindowPicture(chart),
      vt::test::FormsReference(english ? "simulation-graph-en.png" : "simulation-graph-ja.png"));

  // The next week, drawn into the same file within the same second, shows
  // the new picture.
  Find<QPushButton>(chart, "cmdNext")->click();
  const QImage next = FilePicture(bitmap);
  EXPECT_NE(next, first);
  EXPECT_EQ(Shown(shown), next);
  // A chart that cannot be written shows no picture, never the older one.
  std::filesystem::remove(bitmap);
  std::filesystem::create_directories(bitmap / "taken");
  ASSERT_TRUE(Find<QPushButton>(chart, "cmdNext")->isEnabled());
  Find<QPushButton>(chart, "cmdNext")->click();
  EXPECT_TRUE(chart.Step().Form().picture.empty());
  EXPECT_TRUE(shown->pixmap().isNull());
  EXPECT_NE(vt::test::ReadFile(db.Tree().Root() / "log" / "trace.log").find("CreateGraphBMPSolen: 220"),
            std::string::npos);
  std::filesystem::remove_all(bitmap);
}

void SimulationWindowsTest::CheckFirstPageAfterABreak(frmSimulationGraph& chart, bool english) {
  EXPECT_EQ(Find<QLabel>(chart, "txtNow")->text(), "2012/03/12");
  EXPECT_EQ(Find<QLabel>(chart, "lblDateRange")->text().toStdString(),
            english ? "From  2012/03/13  To  2012/04/16" : "期間  2012/03/13  ～  2012/04/16");
  EXPECT_FALSE(Find<QPushButton>(chart, "cmdPrevious")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(chart, "cmdNext")->isEnabled());
  vt::test::ExpectMatchesReference(vt::test::WindowPicture(chart),
                                   vt::test::FormsReference(english ? "simulation-graph-three-weeks-en.png"
                                                                    : "simulation-graph-three-weeks-ja.png"));
  // The six-month view around the last download already reaches the plan.
  Find<QRadioButton>(chart, "optDays_3")->click();
  EXPECT_EQ(Find<QLabel>(chart, "lblDateRange")->text().toStdString(),
            english ? "From  2011/12/20  To  2012/05/07" : "期間  2011/12/20  ～  2012/05/07");
}

}  // namespace
