/*
 * Holds a job's parameters, runs the job on the GUI thread after the first show, and keeps its
 * results for the caller to read after closing. The first showEvent copies the display values to
 * the widgets and schedules RunJob, which blocks until the job returns and then closes the dialog.
 * Meanwhile the job calls back to move the bar, and those calls also let a Cancel click through.
 * The parameters must therefore be set before the dialog is shown.
 */
#include "forms/frmProgressBar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>

#include "core/TraceLog.h"
#include "jobs/JobTable.h"
#include "widgets/WindowOnScreen.h"

namespace {
// The bar control counts in whole steps of a thousandth of the maximum's
// unit, so that the fractions of the single-precision values still show.
constexpr int kBarScale = 1000;
}  // namespace

frmProgressBar::frmProgressBar(QWidget* parent)
    : QDialog(parent),
      lblStatus(new QLabel(this)),
      progressExec(new QProgressBar(this)),
      cmdCancel(new QPushButton(this)),
      base_(*this, "frmProgressBar", "PROGRESSBAR", DialogFlag::RaiseAndLower) {
  // No close box: the dialog ends with its job.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The object names match the entries of kProgressBarGeometry, so they are set before Place is
  // called.
  lblStatus->setObjectName("lblStatus");
  lblStatus->setWordWrap(true);
  progressExec->setObjectName("progressExec");
  progressExec->setTextVisible(false);
  cmdCancel->setObjectName("cmdCancel");
  cmdCancel->setAutoDefault(false);
  // A click only raises the flag; the job reads it through ProcGetCancelParam and decides when to
  // stop.
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    WriteTraceLog("0", base_.Name(), "cmdCancel_Click Start");
    cancel_ = true;
  });
  base_.Place(kProgressBarGeometry);
  base_.ApplyCommonLook();
}

// Only stores the values: the first showEvent applies them, and a call after it changes nothing on
// the screen.
void frmProgressBar::ProcSetParam(const std::string& caption, const std::string& status,
                                  const std::string& cancelCaption, std::int32_t maximum, std::int32_t start,
                                  bool cancelVisible) {
  display_ = {caption, status, cancelCaption, maximum, start, cancelVisible};
}

void frmProgressBar::ProcSetExecParam(std::int32_t kind, const std::string& caption, const std::string& status,
                                      const std::string& cancelCaption, std::int32_t maximum, std::int32_t start,
                                      bool cancelVisible) {
  job_.kind = kind;
  ProcSetParam(caption, status, cancelCaption, maximum, start, cancelVisible);
}

void frmProgressBar::ProcSetCompactDB(const std::string& databasePath) { job_.databasePath = databasePath; }
void frmProgressBar::ProcSetCSVImportParam(const std::string& folder) { job_.importFolder = folder; }

void frmProgressBar::ProcSetCSVExportParam(const std::string& from, const std::string& to, std::int16_t exportKind,
                                           const std::string& folder, const std::vector<std::string>& userIds) {
  job_.exportFrom = from;
  job_.exportTo = to;
  job_.exportKind = exportKind;
  job_.exportFolder = folder;
  job_.exportUserIds = userIds;
}

// The counts and text are copies of what the job left in job_, so they are results only once it
// has ended.
void frmProgressBar::ProcGetCSVImportParam(std::int32_t& seen, std::int32_t& imported, std::string& text,
                                           std::int32_t& result) const {
  seen = job_.importFilesSeen;
  imported = job_.importFilesImported;
  text = job_.resultText;
  result = JobResultCode(job_.status);
}

void frmProgressBar::ProcGetCSVExportParam(std::int32_t& errors, std::string& text, std::int32_t& result) const {
  errors = job_.exportErrorCount;
  text = job_.resultText;
  result = JobResultCode(job_.status);
}

// A value of 12.5 with a maximum of 100 becomes 12500 in a range of 0 to 100000. The scaled
// maximum has to fit an int, which limits the maximum to about 2.1 million.
void frmProgressBar::ShowBar() {
  progressExec->setRange(0, static_cast<int>(std::lround(bar_.maximum * kBarScale)));
  progressExec->setValue(static_cast<int>(std::lround(bar_.value * kBarScale)));
}

// Handling events here repaints the bar and delivers a waiting Cancel click while the job holds
// the thread. Other event handlers can also run inside this call.
void frmProgressBar::CntUpProgressbar(std::int16_t step) {
  bar_.CountUp(step);
  ShowBar();
  QCoreApplication::processEvents();
}

void frmProgressBar::SetProgressbarValue(std::int16_t value) {
  bar_.SetValue(value);
  ShowBar();
  QCoreApplication::processEvents();
}

void frmProgressBar::SetProgressbarValueMax() {
  bar_.SetToMaximum();
  ShowBar();
  QCoreApplication::processEvents();
}

// Draws at once but handles no events, so a Cancel click waits for the next bar step.
void frmProgressBar::ChangeLabelCaption(const std::string& text) {
  lblStatus->setText(QString::fromStdString(text));
  repaint();
}

void frmProgressBar::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog hidden and shown again must not start its job a second time.
  if (started_) return;
  started_ = true;
  // The display values apply when the dialog loads into view.
  setWindowTitle(QString::fromStdString(display_.caption));
  lblStatus->setText(QString::fromStdString(display_.status));
  cmdCancel->setText(QString::fromStdString(display_.cancelCaption));
  cmdCancel->setVisible(display_.cancelVisible);
  bar_.maximum = static_cast<float>(display_.maximum);
  bar_.value = static_cast<float>(display_.start);
  ShowBar();
  cancel_ = false;
  // The job starts once, from the dialog's own event loop, when the dialog
  // is on the screen, painted: the job holds this thread, and the dialog is
  // drawn again only at its progress steps.
  platform::WhenOnScreen(*this, [this] { RunJob(); });
}

void frmProgressBar::RunJob() {
  // The dialog can be closed between its first show and this call; done has then unloaded the
  // base, and the job must not start.
  if (base_.Unloaded()) return;
  repaint();
  running_ = true;
  RunProgressJob(job_, *this);
  // Cleared before done, so that the guards in reject and closeEvent no longer hold the dialog
  // open.
  running_ = false;
  done(job_.status == JobStatus::Done ? Accepted : Rejected);
}

void frmProgressBar::reject() {
  // Escape cancels where a job asks for it; it never ends a running job.
  if (running_) {
    // With Cancel hidden, Escape does nothing during the job.
    if (cmdCancel->isVisible()) cmdCancel->click();
    return;
  }
  QDialog::reject();
}

// Unlike Escape, a close request during the job is dropped without pressing Cancel. Otherwise the
// base class passes it to reject, and so on to done.
void frmProgressBar::closeEvent(QCloseEvent* event) {
  if (running_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// The end of a job and a rejection both come through here, so the base is unloaded on either path,
// before the dialog closes.
void frmProgressBar::done(int result) {
  base_.Unload();
  QDialog::done(result);
}
