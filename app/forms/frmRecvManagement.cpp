#include "forms/frmRecvManagement.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "core/QVCommon.h"
#include "forms/FormLook.h"
#include "device/RecvBookkeeping.h"
#include "device/RecvTransaction.h"
#include "forms/RecvRoad.h"
#include "widgets/ModalDialogs.h"

frmRecvManagement::frmRecvManagement(QWidget* parent) : RecvDialogBase("frmRecvManagement", "MANEGEMENTRECEIVE", parent) {
  setFixedSize(Twips(5400), Twips(2250));
  lblTransferStatus->setGeometry(Twips(240), Twips(240), Twips(4920), Twips(480));
  progressTransfer->setGeometry(Twips(240), Twips(840), Twips(4920), Twips(300));
  btnDataReceiveCancel->setGeometry(Twips(2040), Twips(1380), Twips(1320), Twips(405));
  texts_.management = Text("MANAGEMENT_RECEIVING");
  texts_.currentPage = Text("CURRENTPAGE_RECEIVING");
  texts_.startPage = Text("STARTPAGE_RECEIVING");
  SetFormFormat(this);
  SetDeviceConnected(kTrue);
  ShowStatus(texts_.management);
}

void frmRecvManagement::RunStep() {
  result_ = ExecRecvManagement(*this, texts_);
  done(result_.exit == RecvExit::Success ? Accepted : Rejected);
}

namespace {
// However the download ends (a window closed, a road without its next
// dialog, a run-time error) its transaction is not left open and the shared
// download context is emptied. The steps end the transaction on their own
// ways out; what is still open here is dropped.
struct ReceiveSessionEnd {
  ~ReceiveSessionEnd() {
    EndDownloadTransaction();
    ClearReceiveSession();
  }
};
}  // namespace

bool ShowRecvManagement() {
  const ReceiveSessionEnd sessionEnd;
  RecvManagementResult result;
  {
    frmRecvManagement dialog;
    platform::RunModal(dialog);
    result = dialog.Result();
  }
  if (result.runtimeError) std::rethrow_exception(result.runtimeError);
  // Kept for the shared-state entries alone (DX_GetKind and the like); the road takes the reading as an argument.
  StoreDeviceReading(result.device, result.exit == RecvExit::Success);
  // The registration of a new device's user reads the shared context to
  // know that a download waits for it; the road takes it as an argument.
  if (result.exit == RecvExit::Success) PublishRecvContext(result.context);
  return RunRecvRoad(result.turn, result.context, result.device);
}
