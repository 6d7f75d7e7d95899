#include "forms/RecvRoad.h"

#include <memory>

#include "core/QVCommon.h"
#include "device/RecvBookkeeping.h"
#include "forms/frmRecvData.h"
#include "forms/frmRecvMsgAlert.h"
#include "forms/frmRecvMsgNewCPU.h"
#include "forms/frmRecvMsgNewCPUSelectUser.h"
#include "forms/frmUserSelectDialog.h"
#include "widgets/ModalDialogs.h"

namespace {
std::function<RecvNext()>& Registration() {
  static std::function<RecvNext()> registration;
  return registration;
}

std::unique_ptr<RecvRoadDialog> RoadDialog(RecvNext next) {
  switch (next) {
    case RecvNext::NewCPU: return std::make_unique<frmRecvMsgNewCPU>();
    case RecvNext::NewCPUSelectUser: return std::make_unique<frmRecvMsgNewCPUSelectUser>();
    case RecvNext::AlertUser: return std::make_unique<frmRecvMsgAlertUser>();
    case RecvNext::AlertReset: return std::make_unique<frmRecvMsgAlertReset>();
    case RecvNext::UserSelect: return std::make_unique<frmUserSelectDialog>();
    default: return nullptr;
  }
}
}  // namespace

void RunRecvRoad(RecvNext next) {
  // The chain runs as a loop: each dialog has closed before the next opens.
  while (next != RecvNext::None) {
    if (next == RecvNext::RecvData) {
      ShowRecvDataDialog();
      return;
    }
    if (next == RecvNext::UserRegist) {
      if (!Registration()) {
        CancelReceive(kFalse);  // nobody to register the device to
        return;
      }
      next = Registration()();
      continue;
    }
    std::unique_ptr<RecvRoadDialog> dialog = RoadDialog(next);
    if (!dialog) return;
    platform::RunModal(*dialog);
    next = dialog->Next();
  }
}

void SetNewDeviceRegistration(std::function<RecvNext()> registration) { Registration() = std::move(registration); }

bool HasNewDeviceRegistration() { return static_cast<bool>(Registration()); }
