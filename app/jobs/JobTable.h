#pragma once
// The progress dialog's job table: which job runs for each job kind.
#include <cstdint>

#include "progress/ProgressJob.h"

// The four kinds have their jobs from the start (compaction, group delete,
// CSV export and import); a job may be replaced, and an empty job removes
// the kind's job.
void SetProgressJob(std::int32_t kind, ProgressJob job);

// Runs the job of the data's kind and stores its status in the data. A kind
// with no job (outside 1 to 4, or removed) fails at once, traced.
JobStatus RunProgressJob(ProgressJobData& data, ProgressView& view);
