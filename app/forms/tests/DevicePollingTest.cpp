// The polling timer's ticks against the emulated device: a script of
// device presence gives the automatic downloads, the button and the
// enabling; an open dialog or a minimised window hold the download back; a
// run-time error in a tick leaves polling running.
#include <stdexcept>

#include "DownloadFixture.h"
#include "device/TavoUsbBinding.h"
#include "mainwin/DevicePolling.h"

using vt::test::DownloadTest;

namespace {

constexpr char kUser[] = "U000000001";

// The window's part of polling, recorded; the downloads run the real
// dialogs.
class RecordingPollingView : public PollingView {
 public:
  bool IsMinimized() const override { return minimized; }
  void SetReceiveEnabled(bool enabled) override { receiveEnabled = enabled; }
  void FollowDevicePresence() override { ++followed; }
  void StopPolling() override { polling = false; }
  void StartPolling() override { polling = true; }
  void ClearUserNameLabel() override { ++labelsCleared; }
  void RefreshUserList() override {
    ++refreshed;
    if (failAfterDownload) throw std::runtime_error("screen refill failed");
  }
  void OpenChartView() override {
    ++chartViews;
    if (failAfterDownload) throw std::runtime_error("screen refill failed");
  }
  void PrepareChartViewReceive() override { ++chartViewReceives; }
  Flag RunAutomaticDownload() override { return ::RunAutomaticDownload(); }
  void RunReceiveCommand() override {
    ::RunReceiveCommand();
    if (failDownload) throw std::runtime_error("device gone");
  }

  bool minimized = false, failAfterDownload = false, failDownload = false;
  bool receiveEnabled = false, polling = true;
  int followed = 0, labelsCleared = 0, refreshed = 0, chartViews = 0, chartViewReceives = 0;
};

class DevicePolling : public DownloadTest {
 protected:
  void SetUp() override {
    DownloadTest::SetUp();
    RegisterUser(kUser, "DX0001");
    SetScreenState("S_USERSELECT");
  }
  void TearDown() override {
    device_.reset();
    DownloadTest::TearDown();
  }

