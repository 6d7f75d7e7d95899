#include "forms/frmRecvMsgNewCPU.h"

#include <QEvent>
#include <QPushButton>

#include "core/QVCommon.h"
#include "device/RecvRoadSteps.h"
#include "forms/RecvRoad.h"

frmRecvMsgNewCPU::frmRecvMsgNewCPU(QWidget* parent) : RecvRoadDialog(kFormNewCPU, "NEWCPU", parent) {
  AddLabel("lblNewCPU", "CAPTION_LBLNEWCPU");
  btnSelectUser = AddButton("btnSelectUser", "CAPTION_BTNSELECTUSER");
  btnCreateUser = AddButton("btnCreateUser", "CAPTION_BTNCREATEUSER");
  btnNewCPUCancel = AddButton("btnNewCPUCancel", "CAPTION_BTNCANCEL");
  Lay(kNewCPUGeometry);
  btnSelectUser->setEnabled(NewCpuSelectEnabled());
  // Without a registration dialog in the program there is no user to create.
  btnCreateUser->setEnabled(HasNewDeviceRegistration());
  connect(btnCreateUser, &QPushButton::clicked, this, [this] { CloseWith(NewCpuCreateUser()); });
  connect(btnSelectUser, &QPushButton::clicked, this, [this] { CloseWith(NewCpuSelectUser()); });
  connect(btnNewCPUCancel, &QPushButton::clicked, this, [this] { Cancel(); });
}

void frmRecvMsgNewCPU::Cancel() { CloseWith(NewCpuCancel(Context())); }

bool frmRecvMsgNewCPU::event(QEvent* event) {
  // An activation that arrives after the unload must not raise the flag
  // again: it would keep device polling from ever downloading.
  if (event->type() == QEvent::WindowActivate && !base_.Unloaded()) SetDialogOpen(kTrue);
  return RecvRoadDialog::event(event);
}
