#include "forms/RecvDialogBase.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/TraceLog.h"
#include "widgets/WindowOnScreen.h"

RecvDialogBase::RecvDialogBase(const char* formName, const char* section, QWidget* parent)
    : QDialog(parent), formName_(formName), section_(section) {
  WriteTraceLog("0", formName_, "Form_Load Start");
  SetDialogOpen(kTrue);
  setObjectName(formName_);
  // No close box: the download ends only by its own steps.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QString::fromStdString(Text("CAPTION_TITLE")));

  lblTransferStatus = new QLabel(this);
  lblTransferStatus->setObjectName("lblTransferStatus");
  lblTransferStatus->setWordWrap(true);
  progressTransfer = new QProgressBar(this);
  progressTransfer->setObjectName("progressTransfer");
  progressTransfer->setRange(0, 1);
  progressTransfer->setValue(0);
  btnDataReceiveCancel = new QPushButton(QString::fromStdString(Text("CAPTION_BTNCANCEL")), this);
  btnDataReceiveCancel->setObjectName("btnDataReceiveCancel");
  btnDataReceiveCancel->setAutoDefault(false);
  connect(btnDataReceiveCancel, &QPushButton::clicked, this, [this] { OnCancelClicked(); });
}

RecvDialogBase::~RecvDialogBase() {
  if (!unloaded_) {
    WriteTraceLog("0", formName_, "Form_Unload Start");
    SetDialogOpen(kFalse);
  }
}

std::string RecvDialogBase::Text(const char* key) const {
  return GetIniString(GetResourceIniPath(), section_, key);
}

void RecvDialogBase::ShowStatus(const std::string& text) { lblTransferStatus->setText(QString::fromStdString(text)); }

void RecvDialogBase::SetProgressMax(int maximum) {
  progressTransfer->setRange(0, maximum);
  progressTransfer->setValue(0);
}

void RecvDialogBase::SetProgress(int value) { progressTransfer->setValue(value); }

void RecvDialogBase::LetEventsRun() { QCoreApplication::processEvents(); }

void RecvDialogBase::OnCancelClicked() {
  WriteTraceLog("0", formName_, "btnDataReceiveCancel_Click Start");
  cancel_ = true;
}

void RecvDialogBase::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (started_) return;
  started_ = true;
  // The step's device waits block this thread, so it starts only once the
  // window's picture and texts are on the screen (a window the screen does
  // not show still downloads, after the bound).
  platform::WhenOnScreen(*this, [this] { StartStep(); });
}

void RecvDialogBase::StartStep() {
  if (stepRan_ || unloaded_) return;  // it runs once, and never after the window closed
  stepRan_ = true;
  running_ = true;
  RunStep();
  running_ = false;
}

void RecvDialogBase::reject() {
  // Escape and the window manager's close act as the cancel button while
  // the step runs, so that the download ends through its own cancel exit.
  if (running_) {
    OnCancelClicked();
    return;
  }
  QDialog::reject();
}

void RecvDialogBase::closeEvent(QCloseEvent* event) {
  if (running_) {
    OnCancelClicked();
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void RecvDialogBase::done(int result) {
  if (!unloaded_) {
    unloaded_ = true;
    // Closed before the step ran: nothing may stay of a pending download.
    if (!stepRan_) ClosedBeforeStep();
    WriteTraceLog("0", formName_, "Form_Unload Start");
    SetDialogOpen(kFalse);
  }
  QDialog::done(result);
}
