// The installed program under a real X server with the device emulator's
// sample device plugged in: its automatic download opens the chart view,
// which is driven with mouse clicks on its buttons where they are shown,
// through every chart kind and period and the date moves; each kind's window
// is compared with its reference picture.
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <optional>

#include "DeviceImage.h"
#include "InstalledTree.h"
#include "ReferencePicture.h"
#include "ScreenPointer.h"
#include "chartdata/tests/ChartDbFixture.h"

using namespace e2e;

namespace {

constexpr char kSample[] = "vero-normal-jpn";
constexpr char kUser[] = "U000000001";
constexpr char kDrawn[] = "DrawChart           |Normal END";

int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The program's main window under Xvfb, clicked on with the pointer: each
// click waits for the chart it draws and for the window to settle.
class ChartView {
 public:
  ChartView(vt::test::X11Session& x, const fs::path& root, unsigned window)
      : x_(x), pointer_(x.Display()), root_(root), window_(window) {}
  bool PointerOk() const { return pointer_.Ok(); }

  // Where the button is shown, by any of its looks (the pictures the
  // installation's resource settings name for it).
  std::optional<QRect> Find(const std::string& button) {
    const QImage screen = x_.Grab(window_);
    for (const std::string& key : PictureKeys(button)) {
      std::string relative = GetIniString((root_ / "conf/resource.ini").string(), "USERSELECTION", key);
      std::replace(relative.begin(), relative.end(), '\\', '/');
      const QImage picture(QString::fromStdString((root_ / "app" / relative).string()));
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
    const int before = Drawn();
    pointer_.Click(window_, at->center());
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (Drawn() == before && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(50ms);
    if (Drawn() == before) ADD_FAILURE() << button << ": no chart drawn";
    return Settled();
  }

  int Drawn() const { return CountOf(vt::test::ReadFile(root_ / "log/trace.log"), kDrawn); }

  // The window once its first chart is drawn.
  QImage FirstChart() {
    for (int i = 0; i < 600 && Drawn() == 0; ++i) std::this_thread::sleep_for(50ms);
    if (Drawn() == 0) ADD_FAILURE() << "no chart drawn";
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
  fs::path root_;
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

}  // namespace

TEST(ChartViewEndToEnd, EveryKindPeriodAndDateMoveOnTheDownloadedSampleDays) {
  const auto samples = devimage::SampleDescriptions();
  const auto sample = std::find_if(samples.begin(), samples.end(), [](const auto& s) { return s.name == kSample; });
  ASSERT_NE(sample, samples.end());
  StagedCopy tree;
  tree.Configure("COMPACT_DB", "0");
  tree.Configure("DOWNLOAD_DATA_RANGE", "0");  // the owner's first download takes every day unasked
  ASSERT_TRUE(tree.MakeDatabase());
  ASSERT_TRUE(WithTreeDatabase(tree.Root(), [&] {
    chartfix::StoredUser owner;
    owner.userId = kUser;
    chartfix::InsertUser(owner);
    EXPECT_EQ(QVDB_SetUserIdOnCPUNo(sample->description.cpuNo, kUser), kTrue);
  }));

  ProgramDisplay x(1280, 1024);
  ASSERT_TRUE(x.Ok()) << "Xvfb did not start";
  ScopedEnv backends("VANTREL_USB_BACKENDS", "emulator");
  const pid_t device = PlugSample(x.DeviceDir(), tree.Root() / "log/device.log", kSample);
  ASSERT_GT(device, 0);
  const pid_t program = vt::test::StartTiedProcess({(tree.Root() / "app/Vantrel").string()});
  ASSERT_GT(program, 0);
  const auto trace = [&] { return vt::test::ReadFile(tree.Root() / "log/trace.log"); };
  const unsigned window = x.WaitForWindow("Vantrel - グラフ", 60s);
  ASSERT_NE(window, 0u) << trace();
  ChartView view(x, tree.Root(), window);
  ASSERT_TRUE(view.PointerOk()) << "no XTEST on the X server";
  ExpectReference(view.FirstChart(), "evaluation-week");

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
  EXPECT_EQ(RunToEnd(program, 60s), 0);
  kill(device, SIGTERM);
  waitpid(device, nullptr, 0);
  EXPECT_EQ(Query(tree.Root(), "SELECT sum(1) FROM [DAY_MEASUREMENT] NOT INDEXED WHERE USER_ID COLLATE BINARY = '" +
                                std::string(kUser) + "'"),
            std::to_string(sample->description.days));
  EXPECT_EQ(trace().find("|2|"), std::string::npos) << trace();
}
