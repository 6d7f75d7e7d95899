// The installed program under a real X server on the days of the device
// emulator's sample device, downloaded into its database by the program's
// own download steps: the chart view is driven with mouse clicks on its
// buttons where they are shown, through every chart kind and period and the
// date moves; each kind's window is compared with its reference picture.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QDialog>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <thread>

#include "DeviceImage.h"
#include "ReferencePicture.h"
#include "ScreenPointer.h"
#include "TempTree.h"
#include "TiedProcess.h"
#include "X11Session.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "db/CommonADO.h"
#include "db/QVDBAccess.h"
#include "chartdata/tests/ChartDbFixture.h"
#include "device/DXCommon.h"
#include "forms/TerminalReceive.h"
#include "seams/MessageBoxes.h"
#include "seams/ModalDialogs.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr char kSample[] = "vero-normal-jpn";
constexpr char kUser[] = "U000000001";
constexpr char kDrawn[] = "DrawChart           |Normal END";

// A copy of the staged tree as an installation holds it (program folder
// linked, settings copied, full trace, no compaction at the end) with the
// database the set-up tool makes; the database calls of the test run on it.
class InstalledCopy {
 public:
  InstalledCopy() {
    const fs::path stage = vt::test::StageDir();
    fs::copy(stage / "app", Root() / "app", fs::copy_options::recursive | fs::copy_options::create_hard_links);
    for (const char* d : {"conf", "help"}) fs::copy(stage / d, Root() / d, fs::copy_options::recursive);
    for (const char* d : {"data/mdb", "log", "temp"}) fs::create_directories(Root() / d);
    fs::remove(Root() / "conf/deploy.cnf");
    std::string config = vt::test::ReadFile(Root() / "conf/config.cnf");
    config = std::regex_replace(config, std::regex("LOG_LEVEL=1"), "LOG_LEVEL=0");
    config = std::regex_replace(config, std::regex("COMPACT_DB=1"), "COMPACT_DB=0");
    vt::test::WriteFile(Root() / "conf/config.cnf", config);
    setup_ = std::system(("cd '" + (Root() / "app").string() + "' && ./dbsetup >/dev/null").c_str());
  }
  const fs::path& Root() const { return dir_.Path(); }
  bool Made() const { return setup_ == 0; }
  std::string Trace() const { return vt::test::ReadFile(Root() / "log/trace.log"); }

  // Runs `work` on the open database, from the program's folder.
  void WithDatabase(const std::function<void()>& work) const {
    const fs::path previous = fs::current_path();
    fs::current_path(Root() / "app");
    Ini_InitConfigPath();
    std::string path, password;
    ASSERT_EQ(QVDB_Open(path, password), 0);
    work();
    QVDB_Close();
    SetConfigPath("");
    fs::current_path(previous);
  }

 private:
  vt::test::TempDir dir_;
  int setup_ = -1;
};

int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The sample device's rows stored under a user.
int StoredDays(const std::string& userId) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(DBConnection(), "SELECT count(*) FROM [DAY_MEASUREMENT] WHERE [USER_ID] = ?", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, userId.c_str(), -1, SQLITE_TRANSIENT);
  const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
  sqlite3_finalize(st);
  return n;
}

// The program's main window under Xvfb, clicked on with the pointer: each
// click waits for the chart it draws and for the window to settle.
class ChartView {
 public:
  ChartView(vt::test::X11Session& x, const InstalledCopy& tree, unsigned window)
      : x_(x), pointer_(x.Display()), tree_(tree), window_(window) {}
  bool PointerOk() const { return pointer_.Ok(); }

  // Where the button is shown, by any of its looks (the pictures the
  // installation's resource settings name for it).
  std::optional<QRect> Find(const std::string& button) {
    const QImage screen = x_.Grab(window_);
    for (const std::string& key : PictureKeys(button)) {
      std::string relative = GetIniString((tree_.Root() / "conf/resource.ini").string(), "USERSELECTION", key);
      std::replace(relative.begin(), relative.end(), '\\', '/');
      const QImage picture(QString::fromStdString((tree_.Root() / "app" / relative).string()));
      if (auto at = vt::test::FindPicture(screen, picture)) return at;
    }
    return {};
  }

