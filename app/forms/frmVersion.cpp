/*
 * Shows a single picture stretched over a modal window: the constructor places and loads it, and
 * resizeEvent keeps it as large as the window.
 */
#include "forms/frmVersion.h"

#include <QLabel>

#include "forms/FormLook.h"
#include "forms/WindowPlacement.h"
#include "widgets/ModalDialogs.h"

frmVersion::frmVersion(QWidget* parent)
    : QDialog(parent), imgBG(new QLabel(this)), base_(*this, "frmVersion", "VERSION", DialogFlag::RaiseAndLower) {
  imgBG->setObjectName("imgBG");
  imgBG->setProperty("controlKind", "Image");
  imgBG->setScaledContents(true);
  base_.Place(kVersionGeometry);
  CentreOverOwner(*this, parent);
  base_.ApplyCommonLook();
  setWindowTitle(QString::fromStdString(base_.Text("CAPTION_TITLE")));
  SetIniPicture(this, "VB_COMMON", "FORM_ICON");
  base_.SetPicture(imgBG, "IMAGE_BACK");
}

// Accept, reject and the close box all end here, so base_ is unloaded whichever way the window is
// dismissed.
void frmVersion::done(int result) {
  base_.Unload();
  QDialog::done(result);
}

void frmVersion::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  imgBG->setGeometry(0, 0, width(), height());
}

void ShowVersionWindow(QWidget* owner) {
  frmVersion window(owner);
  platform::RunModal(window);
}
