#pragma once
// The group delete job: every user of a group with all their data, then
// the group.
#include <cstdint>
#include <string>

#include "progress/ProgressJob.h"

// Done when the group and all its users were deleted (a group without
// users: its row); GroupNotDeleted when a user could not be deleted or read
// (the group is then kept) or the group row could not be deleted.
JobStatus DeleteGroupWithUsers(const std::string& groupId, ProgressView& view);
// The same as its job result: 0, or 3 when the group was not deleted.
std::int16_t DeleteGroup(const std::string& groupId, ProgressView& view);

// The job of kind 2: the current group.
JobStatus DeleteCurrentGroupJob(ProgressJobData& data, ProgressView& view);
