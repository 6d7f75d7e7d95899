#pragma once
// The main window's watch over the device and its downloads: each tick of
// the polling timer opens the device to learn whether one is connected,
// keeps the receive button, toolbar and menus in step, and starts the
// automatic download when a device appears while no dialog is open and the
// window is not minimised. The Download command runs the same dialogs by
// hand. The window (forms/frmTerminal) implements the view.
#include <string>

#include "core/VbTypes.h"

class PollingView {
 public:
  virtual ~PollingView() = default;
  virtual bool IsMinimized() const = 0;
  virtual void SetReceiveEnabled(bool enabled) = 0;
  // The toolbar, the menus (empty state) and the user-data check follow
  // the device's presence.
  virtual void FollowDevicePresence() = 0;
  virtual void StopPolling() = 0;
  virtual void StartPolling() = 0;
  virtual void ClearUserNameLabel() = 0;
  // The user list of the current group, refilled.
  virtual void RefreshUserList() = 0;
  // The chart view of the current user (after a download stored days).
  virtual void OpenChartView() = 0;
  // The chart view before a download by hand: the period area takes the
  // focus and the window shows the chart view's caption.
  virtual void PrepareChartViewReceive() = 0;
  // The download's dialogs, modal, to their end. The automatic download
  // answers whether days were stored and reports its own run-time error;
  // the command's error goes on to the caller.
  virtual Flag RunAutomaticDownload() = 0;
  virtual void RunReceiveCommand() = 0;
};

// timerPolling_Timer. A run-time error of the tick is reported as
// "COMN-C-0001" with "Polling Error: " and its text; the timer runs again
// and the automatic-download flag is down afterwards, so polling never
// stops silently.
void PollingTick(PollingView& view);
// mnuReceive_Click (and the receive button). A run-time error of the
// download is reported as "COMN-C-0001" with "Download Error: " and its
// text (the message and its trace line name the download, not polling);
// the timer runs again.
void ReceiveCommand(PollingView& view);

// The report of a run-time error during the polling timer's work (also the
// automatic download's): "COMN-C-0001" with "Polling Error: " and its text.
void ShowPollingError(const std::string& what);
