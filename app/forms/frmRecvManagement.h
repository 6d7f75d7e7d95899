#pragma once
// The download management dialog: the first step of every download, shown
// modally by the main window (automatic download or the receive command).
#include "forms/RecvDialogBase.h"
#include "device/RecvManagementStep.h"

class frmRecvManagement : public RecvDialogBase {
  Q_OBJECT
 public:
  explicit frmRecvManagement(QWidget* parent = nullptr);
  const RecvManagementResult& Result() const { return result_; }

 protected:
  void RunStep() override;

 private:
  RecvManagementTexts texts_;
  RecvManagementResult result_;
};

// Shows the download management dialog modally and then the dialog that
// goes on with the download, so that the caller resumes only when the last
// dialog of the download has closed: true when the download was stored to
// its end. A run-time error of the management step (the download already
// rolled back) is raised again to the caller.
bool ShowRecvManagement();
