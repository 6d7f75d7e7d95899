#pragma once
// The download finished notice: a message and OK. While the automatic
// download flag is up it closes itself at the first tick of its timer after
// more than 10 seconds; the timer ticks at the polling interval (none when
// that is 0 or not a number).
#include <QDialog>

#include "device/FinishNotice.h"
#include "forms/FormBase.h"

class QTimer;

inline const FormGeometry kRecvFinishGeometry{
    5115, 1380, {{"lblMessage", 240, 180, 4635, 480}, {"btnOK", 1875, 780, 1365, 405}}};

class frmRecvMsgFinish : public QDialog {
  Q_OBJECT
 public:
  explicit frmRecvMsgFinish(QWidget* parent = nullptr);

 public slots:
  void done(int result) override;

 private:
  QTimer* timerClose = nullptr;
  FinishNoticeTimer rule_;
  FormBase base_;
};

// Shows the notice modally, through the dialog seam.
void ShowRecvMsgFinish(QWidget* owner = nullptr);
