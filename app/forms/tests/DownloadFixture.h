#pragma once
// A download as the program makes it: an installed tree with its database,
// a Daxomer played by the device emulator program (PluggedDevice), scripted message boxes, a clock whose waits cost no time, and a
// modal hook that lets each download dialog run to its end.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DeviceImage.h"
#include "testsupport/device/PluggedDevice.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVMessageDialog.h"
#include "db/QVDBAccess.h"
#include "db/QVDBAccess_Users.h"
#include "testsupport/db/TestDatabase.h"
#include "device/DXCommon.h"
#include "forms/TerminalReceive.h"
#include "seams/Clock.h"
#include "seams/MessageBoxes.h"
#include "widgets/ModalDialogs.h"

namespace vt::test {

// The blocks the device was asked to read, in order.
inline std::vector<int> BlocksRead(const PluggedDevice& device) {
  std::vector<int> out;
  for (const auto& r : device.Requests())
    if (r.size() > 1 && r[0] == 'R') out.push_back(std::stoi(r.substr(1)));
  return out;
}

// First block of a day slot and the blocks it takes, by model.
inline std::vector<int> SlotBlocks(devimage::Kind kind, int slot) {
  const int per = kind == devimage::Kind::VeroMets ? 4 : 2;
  std::vector<int> out;
  for (int b = 0; b < per; ++b) out.push_back(devimage::SlotFirstBlock(kind, slot) + b);
  return out;
}

// The local time every download of these tests runs at.
inline auto DownloadTime() { return platform::ManualClock::FromLocal(2026, 12, 17, 9, 30); }

class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetClock(&clock_);
    clock_.Set(DownloadTime());
    platform::SetMessageBoxes(&boxes_);
    ResetSharedStateForTests();
    DX_ResetStateForTests();
    db_ = std::make_unique<InstalledDatabase>();
    SetLanguage("0");
    ResetMessageResourceForTests();
    ASSERT_NE(LoadMessageResource(), kFalse);
    SetResourceIniPath((db_->Tree().Conf() / "resource.ini").string());
    Config("DX_TEST", "DX_KR", "1");
    Config("DOWNLOAD", "DOWNLOAD_DATA_RANGE", "0");
  }
  void TearDown() override {
    db_.reset();
    platform::SetMessageBoxes(nullptr);
    platform::SetClock(nullptr);
  }

  // No device is plugged in: the emulator's back end over an empty folder.
  void PlugNothing() {
    setenv("VANTREL_LIB_DIR", (vt::test::StageDir() / "app").c_str(), 1);
    setenv("VANTREL_DEVICE_DIR", noDevices_.Path().c_str(), 1);
    setenv("VANTREL_USB_BACKENDS", "emulator", 1);
  }

  void Config(const std::string& section, const std::string& key, const std::string& value) {
    WriteIniString(GetConfigPath(), section, key, value);
  }

  // A user of the default group bound to the device's CPU number.
  void RegisterUser(const std::string& userId, const std::string& cpuNo) {
    UserRecord user;
    user.GROUP_ID = "G000000001";
    user.USER_ID = userId;
    user.FIRST_NAME = "Aki";
    user.LAST_NAME = "Mori";
    user.ICONINDEX = "0";
    ASSERT_EQ(QVDB_SetUserInfo(user), kTrue);
    ASSERT_EQ(QVDB_SetUserIdOnCPUNo(cpuNo, userId), kTrue);
  }

  // Runs a download from the main window's polling; `onDialog` sees each
  // download dialog as it opens (before its step runs).
  Flag Download(std::function<void(QDialog&)> onDialog = {}) {
    platform::ScopedModalHook hook([&](QDialog& dialog) {
      dialogsShown_.push_back(dialog.objectName().toStdString());
      if (onDialog) onDialog(dialog);
      while (dialog.isVisible()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    });
    return RunAutomaticDownload();
  }

  // Clicks the dialog's cancel button once its progress reaches `value`.
  static void CancelAtProgress(QDialog& dialog, int value) {
    auto* bar = dialog.findChild<QProgressBar*>("progressTransfer");
    auto* button = dialog.findChild<QPushButton*>("btnDataReceiveCancel");
    QObject::connect(bar, &QProgressBar::valueChanged, button, [button, value](int v) {
      if (v == value) button->click();
    });
  }

  // The boxes shown so far, for failure messages.
  std::string BoxesText() {
    std::string out;
    for (const auto& b : boxes_.Shown()) out += "[" + b.key + "] " + b.text + "\n";
    return out;
  }
  std::string Scalar(const std::string& sql) { return db_->Scalar(sql); }
  int Count(const std::string& table, const std::string& receiveId) {
    return std::stoi(Scalar("SELECT count(*) FROM [" + table + "] WHERE RECEIVE_ID = '" + receiveId + "'"));
  }
  // Rows of every table a download writes, for one receive identifier.
  int RowsOf(const std::string& receiveId) {
    return Count("RECEIVE_HISTORY", receiveId) + Count("RECEIVE_HISTORY_DATE", receiveId) +
           Count("DAY_MEASUREMENT", receiveId) + Count("TIME_MEASUREMENT_BLOCK", receiveId);
  }
  std::string LastReceiveId() { return Scalar("SELECT max(RECEIVE_ID) FROM [RECEIVE_HISTORY]"); }
  std::string UserField(const std::string& userId, const std::string& column) {
    return Scalar("SELECT trim(" + column + ") FROM [USER] WHERE USER_ID = '" + userId + "'");
  }
  bool ContextEmpty() {
    return GetReceiveID().empty() && GetReceiveRawFile().empty() && GetReceiveCPUNo().empty() &&
           GetReceiveUserID().empty();
  }

  platform::ManualClock clock_;
  platform::ScriptedMessageBoxes boxes_;
  std::unique_ptr<InstalledDatabase> db_;
  std::vector<std::string> dialogsShown_;
  vt::test::TempDir noDevices_;
};

}  // namespace vt::test
