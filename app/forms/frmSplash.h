#pragma once
// The splash window of the first start-up: one picture filling the window,
// in the middle of the screen. Closing it holds the start-up until it has
// been up for its time.
#include <QWidget>

#include "forms/FormBase.h"

class QLabel;

inline const FormGeometry kSplashGeometry{7200, 4500, {{"imgBG", 0, 0, 7200, 4500}}};

class frmSplash : public QWidget {
  Q_OBJECT
 public:
  explicit frmSplash(QWidget* parent = nullptr);
  // The unload: waits, taking no user input and serving only the window's
  // repaints, until more than the splash time has passed since it began,
  // then closes the window.
  void Unload();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* imgBG = nullptr;
  FormBase base_;
};
