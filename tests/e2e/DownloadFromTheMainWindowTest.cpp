// The installed program under a real X server with the device emulator: the
// program starts with no device, a sample device is plugged in, the polling
// timer's automatic download stores its days and opens the chart view, the
// device is pulled out and the program closes as usual.
#include <gtest/gtest.h>

#include "InstalledTree.h"
#include "TiedProcess.h"
#include "X11Session.h"
#include "testsupport/db/UserFixtures.h"

using namespace e2e;

namespace {

// The sample device of the build (CPU number VN0001, 28 days).
constexpr char kSample[] = "vero-normal-jpn";
constexpr char kSampleCpu[] = "VN0001";

// A user of the default group bound to the device, stored through the
// program's own database layer as the installed program would find it.
bool RegisterOwner(const fs::path& root, const std::string& cpuNo) {
  bool ok = false;
  const bool opened = WithTreeDatabase(root, [&] {
    vt::test::AddUser({.id = "U000000001", .first = "Aki", .last = "Mori"});
    ok = QVDB_SetUserIdOnCPUNo(cpuNo, "U000000001") != kFalse;
  });
  return opened && ok;
}

}  // namespace

TEST(InstalledProgramTest, APluggedDeviceIsDownloadedAutomaticallyIntoItsUsersChartView) {
  StagedCopy tree;
  tree.Configure("POLLING_INTERVAL", "300");
  // Every day of the device is taken, so the owner's first download needs
  // no confirmation that the device continues the stored days.
  tree.Configure("DOWNLOAD_DATA_RANGE", "0");
  ASSERT_TRUE(tree.MakeDatabase());
  ASSERT_TRUE(RegisterOwner(tree.Root(), kSampleCpu));

  ProgramDisplay x(1280, 1024);
  ASSERT_TRUE(x.Ok()) << "Xvfb did not start";
  ScopedEnv backends("VANTREL_USB_BACKENDS", "emulator");

  const pid_t program = vt::test::StartTiedProcess({(tree.Root() / "app/Vantrel").string()});
  ASSERT_GT(program, 0);
  const unsigned window = x.WaitForWindow("Vantrel - 利用者一覧", 30s);
  ASSERT_NE(window, 0u) << "no main window; trace:\n" << vt::test::ReadFile(tree.Root() / "log/trace.log");
  std::this_thread::sleep_for(1s);  // a few ticks without a device
  EXPECT_EQ(Query(tree.Root(), "SELECT sum(1) FROM [RECEIVE_HISTORY] NOT INDEXED"), "");

  const pid_t device = PlugSample(x.DeviceDir(), tree.Root() / "log/device.log", kSample);
  ASSERT_GT(device, 0);
  const unsigned chartView = x.WaitForWindow("Vantrel - グラフ", 60s);
  EXPECT_NE(chartView, 0u) << "no chart view after the download; trace:\n"
                           << vt::test::ReadFile(tree.Root() / "log/trace.log");
  kill(device, SIGTERM);
  waitpid(device, nullptr, 0);
  std::this_thread::sleep_for(1s);  // ticks without the device

  x.RequestClose(chartView ? chartView : window);
  EXPECT_EQ(RunToEnd(program, 60s), 0);
  EXPECT_EQ(Query(tree.Root(), "SELECT sum(1) FROM [RECEIVE_HISTORY] NOT INDEXED"), "1");
  EXPECT_EQ(Query(tree.Root(),
                  "SELECT sum(1) FROM [DAY_MEASUREMENT] NOT INDEXED WHERE USER_ID COLLATE BINARY = 'U000000001'"),
            "28");
  const std::string trace = vt::test::ReadFile(tree.Root() / "log/trace.log");
  EXPECT_NE(trace.find("frmRecvData         |Form_Load Start"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("|2|"), std::string::npos) << trace;
}
