#include "mainwin/DevicePolling.h"

#include <exception>
#include <string>

#include "core/QVCommon.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "device/DXCommon.h"

namespace {

constexpr char kWindowName[] = "frmTerminal";
// The words before a run-time error's text: where the error arose.
constexpr char kPollingErrorWords[] = "Polling Error: ";
constexpr char kDownloadErrorWords[] = "Download Error: ";

// The timer is off while a download's dialogs run, so ticks never nest;
// it runs again however the download ends.
class PollingPause {
 public:
  explicit PollingPause(PollingView& view) : view_(view) { view_.StopPolling(); }
  ~PollingPause() { view_.StartPolling(); }
  PollingPause(const PollingPause&) = delete;
  PollingPause& operator=(const PollingPause&) = delete;

 private:
  PollingView& view_;
};

void AutomaticDownload(PollingView& view) {
  PollingPause pause(view);
  SetAutoReceiving(kTrue);
  if (IsScreenUserSelect() != kFalse) view.ClearUserNameLabel();
  const Flag finished = view.RunAutomaticDownload();
  SetAutoReceiving(kFalse);
  // The download's dialog marks the device as seen when it loads; a
  // download that ended before that must not start again at the next tick.
  SetDeviceConnected(kTrue);
  DX_CloseUSB();
  if (IsScreenUserSelect() != kFalse)
    view.RefreshUserList();
  else if (finished != kFalse)
    view.OpenChartView();
}

void Tick(PollingView& view) {
  if (DX_OpenUSB() == 0) {
    if (GetDeviceConnected() == kFalse) return;
    SetDeviceConnected(kFalse);
    view.SetReceiveEnabled(false);
    view.FollowDevicePresence();
    return;
  }
  if (view.IsMinimized()) {
    DX_CloseUSB();
    return;
  }
  view.SetReceiveEnabled(true);
  if (IsNoDialogOpen() == kFalse) {
    // Seen while a dialog is open: no download for this connection.
    if (GetDeviceConnected() != kFalse) return;
    SetDeviceConnected(kTrue);
    view.FollowDevicePresence();
    return;
  }
  if (GetDeviceConnected() == kFalse) AutomaticDownload(view);
}

void ReportPollingError(PollingView& view, const std::string& what) {
  // No tick runs while the box is up; afterwards the timer runs again.
  PollingPause pause(view);
  SetAutoReceiving(kFalse);
  ShowPollingError(what);
}

void ExecReceive(PollingView& view) {
  PollingPause pause(view);
  DX_SetRecvFinish(kFalse);
  try {
    view.RunReceiveCommand();
  } catch (const std::exception& e) {
    MessageDialog("COMN-C-0001", kDownloadErrorWords + std::string(e.what()), kFalse);
  } catch (...) {
    MessageDialog("COMN-C-0001", kDownloadErrorWords + std::string("unknown error"), kFalse);
  }
}

}  // namespace

void ShowPollingError(const std::string& what) { MessageDialog("COMN-C-0001", kPollingErrorWords + what, kFalse); }

void PollingTick(PollingView& view) {
  try {
    Tick(view);
  } catch (const std::exception& e) {
    ReportPollingError(view, e.what());
  } catch (...) {
    ReportPollingError(view, "unknown error");
  }
}

void ReceiveCommand(PollingView& view) {
  WriteTraceLog("0", kWindowName, "mnuReceive_Click Start");
  if (IsScreenUserSelect() != kFalse) {
    view.ClearUserNameLabel();
    ExecReceive(view);
    if (IsScreenUserSelect() != kFalse)
      view.RefreshUserList();
    else if (DX_GetRecvFinish() != kFalse)
      view.OpenChartView();
    return;
  }
  SetScreenState("S_JOB");
  view.PrepareChartViewReceive();
  ExecReceive(view);
  if (DX_GetRecvFinish() != kFalse) view.OpenChartView();
}
