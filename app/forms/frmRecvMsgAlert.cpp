/*
 * Builds the two warnings shown for a device that already has a user, and turns the button pressed
 * into the next turn of the download. Each constructor creates its controls, lays them out, adapts
 * the name rows and then fills in the names. The handlers pass the result of a road step to
 * CloseWith, so the dialogs decide nothing about the download themselves.
 */
#include "forms/frmRecvMsgAlert.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/QVCommon.h"
#include "device/RecvRoadSteps.h"
#include "seams/ScreenInfo.h"

namespace {
constexpr NameLabels kBoundNames{"lblFNData", "lblMNData", "lblLNData"};
constexpr NameLabels kCurrentNames{"lblCFNData", "lblCMNData", "lblCLNData"};
}  // namespace

frmRecvMsgAlertUser::frmRecvMsgAlertUser(QWidget* parent) : RecvRoadDialog(kFormAlertUser, "USINGALART", parent) {
  auto* frameReceiving = new QGroupBox(this);
  frameReceiving->setObjectName("frameReceiving");
  auto* frameChange = new QGroupBox(this);
  frameChange->setObjectName("frameChange");
  AddLabel("lblRegist", "CAPTION_LBLREGIST", frameReceiving);
  AddLabel("lblFN", "CAPTION_LBLFN", frameReceiving);
  AddLabel("lblMN", "CAPTION_LBLMN", frameReceiving);
  AddLabel("lblLN", "CAPTION_LBLLN", frameReceiving);
  AddLabel("lblFNData", "", frameReceiving);
  AddLabel("lblMNData", "", frameReceiving);
  AddLabel("lblLNData", "", frameReceiving);
  AddLabel("lblChange", "CAPTION_LBLCHANGE", frameChange);
  AddLabel("lblChangeFN", "CAPTION_LBLCHGFN", frameChange);
  AddLabel("lblChangeMN", "CAPTION_LBLCHGMN", frameChange);
  AddLabel("lblChangeLN", "CAPTION_LBLCHGLN", frameChange);
  AddLabel("lblCFNData", "", frameChange);
  AddLabel("lblCMNData", "", frameChange);
  AddLabel("lblCLNData", "", frameChange);
  // Hidden at once and given a zero-sized place in the geometry table, so its caption takes no
  // room.
  AddLabel("lblSama", "CAPTION_LBLSAMA")->hide();
  auto* btnReceive = AddButton("btnReceive", "CAPTION_BTNRECEIVE");
  auto* btnCancel = AddButton("btnUsingAlertCancel", "CAPTION_BTNCANCEL");
  Lay(kAlertUserGeometry);
  // Has to follow Lay, because it computes the compact layout from the positions and heights Lay
  // has just given the controls.
  SetNameLayout();
  UserInfo bound;
  GetDeviceUserInfo(bound);
  ShowNames(bound, kBoundNames);
  ShowCurrentUserNames(kCurrentNames);
  connect(btnReceive, &QPushButton::clicked, this, [this] { CloseWith(AlertUserReceive(Context())); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { Cancel(); });
}

// Shrinks both frames to their first name row when only one is used. With the table's values the
// label ends at 660 + 300 = 960, so the first frame becomes 960 high. That frame starts at 0, so
// the second moves to 960, becomes 960 high too, and the buttons go to 960 + 960 + 200 = 2120. The
// order matters: each step reads what the one before has set.
void frmRecvMsgAlertUser::SetNameLayout() {
  if (!OneNameRow()) return;
  auto* frameReceiving = findChild<QWidget*>("frameReceiving");
  auto* frameChange = findChild<QWidget*>("frameChange");
  auto* lblFN = findChild<QWidget*>("lblFN");
  auto* lblChangeFN = findChild<QWidget*>("lblChangeFN");
  const auto setHeight = [](QWidget* w, int twips) { w->setFixedHeight(platform::TwipsToPixels(twips)); };
  setHeight(frameReceiving, TopTwips(lblFN) + HeightTwips(lblFN));
  MoveTopTwips(frameChange, HeightTwips(frameReceiving));
  setHeight(frameChange, TopTwips(lblChangeFN) + HeightTwips(lblChangeFN));
  MoveButtonsAndFit(TopTwips(frameChange) + HeightTwips(frameChange) + 200, "btnReceive", "btnUsingAlertCancel");
  HideControls({"lblMN", "lblLN", "lblMNData", "lblLNData", "lblChangeMN", "lblChangeLN", "lblCMNData", "lblCLNData"});
}

void frmRecvMsgAlertUser::Cancel() { CloseWith(AlertCancel(kFormAlertUser, Context())); }

frmRecvMsgAlertReset::frmRecvMsgAlertReset(QWidget* parent)
    : RecvRoadDialog(kFormAlertReset, "USINGALART_RESET", parent) {
  AddLabel("lblRegist", "CAPTION_LBLREGIST");
  AddLabel("lblChange", "CAPTION_LBLCHANGE");
  AddNameLabels();
  auto* btnReceive = AddButton("btnReceive", "CAPTION_BTNRECEIVE");
  auto* btnCancel = AddButton("btnUsingAlertCancel", "CAPTION_BTNCANCEL");
  Lay(kAlertResetGeometry);
  SetNameLayout();
  // Read into a member rather than a local because the receive handler runs long after the
  // constructor has returned; it acts on the same user whose names are displayed.
  GetDeviceUserInfo(bound_);
  ShowNames(bound_, kBoundNames);
  connect(btnReceive, &QPushButton::clicked, this, [this] { CloseWith(AlertResetReceive(bound_)); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { Cancel(); });
}

void frmRecvMsgAlertReset::SetNameLayout() {
  if (OneNameRow()) CollapseToFirstNameRow("btnReceive", "btnUsingAlertCancel");
}

void frmRecvMsgAlertReset::Cancel() { CloseWith(AlertCancel(kFormAlertReset, Context())); }
