/*
 * Shows the finished notice and closes it on OK or when the timer rule says so. Both ways, like
 * the title bar's close button, end in done, which holds the cleanup.
 */
#include "forms/frmRecvMsgFinish.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/QVFormCommonSln.h"
#include "forms/FormLook.h"
#include "widgets/ModalDialogs.h"

namespace {
// The notice's own back colour; its controls take the common look.
const QColor kNoticeBackColor(166, 202, 240);
}  // namespace

frmRecvMsgFinish::frmRecvMsgFinish(QWidget* parent)
    : QDialog(parent), base_(*this, kFormRecvFinish, "DOWNLOADFINISH", DialogFlag::RaiseAndLower) {
  // CustomizeWindowHint turns off the default decorations, so just the title and the close button
  // named here are asked for.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* lblMessage = new QLabel(QString::fromStdString(base_.Text("CAPTION_LBLMESSAGE")), this);
  lblMessage->setObjectName("lblMessage");
  lblMessage->setWordWrap(true);
  lblMessage->setAlignment(Qt::AlignCenter);
  auto* btnOK = new QPushButton(QString::fromStdString(base_.Text("CAPTION_BTNOK")), this);
  btnOK->setObjectName("btnOK");
  timerClose = new QTimer(this);
  timerClose->setObjectName("timerClose");
  base_.Place(kRecvFinishGeometry);
  // Fixes the size that Place has just set, so this must come after it.
  setFixedSize(size());
  for (QObject* control : FormControls(this)) SetControlFormat(control);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kNoticeBackColor);
  setPalette(palette);
  setAutoFillBackground(true);
  setWindowTitle(QString::fromStdString(base_.Text("CAPTION_TITLE")));
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(timerClose, &QTimer::timeout, this, [this] {
    if (rule_.CloseAtTick()) accept();
  });
  const int interval = FinishNoticeTimer::TickIntervalMs();
  // With an interval of 0 or less the timer never starts, and the notice stays until the user
  // closes it.
  if (interval > 0) timerClose->start(interval);
}

void frmRecvMsgFinish::done(int result) {
  // Stopped first so that no further tick can call accept on a notice that is already unloading.
  timerClose->stop();
  base_.Unload();
  QDialog::done(result);
}

void ShowRecvMsgFinish(QWidget* owner) {
  frmRecvMsgFinish notice(owner);
  platform::RunModal(notice);
}
