#pragma once
// What a long job and its progress dialog share: the job kinds, the view a
// job reports on, the parameters and outputs of one job. The job table that
// runs them and the bar's arithmetic are in app/jobs; the dialog
// (forms/frmProgressBar) binds its controls to a ProgressView.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "progress/JobStatus.h"

// The job kinds of the progress dialog.
enum ProgressJobKind : std::int32_t {
  kJobCompactDB = 1,
  kJobDeleteGroup = 2,
  kJobCsvExport = 3,
  kJobCsvImport = 4,
};

// What a job reports its progress on.
class ProgressView {
 public:
  virtual ~ProgressView() = default;
  // The bar grows by the step, never beyond the maximum; then pending
  // window events run.
  virtual void CntUpProgressbar(std::int16_t step) = 0;
  // The bar shows the value, or the maximum when the maximum is not above
  // it; then pending window events run.
  virtual void SetProgressbarValue(std::int16_t value) = 0;
  virtual void SetProgressbarValueMax() = 0;
  // The status text changes and the dialog repaints at once.
  virtual void ChangeLabelCaption(const std::string& text) = 0;
  // The cancel flag: only the CSV jobs ask for it.
  virtual bool ProcGetCancelParam() const = 0;
};

// The display values the caller sets before the dialog shows.
struct ProgressDisplay {
  std::string caption;
  std::string status;
  std::string cancelCaption;
  std::int32_t maximum = 100;
  std::int32_t start = 0;
  bool cancelVisible = false;
};

// The job's parameters (set by the caller) and outputs (filled by the job).
struct ProgressJobData {
  std::int32_t kind = 0;
  std::string databasePath;                     // kind 1
  std::string importFolder;                     // kind 4
  std::string exportFrom, exportTo;             // kind 3
  std::int16_t exportKind = 0;                  // kind 3
  std::string exportFolder;                     // kind 3
  std::vector<std::string> exportUserIds;       // kind 3
  JobStatus status = JobStatus::Failed;
  std::int32_t importFilesSeen = 0, importFilesImported = 0;
  std::int32_t exportErrorCount = 0;
  std::string resultText;
};

// One job: runs to its end on the view and gives its status.
using ProgressJob = std::function<JobStatus(ProgressJobData& data, ProgressView& view)>;
