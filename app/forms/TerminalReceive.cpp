/*
 * Opens the download dialog, either reporting a std::exception or letting it through.
 */
#include "forms/TerminalReceive.h"

#include <exception>

#include "device/DXCommon.h"
#include "forms/frmRecvManagement.h"
#include "mainwin/DevicePolling.h"

Flag RunAutomaticDownload() {
  // Cleared first, so a finish left by an earlier download does not count for this one.
  DX_SetRecvFinish(kFalse);
  try {
    return ToFlag(ShowRecvManagement());
  } catch (const std::exception& e) {
    ShowPollingError(e.what());
    return kFalse;
  }
}

void RunReceiveCommand() { ShowRecvManagement(); }
