#pragma once
// The progress dialog: runs one job (jobs/ProgressJob) once it is shown,
// shows its progress, and closes itself when the job ends. The caller
// creates it, sets the job through the Proc... operations, shows it modally
// and reads the result from the closed dialog.
#include <QDialog>
#include <string>
#include <vector>

#include "forms/FormBase.h"
#include "jobs/ProgressBarState.h"
#include "progress/ProgressJob.h"

class QLabel;
class QProgressBar;
class QPushButton;

inline const FormGeometry kProgressBarGeometry{
    5400, 1950,
    {{"lblStatus", 240, 180, 4920, 480}, {"progressExec", 240, 720, 4920, 300}, {"cmdCancel", 2040, 1260, 1320, 405}}};

class frmProgressBar : public QDialog, public ProgressView {
  Q_OBJECT
 public:
  explicit frmProgressBar(QWidget* parent = nullptr);

  void ProcSetParam(const std::string& caption, const std::string& status, const std::string& cancelCaption,
                    std::int32_t maximum, std::int32_t start, bool cancelVisible);
  void ProcSetExecParam(std::int32_t kind, const std::string& caption, const std::string& status,
                        const std::string& cancelCaption, std::int32_t maximum, std::int32_t start,
                        bool cancelVisible);
  void ProcSetCompactDB(const std::string& databasePath);
  void ProcSetCSVImportParam(const std::string& folder);
  void ProcSetCSVExportParam(const std::string& from, const std::string& to, std::int16_t exportKind,
                             const std::string& folder, const std::vector<std::string>& userIds);
  bool ProcGetCancelParam() const override { return cancel_; }
  std::int32_t ProcGetExecRetParam() const { return JobResultCode(job_.status); }
  void ProcGetCSVImportParam(std::int32_t& seen, std::int32_t& imported, std::string& text,
                             std::int32_t& result) const;
  void ProcGetCSVExportParam(std::int32_t& errors, std::string& text, std::int32_t& result) const;

  void CntUpProgressbar(std::int16_t step) override;
  void SetProgressbarValue(std::int16_t value) override;
  void SetProgressbarValueMax() override;
  void ChangeLabelCaption(const std::string& text) override;

  const ProgressBarState& Bar() const { return bar_; }
  // The job's data as it stands (the caller's parameters, the job's outputs).
  ProgressJobData& Job() { return job_; }

 public slots:
  void done(int result) override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowBar();
  void RunJob();

  QLabel* lblStatus = nullptr;
  QProgressBar* progressExec = nullptr;
  QPushButton* cmdCancel = nullptr;
  FormBase base_;
  ProgressDisplay display_;
  ProgressJobData job_;
  ProgressBarState bar_;
  bool cancel_ = false;
  bool started_ = false;
  bool running_ = false;
};
