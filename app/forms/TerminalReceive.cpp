#include "forms/TerminalReceive.h"

#include <exception>

#include "device/DXCommon.h"
#include "forms/frmRecvManagement.h"
#include "mainwin/DevicePolling.h"

Flag RunAutomaticDownload() {
  DX_SetRecvFinish(kFalse);
  try {
    ShowRecvManagement();
  } catch (const std::exception& e) {
    ShowPollingError(e.what());
    return kFalse;
  }
  return DX_GetRecvFinish();
}

void RunReceiveCommand() { ShowRecvManagement(); }
