#include "forms/frmSplash.h"

#include <QLabel>

#include "forms/WindowPlacement.h"
#include "mainwin/SplashHold.h"

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      imgBG(new QLabel(this)),
      base_(*this, "frmSplash", "SPLASH", DialogFlag::Untouched) {
  imgBG->setObjectName("imgBG");
  imgBG->setProperty("controlKind", "Image");
  imgBG->setScaledContents(true);
  base_.Place(kSplashGeometry);
  CentreOnScreen(*this);
  base_.ApplyCommonLook();
  base_.SetPicture(imgBG, "IMAGE_BACK");
}

void frmSplash::Unload() {
  if (base_.Unloaded()) return;
  HoldSplash();
  base_.Unload();
  close();
}

void frmSplash::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  imgBG->setGeometry(0, 0, width(), height());
}
