// The splash, version and progress windows on a real installed tree.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <filesystem>
#include <ostream>

#include "ReferencePicture.h"
#include "batch/CsvImport.h"
#include "core/IniFileAccess.h"
#include "core/QVIniAccess.h"
#include "db/CompactDB.h"
#include "forms/frmProgressBar.h"
#include "forms/frmSplash.h"
#include "forms/frmVersion.h"
#include "jobs/JobTable.h"
#include "testsupport/core/LanguageSet.h"
#include "testsupport/mainwin/MainWindowFixture.h"
#include "widgets/ModalDialogs.h"

namespace fs = std::filesystem;

// Rectangles in failure messages as width x height + left + top.
static void PrintTo(const QRect& r, std::ostream* out) {
  *out << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}

namespace {

// Fixture for tests that build the real windows over the installed tree prepared by
// MainWindowFixture and judge them by widget state, the trace log, reference pictures and files
// left on disk. A modal window blocks its caller, so a ScopedModalHook looks at it while it is up,
// copies what it needs into locals and closes it. The progress dialog needs no hook, because it
// ends its own RunModal when its job returns. Pictures are absent until a test calls CopyPictures,
// which leaves the missing-picture path testable.
class SmallWindowsTest : public MainWindowFixture {
 protected:
  SmallWindowsTest() { Ini_InitConfigPath(); }
  // The pictures the build drew into the staged tree.
  void CopyPictures() {
    // Without an overwrite option the copy throws when a target file already exists, so a test
    // calls this at most once, before it builds a window.
    fs::copy(vt::test::StageDir() / "app/picture", db_.Tree().App() / "picture", fs::copy_options::recursive);
  }
};

}  // namespace

TEST_F(SmallWindowsTest, TheVersionWindowRaisesTheDialogFlagWhileOpen) {
  CopyPictures();
  bool flagWhileOpen = false;
  QString title;
  bool picture = false, icon = false;
  {
    platform::ScopedModalHook hook([&](QDialog& dialog) {
      // Read inside the hook, since the flag is down again by the time ShowVersionWindow returns.
      flagWhileOpen = GetDialogOpen() != kFalse;
      title = dialog.windowTitle();
      picture = !dialog.findChild<QLabel*>("imgBG")->pixmap().isNull();
      icon = !dialog.windowIcon().isNull();
      dialog.close();
    });
    ShowVersionWindow(nullptr);
  }
  EXPECT_TRUE(flagWhileOpen);
  EXPECT_EQ(GetDialogOpen(), kFalse);
  EXPECT_EQ(title, "Vantrelのバージョン情報");
  EXPECT_TRUE(picture);
  EXPECT_TRUE(icon);
  const std::string trace = Trace();
  const auto load = trace.find("frmVersion          |Form_Load Start");
  const auto unload = trace.find("frmVersion          |Form_Unload Start");
  // npos is the largest size value, so without these asserts a missing unload line would still
  // satisfy "load < unload".
  ASSERT_NE(load, std::string::npos) << trace;
  ASSERT_NE(unload, std::string::npos);
  EXPECT_LT(load, unload);
}

