/*
 * Offers to register an unknown device to the user whose chart is shown; either button hands the
 * shared context to its road step and closes with the turn that step returns.
 */
#include "forms/frmRecvMsgNewCPUSelectUser.h"

#include <QLabel>
#include <QPushButton>

#include "device/RecvRoadSteps.h"

frmRecvMsgNewCPUSelectUser::frmRecvMsgNewCPUSelectUser(QWidget* parent)
    : RecvRoadDialog(kFormNewCPUSelectUser, "NEWCPUSETUSER", parent) {
  AddLabel("lblRegist", "CAPTION_LBLREGIST");
  AddNameLabels();
  auto* btnReceive = AddButton("btnReceive", "CAPTION_BTNRECEIVE");
  auto* btnCancel = AddButton("btnCancel", "CAPTION_BTNCANCEL");
  Lay(kNewCPUSelectUserGeometry);
  SetNameLayout();
  ShowCurrentUserNames({"lblFNData", "lblMNData", "lblLNData"});
  connect(btnReceive, &QPushButton::clicked, this, [this] { CloseWith(NewCpuSelectUserReceive(Context())); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { Cancel(); });
}

// Needs the rows already laid, so the constructor calls it after Lay.
void frmRecvMsgNewCPUSelectUser::SetNameLayout() {
  if (OneNameRow()) CollapseToFirstNameRow("btnReceive", "btnCancel");
}

void frmRecvMsgNewCPUSelectUser::Cancel() { CloseWith(NewCpuSelectUserCancel(Context())); }
