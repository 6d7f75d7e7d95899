/*
 * Maps each job kind to a function and runs it on behalf of the progress dialog. The table is one
 * static map, filled at first use, so a replaced or removed job stays so for the rest of the
 * process. A run looks up the kind, passes data and view to the job, and both stores and returns
 * its status.
 */
#include "jobs/JobTable.h"

#include <map>

#include "batch/CsvExport.h"
#include "batch/CsvImport.h"
#include "batch/GroupDelete.h"
#include "core/TraceLog.h"
#include "db/CompactDB.h"

namespace {

// Compaction reports on the dialog's bar.
class BarProgress : public CompactProgress {
 public:
  explicit BarProgress(ProgressView& view) : view_(view) {}
  void CountUp(int step) override { view_.CntUpProgressbar(static_cast<std::int16_t>(step)); }
  void ToMaximum() override { view_.SetProgressbarValueMax(); }

 private:
  ProgressView& view_;
};

JobStatus RunCompaction(ProgressJobData& data, ProgressView& view) {
  BarProgress progress(view);
  // CompactDB answers 0 for success; any other result becomes Failed.
  return CompactDB(data.databasePath, progress) == 0 ? JobStatus::Done : JobStatus::Failed;
}

// The program's jobs by kind.
std::map<std::int32_t, ProgressJob>& Jobs() {
  static std::map<std::int32_t, ProgressJob> jobs{{kJobCompactDB, RunCompaction},
                                                  {kJobDeleteGroup, DeleteCurrentGroupJob},
                                                  {kJobCsvExport, CSVBatchExport},
                                                  {kJobCsvImport, CSVBatchImport}};
  return jobs;
}

}  // namespace

void SetProgressJob(std::int32_t kind, ProgressJob job) {
  if (job)
    Jobs()[kind] = std::move(job);
  else
    Jobs().erase(kind);
}

JobStatus RunProgressJob(ProgressJobData& data, ProgressView& view) {
  const auto found = Jobs().find(data.kind);
  // The range is checked as well as the table, so a job stored under kind 9 still does not run.
  if (found == Jobs().end() || data.kind < kJobCompactDB || data.kind > kJobCsvImport) {
    WriteTraceLog("2", "frmProgressBar", "no job of kind " + std::to_string(data.kind));
    data.status = JobStatus::Failed;
    return data.status;
  }
  data.status = found->second(data, view);
  return data.status;
}