// The splash and the version window of each edition, as the language step
// installs its pictures, against their reference pictures: each shows the
// product's name and words of its own language only, the version window
// the name and the version.
TEST_F(SmallWindowsTest, TheSplashAndVersionWindowsShowTheirEditionsWords) {
  CopyPictures();
  for (const std::string language : {"0", "1"}) {
    const std::string code = LanguageSetCode(language);
    SCOPED_TRACE(code);
    vt::test::UseLanguageSet(language);
    // Lays the edition's pictures over the common ones, and on the second pass over the first
    // edition's, hence overwrite_existing. It must come before the windows are built, because they
    // look up their pictures while being constructed.
    fs::copy(vt::test::StageDir() / "app/lang" / code / "picture", db_.Tree().App() / "picture",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    frmSplash splash;
    vt::test::ExpectMatchesReference(splash.grab().toImage(), vt::test::FormsReference("frmSplash-" + code + ".png"));
    frmVersion version;
    EXPECT_EQ(version.windowTitle().toStdString(), GetIniString(GetResourceIniPath(), "VERSION", "CAPTION_TITLE"));
    vt::test::ExpectMatchesReference(version.grab().toImage(), vt::test::FormsReference("frmVersion-" + code + ".png"));
  }
  EXPECT_FALSE(Traced("image file not found"));
}

// CopyPictures is left out on purpose here. The traces are expected without showing either window,
// so the lookup belongs to construction; each trace names the INI section and key of the picture,
// not its path.
TEST_F(SmallWindowsTest, MissingPicturesKeepTheDesignedLookAndAreTraced) {
  frmVersion window;
  EXPECT_TRUE(window.findChild<QLabel*>("imgBG")->pixmap().isNull());
  EXPECT_TRUE(Traced("image file not found: VERSION,IMAGE_BACK"));
  EXPECT_TRUE(Traced("image file not found: VB_COMMON,FORM_ICON"));
  frmSplash splash;
  EXPECT_TRUE(Traced("image file not found: SPLASH,IMAGE_BACK"));
}

TEST_F(SmallWindowsTest, ThePictureFillsEitherWindowAtAnySize) {
  CopyPictures();
  frmSplash splash;
  frmVersion version;
  // The casts give both list entries one type, which a braced list in a range-for needs.
  for (QWidget* window : {static_cast<QWidget*>(&splash), static_cast<QWidget*>(&version)}) {
    window->resize(333, 211);
    window->show();
    auto* image = window->findChild<QLabel*>("imgBG");
    EXPECT_EQ(image->geometry(), QRect(0, 0, 333, 211));
    EXPECT_TRUE(image->hasScaledContents());
    window->hide();
  }
  // Showing and hiding must not bring back the designed 480 x 300 size.
  EXPECT_EQ(splash.size(), QSize(333, 211));
}

// The splash (480 x 300) stands in the middle of the screen windows appear
// on, wherever that screen lies on the desktop; the version window
// (400 x 270) in the middle of the main window, wherever that is.
TEST_F(SmallWindowsTest, TheSplashIsCentredOnItsScreenAndTheVersionWindowOverTheMainWindow) {
  // The expected corner is the screen's origin plus half the space left over. For the second
  // screen, x = 1920 + (1024 - 480) / 2 = 2192 and y = 0 + (768 - 300) / 2 = 234; for the one
  // above, y = -600 + (600 - 300) / 2 = -450.
  const struct {
    platform::ScreenPoint origin;
    platform::ScreenSize size;
    QPoint splash;
  } screens[] = {
      {{0, 0}, {1280, 1024}, {400, 362}},
      {{1920, 0}, {1024, 768}, {2192, 234}},  // a second screen right of the first
      {{0, -600}, {800, 600}, {160, -450}},   // one above it
  };
  for (const auto& s : screens) {
    SCOPED_TRACE(testing::Message() << s.origin.x << "," << s.origin.y);
    screen_ = platform::FixedScreenInfo{s.size, s.size, s.origin, s.origin};
    frmSplash splash;
    splash.show();
    EXPECT_EQ(splash.geometry(), QRect(s.splash, QSize(480, 300)));
    splash.hide();
  }

  screen_ = platform::FixedScreenInfo{{1280, 1024}, {1280, 984}};
  // The second place starts at x = 2000, beyond the 1280 wide screen, so centring on the screen
  // instead of the main window would fail. There the dialog's corner is (2000 + 200, 100 + 165) =
  // (2200, 265), and both centres come to (2399, 399).
  for (const QRect& place : {QRect(0, 0, 1280, 984), QRect(2000, 100, 800, 600)}) {
    QWidget main;
    main.setGeometry(place);
    main.show();
    // Stays an empty rectangle if the hook never runs, which the size check below then catches.
    QRect shown;
    platform::ScopedModalHook hook([&](QDialog& dialog) {
      shown = dialog.geometry();
      dialog.close();
    });
    ShowVersionWindow(&main);
    EXPECT_EQ(shown.size(), QSize(400, 270));
    EXPECT_EQ(shown.center(), main.geometry().center()) << "main window at " << testing::PrintToString(main.geometry());
  }
}

TEST_F(SmallWindowsTest, TheSplashHoldsForMoreThanThreeSecondsOnTheMonotonicClock) {
  // Shortly before midnight; a wall clock set back meanwhile changes nothing.
  clock_.Set(platform::ManualClock::FromLocal(2026, 3, 31, 23, 59, 59));
  frmSplash splash;
  splash.show();
  splash.repaint();
  splash.Unload();
  // The manual clock adds up the requested sleeps, so the bounds are on the time asked for: a hold
  // of exactly 3000 fails, while 3001 and 3002 pass. Starting at 23:59:59 makes the hold run
  // across midnight.
  EXPECT_GT(clock_.TotalSlept().count(), 3000);
  EXPECT_LE(clock_.TotalSlept().count(), 3002);
  EXPECT_FALSE(splash.isVisible());
}

TEST_F(SmallWindowsTest, TheProgressDialogCompactsTheDatabaseAndClosesItself) {
  std::string error;
  ASSERT_TRUE(InstallDefaultDatabase(error)) << error;
  frmProgressBar dialog;
  // The empty cancel caption goes with a hidden cancel button, and 100 is the full bar that the
  // finished job must reach.
  dialog.ProcSetExecParam(kJobCompactDB, "Vantrel", "Optimizing", "", 100, 0, false);
  dialog.ProcSetCompactDB("..\\data\\mdb\\ZOLT.mdb");
  bool flagDuring = false;
  // The fault callback serves only as a probe: it runs in the middle of the compaction, while the
  // dialog is open, and injects no failure.
  SetCompactFaultForTests([&](CompactStep) { flagDuring = GetDialogOpen() != kFalse; });
  platform::RunModal(dialog);
  // The callback holds a reference to a local of this test, so it has to be cleared before that
  // local goes away.
  SetCompactFaultForTests({});
  EXPECT_EQ(dialog.ProcGetExecRetParam(), 0);
  EXPECT_TRUE(flagDuring);
  EXPECT_EQ(GetDialogOpen(), kFalse);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle(), "Vantrel");
  EXPECT_EQ(dialog.findChild<QLabel*>("lblStatus")->text(), "Optimizing");
  EXPECT_TRUE(dialog.findChild<QPushButton*>("cmdCancel")->isHidden());
  EXPECT_FLOAT_EQ(dialog.Bar().value, 100);
  EXPECT_EQ(dialog.findChild<QProgressBar*>("progressExec")->value(),
            dialog.findChild<QProgressBar*>("progressExec")->maximum());
  // A successful run keeps the previous database as ".bak" and leaves no ".org" file behind.
  EXPECT_TRUE(fs::exists(db_.File().string() + ".bak"));
  EXPECT_FALSE(fs::exists(db_.File().string() + ".org"));
}