  // Clicks the button and returns the settled window once its chart is drawn.
  QImage Press(const std::string& button) {
    const auto at = Find(button);
    if (!at) {
      ADD_FAILURE() << button << " is not shown";
      return {};
    }
    const int before = CountOf(tree_.Trace(), kDrawn);
    pointer_.Click(window_, at->center());
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (CountOf(tree_.Trace(), kDrawn) == before && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(50ms);
    if (CountOf(tree_.Trace(), kDrawn) == before) ADD_FAILURE() << button << ": no chart drawn";
    return Settled();
  }

  // The window once two looks 150 ms apart are the same.
  QImage Settled() {
    QImage last = x_.Grab(window_);
    for (int i = 0; i < 40; ++i) {
      std::this_thread::sleep_for(150ms);
      QImage now = x_.Grab(window_);
      if (now == last) break;
      last = std::move(now);
    }
    return last;
  }

 private:
  static std::vector<std::string> PictureKeys(const std::string& button) {
    if (button.rfind("btnGraph", 0) == 0) {
      const std::string n = button.substr(8);
      return {"IMAGE_GRAPHBTN" + n + "_UP_SXGA", "IMAGE_GRAPHBTN" + n + "_DOWN_SXGA"};
    }
    std::string name = button.substr(3);  // btnSixMonths: SIXMONTHS
    std::transform(name.begin(), name.end(), name.begin(), ::toupper);
    return {"IMAGE_" + name + "_UP", "IMAGE_" + name + "_DOWN", "IMAGE_EX" + name + "_UP",
            "IMAGE_EX" + name + "_DOWN"};
  }

  vt::test::X11Session& x_;
  vt::test::ScreenPointer pointer_;
  const InstalledCopy& tree_;
  unsigned window_;
};

// The picture with the given places painted over, to compare the rest.
QImage Without(QImage picture, const std::vector<QRect>& places) {
  QPainter painter(&picture);
  for (const QRect& r : places) painter.fillRect(r, Qt::magenta);
  return picture;
}

void ExpectReference(const QImage& shot, const std::string& name) {
  SCOPED_TRACE(name);
  const fs::path out = fs::path(VT_BINARY_DIR) / "tests" / ("chart-view-x11-" + name + ".png");
  shot.save(QString::fromStdString(out.string()));
  vt::test::ExpectMatchesReference(shot, vt::test::SourceDir() / "tests/e2e/data" / out.filename(), 48, 0.002);
}

// Downloads the plugged device's days into the tree's database through the
// program's own download (its dialogs run to their end; any message box is
// a failure), for a user already bound to the device.
void DownloadDays(const InstalledCopy& tree, const fs::path& devices, const std::string& cpuNo) {
  const std::pair<const char*, std::string> variables[] = {{"VANTREL_LIB_DIR", (tree.Root() / "app").string()},
                                                           {"VANTREL_DEVICE_DIR", devices.string()},
                                                           {"VANTREL_USB_BACKENDS", "emulator"}};
  for (const auto& [name, value] : variables) setenv(name, value.c_str(), 1);
  tree.WithDatabase([&] {
    chartfix::StoredUser user;  // registered, never downloaded
    user.userId = kUser;
    chartfix::InsertUser(user);
    ASSERT_EQ(QVDB_SetUserIdOnCPUNo(cpuNo, kUser), kTrue);
    SetLanguage(Ini_GetLang());
    ASSERT_NE(LoadMessageResource(), kFalse);
    platform::ScopedScriptedBoxes boxes;
    platform::ScopedModalHook hook([](QDialog& dialog) {
      // The device holds days from before the user's first download: yes,
      // download them.
      if (dialog.objectName() == "frmRecvMsgAlertReset")
        if (auto* receive = dialog.findChild<QPushButton*>("btnReceive")) receive->click();
      const auto until = std::chrono::steady_clock::now() + 60s;
      while (dialog.isVisible() && std::chrono::steady_clock::now() < until)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (dialog.isVisible()) {
        ADD_FAILURE() << dialog.objectName().toStdString() << " waits for an answer";
        dialog.reject();
      }
    });
    EXPECT_EQ(RunAutomaticDownload(), kTrue);
    EXPECT_EQ(boxes->Keys(), std::vector<std::string>{});
    WriteIniString(GetConfigPath(), "OTHER", "LAST_USER_ID", kUser);
  });
  for (const auto& [name, value] : variables) unsetenv(name);
  ResetSharedStateForTests();
  DX_ResetStateForTests();
  ResetMessageResourceForTests();
}

}  // namespace

