// The chart view of the main window on the days of a real download from the
// emulated device: the program starts on that user's charts, every chart
// kind and period is chosen with the mouse and the dates moved; each kind's
// window is compared with its reference picture.
#include <QApplication>
#include <QDateEdit>
#include <QMouseEvent>
#include <filesystem>

#include "DownloadFixture.h"
#include "ReferencePicture.h"
#include "chartdata/GraphMakeSolen.h"
#include "forms/DateRangeCommon.h"
#include "core/FileSize.h"
#include "core/OSCheck.h"
#include "core/QVFormCommonSln.h"
#include "core/QVIniAccess.h"
#include "core/UtilCommon.h"
#include "forms/PictureButton.h"
#include "forms/frmTerminal.h"
#include "mainwin/SingleInstance.h"
#include "seams/ProgramEnd.h"
#include "seams/ScreenInfo.h"

namespace fs = std::filesystem;

namespace {

// The same id is registered, receives the download and is written as the last user, which is why
// the window opens on its charts.
constexpr char kUser[] = "U000000001";

class ChartViewAfterDownload : public vt::test::DownloadTest {
 protected:
  void SetUp() override {
    DownloadTest::SetUp();
    setenv("VANTREL_LIB_DIR", (vt::test::StageDir() / "app").c_str(), 1);
    // Answers 100 GiB (100 x 2^30 bytes) for every path, so the run does not depend on the disk of
    // the machine.
    SetFreeSpaceQueryForTests([](const std::string&) { return std::optional<std::uint64_t>(100ull << 30); });
    platform::SetScreenInfo(&screen_);
  }
  // Undoes SetUp and what the window left behind. The database is closed before the base class
  // tears down its part, and the screen pointer is cleared while screen_ still exists.
  void TearDown() override {
    QVDB_Close();
    ResetSharedStateForTests();
    ResetCommonFormatForTests();
    ResetOSCheckBindingForTests();
    ReleaseSingleInstanceForTests();
    SetFreeSpaceQueryForTests({});
    platform::SetScreenInfo(nullptr);
    unsetenv("VANTREL_LIB_DIR");
    DownloadTest::TearDown();
  }
  // Sends the press and the release straight to the widget's centre, so no real pointer is needed.
  // The release reports no button as held, and processEvents lets queued work finish before the
  // caller checks the result.
  static void Press(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at = w->rect().center();
    QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
    QApplication::processEvents();
  }
  // The window against its reference picture in the tests' data folder.
  void Compare(QWidget& window, const std::string& name) {
    const QImage shot = window.grab().toImage();
    const fs::path out = fs::path(VT_BINARY_DIR) / "tests" / (name + ".png");
    shot.save(QString::fromStdString(out.string()));
    const fs::path reference = vt::test::SourceDir() / "app/device/tests/data" / (name + ".png");
    // With this variable set the run rewrites the reference and compares nothing, so such a run
    // proves nothing about the picture.
    if (std::getenv("VT_UPDATE_REFERENCES")) {
      shot.save(QString::fromStdString(reference.string()));
      return;
    }
    const QImage expected(QString::fromStdString(reference.string()));
    if (expected.isNull()) {
      ADD_FAILURE() << "no reference picture; this run's picture is " << out;
      return;
    }
    // A negative value fails the first check, which prints the size of the shot; a mean difference
    // below 2.0 is accepted, leaving room for small differences in drawing.
    const double difference = vt::test::MeanDifference(shot, expected);
    EXPECT_GE(difference, 0) << name << ": size " << shot.width() << "x" << shot.height();
    EXPECT_LT(difference, 2.0) << "compare " << out << " with " << reference;
  }

  platform::FixedScreenInfo screen_{{1280, 1024}, {1280, 984}};
};

}  // namespace

TEST_F(ChartViewAfterDownload, EveryKindAndPeriodOfTheDownloadedDays) {
  // A model that records every value the charts show (distance and
  // exercise among them).
  devimage::Description device;
  device.kind = devimage::Kind::VeroTQ;
  // 35 days from 2026/11/01 fill the 30 days of November and 5 of December, hence the last day
  // 2026/12/05 expected below.
  device.days = 35;
  device.startDate = {2026, 11, 1};
  // A fixed seed keeps the recorded values the same from run to run, as the reference pictures
  // require.
  device.seed = 11;
  const auto image = devimage::BuildImage(device);
  RegisterUser(kUser, "DX0001");
  {
    // The inner scope ends the device's connection before the window is opened.
    PluggedDevice plugged(image.memory);
    ASSERT_EQ(Download(), kTrue) << BoxesText();
  }
  Config("OTHER", "LAST_USER_ID", kUser);
  Config("SYSTEM", "COMPACT_DB", "0");
  // Closes the database and drops the state left by the download, so that the window has to load
  // everything from what was stored, as at a program start.
  QVDB_Close();
  ResetSharedStateForTests();
  SetConfigPath("");
  fs::copy(vt::test::StageDir() / "app/picture", db_->Tree().App() / "picture",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // Forgets the download's boxes; the check at the end then concerns the window alone.
  boxes_.Clear();

  frmTerminal window;
  ASSERT_TRUE(window.Load());
  window.show();
  QApplication::processEvents();
  TerminalChart& chart = window.Chart();
  ASSERT_EQ(GetScreenState(), "S_JOB");
  EXPECT_EQ(chart.GetChartType(), 100);
  EXPECT_EQ(chart.Days().first, "2026/11/01");
  EXPECT_EQ(chart.Days().last, "2026/12/05");
  ASSERT_FALSE(chart.InterfaceFile().empty()) << BoxesText();
  auto button = [&](const char* name) { return window.findChild<PictureButton*>(name); };

  // The order matters, as each period acts on the chart chosen before it: after btnGraph7 (900)
  // the month gives 901 and six months 902. The one-day chart has its own type, 5, and the week
  // chosen from there gives 100, not 900.
  struct Step {
    const char* button;
    std::int16_t type;
    const char* picture;  // "" : no reference picture for this step
  } steps[] = {
      {"btnGraph1", 100, "chart-view-evaluation"},  {"btnGraph2", 200, "chart-view-steps"},
      {"btnGraph3", 300, "chart-view-activity-energy"}, {"btnGraph4", 500, "chart-view-total-energy"},
      {"btnGraph5", 400, "chart-view-activity-minutes"}, {"btnGraph6", 600, "chart-view-distance"},
      {"btnGraph7", 900, "chart-view-exercise"},    {"btnMonth", 901, ""},
      {"btnSixMonths", 902, ""},                    {"btnDay", 5, "chart-view-one-day"},
      {"btnWeek", 100, ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    Press(button(s.button));
    EXPECT_EQ(chart.GetChartType(), s.type);
    EXPECT_EQ(button(s.button)->Look(), ButtonLook::Down);
    EXPECT_EQ(IsFileExist(chart.InterfaceFile()), kTrue);
    if (*s.picture) Compare(window, s.picture);
  }
  // Moving the dates: back a day, then the latest again.
  Press(button("btnDateBack"));
  EXPECT_EQ(chart.GetChartType(), 100);
  EXPECT_EQ(DateToText(window.Controls().dateChartTo->date()), "2026/12/04");
  Press(button("btnDateLatest"));
  EXPECT_EQ(DateToText(window.Controls().dateChartTo->date()), "2026/12/05");
  EXPECT_TRUE(boxes_.Shown().empty()) << BoxesText();
  window.CloseFromCode();
}
