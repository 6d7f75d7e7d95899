#pragma once
// The version window: one picture filling the window, its caption and icon
// from the resource INI; shown modally over the middle of the main window,
// closed by the user.
#include <QDialog>

#include "forms/FormBase.h"

class QLabel;

inline const FormGeometry kVersionGeometry{6000, 4050, {{"imgBG", 0, 0, 6000, 4050}}};

class frmVersion : public QDialog {
  Q_OBJECT
 public:
  explicit frmVersion(QWidget* parent = nullptr);

 public slots:
  void done(int result) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* imgBG = nullptr;
  FormBase base_;
};

// mnuVersion: the version window, modal, through the dialog seam.
void ShowVersionWindow(QWidget* owner);