TEST(ChartViewEndToEnd, EveryKindPeriodAndDateMoveOnTheDownloadedSampleDays) {
  InstalledCopy tree;
  ASSERT_TRUE(tree.Made());
  const auto samples = devimage::SampleDescriptions();
  const auto sample = std::find_if(samples.begin(), samples.end(), [](const auto& s) { return s.name == kSample; });
  ASSERT_NE(sample, samples.end());
  {
    vt::test::TempDir devices;
    const pid_t emulator = vt::test::StartTiedProcess(
        {(tree.Root() / "app/daxomer-emulator").string(), "--dir", devices.Path().string(), "--name", "sample",
         "--image", (vt::test::StageDir() / "samples" / (std::string(kSample) + ".img")).string()});
    ASSERT_GT(emulator, 0);
    for (int i = 0; i < 100 && !fs::exists(devices / "sample.sock"); ++i) std::this_thread::sleep_for(50ms);
    DownloadDays(tree, devices.Path(), sample->description.cpuNo);
    kill(emulator, SIGTERM);
    waitpid(emulator, nullptr, 0);
  }
  tree.WithDatabase([&] { EXPECT_EQ(StoredDays(kUser), sample->description.days); });

  // The installed program, no device plugged in, starts on that user's charts.
  vt::test::X11Session x(1280, 1024);
  ASSERT_TRUE(x.Ok()) << "Xvfb did not start";
  vt::test::TempDir noDevices;
  const pid_t program = vt::test::StartTiedProcess(
      {"/usr/bin/env", "DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb", "VANTREL_DEVICE_DIR=" + noDevices.Path().string(),
       (tree.Root() / "app/Vantrel").string()});
  ASSERT_GT(program, 0);
  const unsigned window = x.WaitForWindow("Vantrel - Charts", 60s);
  ASSERT_NE(window, 0u) << tree.Trace();
  ChartView view(x, tree, window);
  ASSERT_TRUE(view.PointerOk()) << "no XTEST on the X server";
  std::this_thread::sleep_for(500ms);
  ExpectReference(view.Settled(), "evaluation-week");

  // Every kind, each in one of the periods; between them the periods.
  struct Step {
    const char* button;
    const char* picture;  // "": no reference picture for this step
  } steps[] = {
      {"btnMonth", ""},
      {"btnGraph2", "steps-month"},
      {"btnSixMonths", ""},
      {"btnGraph3", "activity-energy-six-months"},
      {"btnWeek", ""},
      {"btnGraph4", "total-energy-week"},
      {"btnGraph5", "activity-minutes-week"},
      {"btnGraph6", "distance-week"},
      {"btnGraph7", "exercise-week"},
      {"btnDay", "one-day"},
      {"btnGraph1", ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    const QImage shot = view.Press(s.button);
    if (*s.picture) ExpectReference(shot, s.picture);
  }

  // The dates: back a step and next again shows the same chart (only the
  // date buttons' looks differ); back and then the latest, the same window.
  const QImage latest = view.Press("btnDateLatest");
  std::vector<QRect> dateButtons;
  for (const char* b : {"btnDateBack", "btnDateNext", "btnDateLatest"})
    if (const auto at = view.Find(b)) dateButtons.push_back(*at);
  ASSERT_EQ(dateButtons.size(), 3u);
  const QImage back = view.Press("btnDateBack");
  EXPECT_GT(vt::test::DifferentShare(Without(back, dateButtons), Without(latest, dateButtons), 48), 0.002);
  const QImage next = view.Press("btnDateNext");
  EXPECT_EQ(vt::test::DifferentShare(Without(next, dateButtons), Without(latest, dateButtons), 0), 0);
  view.Press("btnDateBack");
  EXPECT_EQ(vt::test::DifferentShare(view.Press("btnDateLatest"), latest, 0), 0);

  x.RequestClose(window);
  int status = -1;
  for (int i = 0; i < 1200 && waitpid(program, &status, WNOHANG) != program; ++i) std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program did not end";
  if (!WIFEXITED(status)) kill(program, SIGKILL);
  const std::string trace = tree.Trace();
  EXPECT_EQ(trace.find("|2|"), std::string::npos) << trace;
}
