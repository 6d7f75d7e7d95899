/*
 * Builds a modal dialog that shows a user's three name parts and asks whether to delete that user.
 * The dialog holds only widgets: its buttons pass the decision to step_, and ShowNames,
 * SetDeleteEnabled and CloseForm are the plain operations that act on them. The constructor places
 * and captions the controls, adapts them to the language, and only then lets step_ load. Every way
 * of closing ends in done, which unloads base_ first.
 */
#include "forms/frmUserDelete.h"

#include <QLabel>
#include <QPushButton>

#include "core/QVCommon.h"
#include "forms/FormLook.h"
#include "forms/RecvRoadDialog.h"
#include "widgets/ModalDialogs.h"
#include "seams/ScreenInfo.h"

namespace {

// Sizes and positions are in twips, and each name matches the object name given to a control in
// the constructor. lblSama has no entry because it stays hidden.
const FormGeometry kUserDeleteGeometry{5400,
                                       2700,
                                       {{"lblFN", 240, 240, 1500, 300},
                                        {"lblFNData", 1800, 240, 3360, 300},
                                        {"lblMN", 240, 660, 1500, 300},
                                        {"lblMNData", 1800, 660, 3360, 300},
                                        {"lblLN", 240, 1080, 1500, 300},
                                        {"lblLNData", 1800, 1080, 3360, 300},
                                        {"btnUserDelete", 1080, 1620, 1500, 420},
                                        {"btnUserDeleteCancel", 2820, 1620, 1500, 420}}};

// The parent owns the label and deletes it.
QLabel* Label(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

frmUserDelete::frmUserDelete(QWidget* parent)
    : QDialog(parent),
      lblFN(Label(this, "lblFN")),
      lblFNData(Label(this, "lblFNData")),
      lblMN(Label(this, "lblMN")),
      lblMNData(Label(this, "lblMNData")),
      lblLN(Label(this, "lblLN")),
      lblLNData(Label(this, "lblLNData")),
      lblSama(Label(this, "lblSama")),
      btnUserDelete(new QPushButton(this)),
      btnUserDeleteCancel(new QPushButton(this)),
      base_(*this, "frmUserDelete", "USERDELETE", DialogFlag::RaiseAndLower) {
  btnUserDelete->setObjectName("btnUserDelete");
  btnUserDeleteCancel->setObjectName("btnUserDeleteCancel");
  // The honorific is only read for the first-name line.
  lblSama->hide();
  // Enter answers Cancel: deleting takes a deliberate click.
  btnUserDelete->setAutoDefault(false);
  // Push buttons in a QDialog are auto-default, so with the focus on Delete, Enter would press it;
  // with that turned off, Enter goes to this button instead.
  btnUserDeleteCancel->setDefault(true);
  base_.Place(kUserDeleteGeometry);
  base_.ApplyCommonLook();
  SetIniPicture(this, "VB_COMMON", "FORM_ICON");
  setWindowTitle(QString::fromStdString(base_.Text("CAPTION_TITLE")));
  SetIniCaption(lblFN, base_.Section(), "CAPTION_LBLFN");
  SetIniCaption(lblMN, base_.Section(), "CAPTION_LBLMN");
  SetIniCaption(lblLN, base_.Section(), "CAPTION_LBLLN");
  SetIniCaption(lblSama, base_.Section(), "CAPTION_LBLSAMA");
  SetIniCaption(btnUserDelete, base_.Section(), "CAPTION_BTNDELETE");
  SetIniCaption(btnUserDeleteCancel, base_.Section(), "CAPTION_BTNCANCEL");
  // Must follow Place, since it reads the positions set there.
  SetNameLayout();
  connect(btnUserDelete, &QPushButton::clicked, this, [this] { step_.Delete(*this); });
  connect(btnUserDeleteCancel, &QPushButton::clicked, this, [this] { step_.Cancel(*this); });
  // Comes last because it passes on the honorific caption read above.
  step_.Load(*this, lblSama->text().toStdString());
}

// Language "0" shows the first-name line alone and moves the buttons up to the middle-name line.
// Before pixel rounding, their bottom goes from 1620 + 420 = 2040 to 660 + 420 = 1080 twips, so
// the outer height shrinks from 2740 to 1780.
void frmUserDelete::SetNameLayout() {
  const bool japanese = GetLanguage() == "0";
  for (QLabel* l : {lblMN, lblLN, lblMNData, lblLNData}) l->setVisible(!japanese);
  if (japanese) {
    btnUserDelete->move(btnUserDelete->x(), lblMN->y());
    btnUserDeleteCancel->move(btnUserDeleteCancel->x(), lblMN->y());
  }
  // The window's outer height ends 700 twips below the buttons' top and height.
  const int buttonsBottom = TopTwips(btnUserDelete) + HeightTwips(btnUserDelete);
  setFixedSize(width(), platform::TwipsToPixels(buttonsBottom + 700 - kWindowFrameTwips));
}

void frmUserDelete::ShowNames(const std::string& first, const std::string& middle, const std::string& last) {
  lblFNData->setText(QString::fromStdString(first));
  lblMNData->setText(QString::fromStdString(middle));
  lblLNData->setText(QString::fromStdString(last));
}

void frmUserDelete::SetDeleteEnabled(bool enabled) { btnUserDelete->setEnabled(enabled); }

// Calls done directly, as reject would run the Cancel step again.
void frmUserDelete::CloseForm() { done(Rejected); }

// Qt sends Escape and the close box here, so both act like the Cancel button.
void frmUserDelete::reject() { step_.Cancel(*this); }

void frmUserDelete::done(int result) {
  base_.Unload();
  QDialog::done(result);
}

void ShowUserDelete(QWidget* owner) {
  frmUserDelete dialog(owner);
  platform::RunModal(dialog);
}
