#include "forms/frmRecvMsgNewCPUSelectUser.h"

#include <QLabel>
#include <QPushButton>

#include "device/RecvRoadSteps.h"

frmRecvMsgNewCPUSelectUser::frmRecvMsgNewCPUSelectUser(QWidget* parent)
    : RecvRoadDialog(kFormNewCPUSelectUser, "NEWCPUSETUSER", parent) {
  AddLabel("lblRegist", "CAPTION_LBLREGIST");
  AddLabel("lblFN", "CAPTION_LBLFN");
  AddLabel("lblMN", "CAPTION_LBLMN");
  AddLabel("lblLN", "CAPTION_LBLLN");
  AddLabel("lblFNData", "");
  AddLabel("lblMNData", "");
  AddLabel("lblLNData", "");
  AddLabel("lblSama", "CAPTION_LBLSAMA")->hide();
  auto* btnReceive = AddButton("btnReceive", "CAPTION_BTNRECEIVE");
  auto* btnCancel = AddButton("btnCancel", "CAPTION_BTNCANCEL");
  Lay(kNewCPUSelectUserGeometry);
  SetNameLayout();
  ShowCurrentUserNames({"lblFNData", "lblMNData", "lblLNData"});
  connect(btnReceive, &QPushButton::clicked, this, [this] { CloseWith(NewCpuSelectUserReceive()); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { Cancel(); });
}

void frmRecvMsgNewCPUSelectUser::SetNameLayout() {
  if (OneNameRow()) CollapseToFirstNameRow("btnReceive", "btnCancel");
}

void frmRecvMsgNewCPUSelectUser::Cancel() { CloseWith(NewCpuSelectUserCancel()); }
