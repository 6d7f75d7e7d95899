#include "forms/frmSplash.h"

#include <QLabel>

#include "forms/WindowPlacement.h"
#include "mainwin/SplashHold.h"
#include "widgets/WindowOnScreen.h"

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
  // The hold takes no user input, as a start-up that holds its thread; but
  // a window manager may expose the window again during the hold (it maps
  // and frames it some time after show(), or moves another window off it),
  // and only the window system's paint work of that moment runs between
  // the hold's slices, so that the picture stays on the screen throughout.
  HoldSplash(kSplashHold, [] { platform::RunPaintWork(); });
  base_.Unload();
  close();
}

void frmSplash::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  imgBG->setGeometry(0, 0, width(), height());
}