TEST_F(SmallWindowsTest, KindsWithoutAJobCloseTheDialogWithMinusOne) {
  // None of these numbers has a job registered, negative ones included. The dialog must still
  // close by itself, as nothing else here would end RunModal.
  for (std::int32_t kind : {0, 5, 9, -3}) {
    frmProgressBar dialog;
    dialog.ProcSetExecParam(kind, "t", "s", "Cancel", 10, 0, true);
    platform::RunModal(dialog);
    EXPECT_EQ(dialog.ProcGetExecRetParam(), -1) << kind;
    EXPECT_FALSE(dialog.isVisible());
  }
  EXPECT_EQ(GetDialogOpen(), kFalse);
}

TEST_F(SmallWindowsTest, AJobReportsOnTheBarAndReadsTheCancelButton) {
  // Replaces the CSV import in the shared job table, so the dialog's own path from start to result
  // runs with a job whose steps are known.
  SetProgressJob(kJobCsvImport, [](ProgressJobData& data, ProgressView& view) {
    view.SetProgressbarValue(60);
    view.CntUpProgressbar(20);
    auto& dialog = dynamic_cast<frmProgressBar&>(view);
    // Clicking from within the job sets the cancel request at once, so the question at the end of
    // the job already sees it.
    dialog.findChild<QPushButton*>("cmdCancel")->click();
    view.ChangeLabelCaption("half way");
    data.importFilesSeen = 3;
    data.resultText = "seen 3";
    // GroupNotDeleted comes back as result 3 below, which proves that the job saw the cancel; Done
    // would have given a different result.
    return view.ProcGetCancelParam() ? JobStatus::GroupNotDeleted : JobStatus::Done;
  });
  frmProgressBar dialog;
  dialog.ProcSetExecParam(kJobCsvImport, "Import", "Reading", "Cancel", 100, 10, true);
  dialog.ProcSetCSVImportParam("/nowhere");
  platform::RunModal(dialog);
  // Puts the real import back, because the table outlives this test and the CSV test below runs
  // the same job kind.
  SetProgressJob(kJobCsvImport, CSVBatchImport);
  std::int32_t seen = 0, imported = 0, result = 0;
  std::string text;
  dialog.ProcGetCSVImportParam(seen, imported, text, result);
  EXPECT_EQ(result, 3);
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(text, "seen 3");
  EXPECT_TRUE(dialog.ProcGetCancelParam());
  // 60 set plus 20 counted up. The dialog leaves the bar where the job stopped and does not fill
  // it to 100.
  EXPECT_FLOAT_EQ(dialog.Bar().value, 80);
  EXPECT_EQ(dialog.findChild<QLabel*>("lblStatus")->text(), "half way");
  EXPECT_TRUE(Traced("cmdCancel_Click Start"));
}

TEST_F(SmallWindowsTest, TheCsvJobsRunThroughTheDialog) {
  std::string error;
  ASSERT_TRUE(InstallDefaultDatabase(error)) << error;
  db_.Open();
  vt::test::TempDir folder;
  {
    // An empty folder: nothing seen, nothing imported, the bar full.
    frmProgressBar dialog;
    dialog.ProcSetExecParam(kJobCsvImport, "Import", "Reading", "Cancel", 10, 0, true);
    dialog.ProcSetCSVImportParam(folder.Path().string());
    platform::RunModal(dialog);
    // Starting at -1 shows that the zeros below were really handed back by the dialog.
    std::int32_t seen = -1, imported = -1, result = -1;
    std::string text;
    dialog.ProcGetCSVImportParam(seen, imported, text, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(imported, 0);
    EXPECT_FLOAT_EQ(dialog.Bar().value, 10);
  }
  {
    // No user chosen: nothing written, no error line.
    frmProgressBar dialog;
    dialog.ProcSetExecParam(kJobCsvExport, "Export", "Writing", "Cancel", 10, 0, true);
    dialog.ProcSetCSVExportParam("2025/01/01", "2025/01/31", 0, folder.Path().string(), {});
    platform::RunModal(dialog);
    std::int32_t errors = -1, result = -1;
    std::string text;
    dialog.ProcGetCSVExportParam(errors, text, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(errors, 0);
  }
  QVDB_Close();
}
