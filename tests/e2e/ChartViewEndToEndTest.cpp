// The installed program under a real X server with the device emulator's
// sample device plugged in: its automatic download opens the chart view,
// which is driven with mouse clicks on its buttons where they are shown,
// through every chart kind and period and the date moves; each kind's window
// is compared with its reference picture.
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <optional>

#include "ChartViewDriver.h"
#include "DeviceImage.h"
#include "InstalledTree.h"
#include "ReferencePicture.h"
#include "testsupport/chartdata/ChartDbFixture.h"

using namespace e2e;

namespace {

constexpr char kSample[] = "vero-normal-jpn";
constexpr char kUser[] = "U000000001";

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