  // Plugs the device in (a fresh emulator each time) or pulls it out.
  void Present(bool present) {
    if (present && !device_) {
      device_ = std::make_unique<PluggedDevice>(devimage::BuildImage(Image()).memory);
      ASSERT_TRUE(device_->Plugged());
    } else if (!present && device_) {
      device_.reset();
      setenv("VANTREL_DEVICE_DIR", noDevices_.Path().c_str(), 1);
    }
  }
  static devimage::Description Image() {
    devimage::Description d;
    d.cpuNo = "DX0001";
    d.days = 4;
    d.startDate = {2026, 11, 1};
    return d;
  }
  // One tick; the download dialogs that open run to their end.
  void Tick() {
    platform::ScopedModalHook hook([&](QDialog& dialog) {
      dialogsShown_.push_back(dialog.objectName().toStdString());
      while (dialog.isVisible()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    });
    PollingTick(view_);
  }
  int Downloads() {
    return static_cast<int>(std::count(dialogsShown_.begin(), dialogsShown_.end(), "frmRecvManagement"));
  }

  vt::test::TempDir noDevices_;
  std::unique_ptr<PluggedDevice> device_;
  RecordingPollingView view_;
};

TEST_F(DevicePolling, ADeviceThatAppearsIsDownloadedOncePerConnection) {
  setenv("VANTREL_USB_BACKENDS", "emulator", 1);
  setenv("VANTREL_LIB_DIR", (vt::test::StageDir() / "app").c_str(), 1);
  setenv("VANTREL_DEVICE_DIR", noDevices_.Path().c_str(), 1);
  struct Step {
    bool present;
    int downloads;  // so far
    bool receiveEnabled;
    bool connected;
  };
  const Step script[] = {{false, 0, false, false},
                         {true, 1, true, true},
                         {true, 1, true, true},
                         {false, 1, false, false},
                         {true, 2, true, true}};
  int n = 0;
  for (const Step& s : script) {
    SCOPED_TRACE("tick " + std::to_string(++n));
    Present(s.present);
    Tick();
    EXPECT_EQ(Downloads(), s.downloads);
    EXPECT_EQ(view_.receiveEnabled, s.receiveEnabled);
    EXPECT_EQ(GetDeviceConnected() != kFalse, s.connected);
    EXPECT_TRUE(view_.polling);
    EXPECT_EQ(GetAutoReceiving(), kFalse);
  }
  EXPECT_TRUE(boxes_.Shown().empty()) << BoxesText();
  // The first download started in the user list (its name label cleared);
  // each stored the days, made the user current and opened the chart view.
  EXPECT_EQ(view_.labelsCleared, 1);
  EXPECT_EQ(view_.refreshed, 0);
  EXPECT_EQ(view_.chartViews, 2);
  EXPECT_EQ(view_.followed, 1);  // the removal
  EXPECT_EQ(GetCurrentUserID(), kUser);
  EXPECT_EQ(Scalar("SELECT count(DISTINCT MEASUREMENT_DAY) FROM [DAY_MEASUREMENT] WHERE USER_ID = 'U000000001'"), "4");
}

TEST_F(DevicePolling, ADeviceSeenWhileADialogIsOpenIsNotDownloadedUntilReconnected) {
  Present(true);
  SetDialogOpen(kTrue);
  Tick();
  EXPECT_EQ(Downloads(), 0);
  EXPECT_TRUE(view_.receiveEnabled);
  EXPECT_EQ(GetDeviceConnected(), kTrue);
  EXPECT_EQ(view_.followed, 1);
  SetDialogOpen(kFalse);
  Tick();
  EXPECT_EQ(Downloads(), 0);
  Present(false);
  Tick();
  Present(true);
  Tick();
  EXPECT_EQ(Downloads(), 1);
}

TEST_F(DevicePolling, MinimisedTheDeviceIsOnlyClosedAndDownloadedOnceRestored) {
  Present(true);
  view_.minimized = true;
  Tick();
  EXPECT_EQ(Downloads(), 0);
  EXPECT_FALSE(view_.receiveEnabled);
  EXPECT_EQ(GetDeviceConnected(), kFalse);
  EXPECT_EQ(view_.followed, 0);
  // The tick's handle is closed: the device refuses a transfer start on it.
  EXPECT_NE(DX_GetHandle(), 0);
  EXPECT_EQ(tavo_usb::Tavo_Start(DX_GetHandle()), 0);
  EXPECT_TRUE(device_->Requests().empty());
  view_.minimized = false;
  Tick();
  EXPECT_EQ(Downloads(), 1);
}

TEST_F(DevicePolling, ARunTimeErrorInATickIsReportedAndPollingGoesOn) {
  Present(true);
  view_.failAfterDownload = true;
  Tick();
  EXPECT_EQ(Downloads(), 1);
  ASSERT_EQ(boxes_.Keys(), std::vector<std::string>{"COMN-C-0001"});
  EXPECT_NE(boxes_.Shown()[0].text.find("Polling Error: screen refill failed"), std::string::npos) << BoxesText();
  EXPECT_TRUE(view_.polling);
  EXPECT_EQ(GetAutoReceiving(), kFalse);
  // The device counts as seen: no second download for this connection.
  view_.failAfterDownload = false;
  Tick();
  EXPECT_EQ(Downloads(), 1);
}

TEST_F(DevicePolling, TheDownloadCommandFromTheChartViewOpensTheChartViewWhenDaysWereStored) {
  Present(true);
  SetScreenState("S_JOB");
  SetCurrentUser(kUser, "");
  platform::ScopedModalHook hook([&](QDialog& dialog) {
    dialogsShown_.push_back(dialog.objectName().toStdString());
    while (dialog.isVisible()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  });
  ReceiveCommand(view_);
  EXPECT_EQ(Downloads(), 1);
  EXPECT_EQ(view_.chartViewReceives, 1);
  EXPECT_EQ(view_.chartViews, 1);
  EXPECT_TRUE(view_.polling);
  EXPECT_EQ(GetAutoReceiving(), kFalse);

  // Without a device: the download says so and the chart view stays.
  Present(false);
  boxes_.Clear();
  ReceiveCommand(view_);
  ASSERT_FALSE(boxes_.Shown().empty());
  EXPECT_EQ(boxes_.Keys()[0], "COMN-I-0001");
  EXPECT_EQ(view_.chartViews, 1);
  EXPECT_TRUE(view_.polling);
}

TEST_F(DevicePolling, ARunTimeErrorOfTheDownloadCommandIsReportedAsTheDownloadsAndPollingGoesOn) {
  Present(true);
  view_.failDownload = true;
  platform::ScopedModalHook hook([&](QDialog& dialog) {
    while (dialog.isVisible()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  });
  ReceiveCommand(view_);
  ASSERT_EQ(boxes_.Keys(), std::vector<std::string>{"COMN-C-0001"});
  const std::string shown = boxes_.Shown()[0].text;
  EXPECT_NE(shown.find("Download Error: device gone"), std::string::npos) << BoxesText();
  EXPECT_EQ(shown.find("Polling"), std::string::npos) << BoxesText();
  EXPECT_NE(db_->Tree().Read("log/trace.log").find("Download Error: device gone"), std::string::npos);
  EXPECT_TRUE(view_.polling);
}

}  // namespace
