/*
 * Runs the follow-up dialogs of a download as a loop over RecvTurn: each dialog gets the context,
 * runs modally and is then asked for the next turn. The data dialog ends the loop and supplies the
 * result; every other way out returns false.
 */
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
// The function-local static is built on first use, so setting the registration does not depend on
// the order of static initialisation.
std::function<RecvTurn()>& Registration() {
  static std::function<RecvTurn()> registration;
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

bool RunRecvRoad(RecvTurn turn, const RecvContext& context, const RecvDeviceReading& device) {
  // The chain runs as a loop: each dialog has closed before the next opens.
  while (turn.next != RecvNext::None) {
    if (turn.next == RecvNext::RecvData) return ShowRecvDataDialog(context, device, turn.receiveUserId);
    if (turn.next == RecvNext::UserRegist) {
      if (!Registration()) {
        DeleteAllReceiveData(context);  // nobody to register the device to
        return false;
      }
      // The registration answers with a turn of its own, which goes through the same checks as one
      // from a dialog.
      turn = Registration()();
      continue;
    }
    std::unique_ptr<RecvRoadDialog> dialog = RoadDialog(turn.next);
    if (!dialog) return false;
    dialog->SetContext(context);
    platform::RunModal(*dialog);
    // The turn is copied out before the dialog is destroyed at the end of this pass.
    turn = dialog->Next();
  }
  return false;
}

void SetNewDeviceRegistration(std::function<RecvTurn()> registration) { Registration() = std::move(registration); }

bool HasNewDeviceRegistration() { return static_cast<bool>(Registration()); }
