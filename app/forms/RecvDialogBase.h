#pragma once
// What the two download dialogs share: the status label, the progress bar
// and the cancel button, a window without a close box, a step that starts
// once the window is first on the screen, and a cancel flag that the button,
// Escape and the window manager's close all set while the step runs.
#include <QDialog>
#include <string>

#include "device/RecvStepView.h"

class QLabel;
class QProgressBar;
class QPushButton;

class RecvDialogBase : public QDialog, public RecvStepView {
  Q_OBJECT
 public:
  // `formName` names the window in its trace lines, `section` is its
  // resource INI section.
  RecvDialogBase(const char* formName, const char* section, QWidget* parent = nullptr);
  ~RecvDialogBase() override;

  void ShowStatus(const std::string& text) override;
  void SetProgressMax(int maximum) override;
  void SetProgress(int value) override;
  void LetEventsRun() override;
  bool CancelRequested() const override { return cancel_; }

 public slots:
  void reject() override;
  void done(int result) override;

 protected:
  // The dialog's own download step; it ends the dialog itself.
  virtual void RunStep() = 0;
  // Called when the dialog closes without its step ever having run.
  virtual void ClosedBeforeStep() {}

  std::string Text(const char* key) const;  // a key of the window's section
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  QLabel* lblTransferStatus = nullptr;
  QProgressBar* progressTransfer = nullptr;
  QPushButton* btnDataReceiveCancel = nullptr;

 private:
  void OnCancelClicked();
  void StartStep();

  const char* formName_;
  const char* section_;
  bool cancel_ = false;
  bool started_ = false;
  bool stepRan_ = false;
  bool running_ = false;
  bool unloaded_ = false;
};

// Pixels of a position given in twips (15 twips a pixel).
constexpr int Twips(int twips) { return twips / 15; }
