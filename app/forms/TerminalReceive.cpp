#include "forms/TerminalReceive.h"

#include <exception>

#include "core/QVMessageDialog.h"
#include "device/DXCommon.h"
#include "forms/frmRecvManagement.h"

Flag RunAutomaticDownload() {
  DX_SetRecvFinish(kFalse);
  try {
    ShowRecvManagement();
  } catch (const std::exception& e) {
    MessageDialog("COMN-C-0001", std::string("Polling Error: ") + e.what(), kFalse);
    return kFalse;
  }
  return DX_GetRecvFinish();
}

void RunReceiveCommand() { ShowRecvManagement(); }
