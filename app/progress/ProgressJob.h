#pragma once
// The progress dialog's side that needs no window: the bar's arithmetic,
// the parameters and outputs of one job, and the job kinds with their runs.
// The dialog (forms/frmProgressBar) binds its controls to a ProgressView.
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

// The bar's value and maximum, kept as the control keeps them.
struct ProgressBarState {
  float maximum = 100.0f;
  float value = 0.0f;
  void CountUp(std::int16_t step);
  void SetValue(std::int16_t newValue);
  void SetToMaximum() { value = maximum; }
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

// The four kinds have their jobs from the start (compaction, group delete,
// CSV export and import); a job may be replaced, and an empty job removes
// the kind's job.
void SetProgressJob(std::int32_t kind, ProgressJob job);

// Runs the job of the data's kind and stores its status in the data. A kind
// with no job (outside 1 to 4, or removed) fails at once, traced.
JobStatus RunProgressJob(ProgressJobData& data, ProgressView& view);
