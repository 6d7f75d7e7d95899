/*
 * Gives the dialogs of the download road their shared controls, layout helpers and way of closing,
 * with FormBase handling captions, placing and unloading. The helpers look controls up by object
 * name and use the result directly, so a control must have been added under that name before a
 * helper is called. Vertical positions are worked out in twips and turned into pixels only when
 * applied.
 */
#include "forms/RecvRoadDialog.h"

#include <QLabel>
#include <QPushButton>

#include "core/QVCommon.h"
#include "core/QVMessageDialog.h"
#include "db/QVCommon_Records.h"
#include "device/RecvRoadSteps.h"
#include "seams/ScreenInfo.h"

using platform::PixelsToTwips;
using platform::TwipsToPixels;

RecvRoadDialog::RecvRoadDialog(const char* formName, const char* section, QWidget* parent)
    : QDialog(parent), base_(*this, formName, section, DialogFlag::RaiseAndLower) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromStdString(Caption("CAPTION_TITLE")));
}

// The next turn is stored first, so it is ready for the caller once the modal run ends. The call
// goes straight to QDialog::done because reject() is routed to Cancel. The result code is always
// Rejected; what follows is told by Next alone.
void RecvRoadDialog::CloseWith(RecvTurn next) {
  next_ = std::move(next);
  // OnUnload is skipped when the base has already unloaded, so a second close does not put things
  // back twice.
  if (!base_.Unloaded()) OnUnload();
  base_.Unload();
  QDialog::done(Rejected);
}

QLabel* RecvRoadDialog::AddLabel(const char* name, const char* key, QWidget* parent) {
  auto* label = new QLabel(parent ? parent : this);
  label->setObjectName(name);
  label->setWordWrap(true);
  // The data labels pass an empty key and stay blank until ShowNames fills them.
  if (*key) label->setText(QString::fromStdString(Caption(key)));
  return label;
}

void RecvRoadDialog::AddNameLabels() {
  AddLabel("lblFN", "CAPTION_LBLFN");
  AddLabel("lblMN", "CAPTION_LBLMN");
  AddLabel("lblLN", "CAPTION_LBLLN");
  AddLabel("lblFNData", "");
  AddLabel("lblMNData", "");
  AddLabel("lblLNData", "");
  AddLabel("lblSama", "CAPTION_LBLSAMA")->hide();
}

QPushButton* RecvRoadDialog::AddButton(const char* name, const char* key) {
  auto* button = new QPushButton(QString::fromStdString(Caption(key)), this);
  button->setObjectName(name);
  // Keeps Enter from pressing the button through QDialog's auto-default handling.
  button->setAutoDefault(false);
  return button;
}

void RecvRoadDialog::Lay(const FormGeometry& geometry) {
  base_.Place(geometry);
  base_.ApplyCommonLook();
  setFixedSize(size());
}

void RecvRoadDialog::MoveButtonsAndFit(int top, const char* receive, const char* cancel) {
  auto* receiveButton = findChild<QWidget*>(receive);
  MoveTopTwips(receiveButton, top);
  MoveTopTwips(findChild<QWidget*>(cancel), top);
  // With top 3000 and a button 350 high, the outer height is 4050 twips; less the 450 of the
  // frame, the inner height becomes 3600.
  setFixedHeight(TwipsToPixels(top + HeightTwips(receiveButton) + 700 - kWindowFrameTwips));
}

void RecvRoadDialog::CollapseToFirstNameRow(const char* receive, const char* cancel) {
  // A middle-name row at 1200 puts the buttons at 1400, in the space of the rows hidden next.
  MoveButtonsAndFit(TopTwips(findChild<QWidget*>("lblMN")) + 200, receive, cancel);
  HideControls({"lblMN", "lblLN", "lblMNData", "lblLNData"});
}

void RecvRoadDialog::ShowNames(const UserInfo& user, const NameLabels& labels) {
  const NameRowTexts rows = NameRowsOf(user, Caption("CAPTION_LBLSAMA"));
  findChild<QLabel*>(labels.first)->setText(QString::fromStdString(rows.first));
  findChild<QLabel*>(labels.middle)->setText(QString::fromStdString(rows.middle));
  findChild<QLabel*>(labels.last)->setText(QString::fromStdString(rows.last));
}

void RecvRoadDialog::ShowCurrentUserNames(const NameLabels& labels) {
  UserInfo user;
  if (GetUserInfoFromUserId(user, GetCurrentUserID()) == kFalse) {
    MessageDialog("UEDT-C-0004", "", kFalse);
    // Starts again from an empty record, so nothing a failed lookup may have written reaches the
    // labels.
    user = UserInfo{};
  }
  ShowNames(user, labels);
}

void RecvRoadDialog::HideControls(std::initializer_list<const char*> names) {
  for (const char* name : names) findChild<QWidget*>(name)->hide();
}

int TopTwips(const QWidget* control) { return PixelsToTwips(control->y()); }
int HeightTwips(const QWidget* control) { return PixelsToTwips(control->height()); }
void MoveTopTwips(QWidget* control, int top) { control->move(control->x(), TwipsToPixels(top)); }
