#pragma once
// The status of the jobs boundary: what a job of the progress dialog gives,
// what the dialog keeps and its callers test. The numbers stay as they are:
// they are the job result the dialog hands back (0 success).
#include <cstdint>

enum class JobStatus : std::int32_t {
  Done = 0,
  Failed = -1,          // the compaction failed, the import stopped on an unexpected
                        // error, or the kind has no job
  GroupNotDeleted = 3,  // a user of the group or its row could not be deleted or
                        // read: the group is kept
};

// The job result as a number, for the dialog's callers.
constexpr std::int32_t JobResultCode(JobStatus status) { return static_cast<std::int32_t>(status); }
