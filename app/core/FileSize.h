#pragma once
// Free space of the drive that holds a path, in whole GiB.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/VbTypes.h"

// True when the bytes free to the calling user on the file system that holds
// `path` (made absolute against the current folder), divided by 1024 three
// times and floored, are at least `requiredGiB`. `drive` becomes the mount
// point of that file system with a trailing "/" ("/" for the root). A query
// that fails counts as no free space.
Flag IsDiskFreeSpaceEnough(const std::string& path, std::int32_t requiredGiB, std::string& drive);

// The unsigned 64-bit count high * 2^32 + low as a double.
double LargeIntToDouble(std::uint32_t low, std::uint32_t high);

// Tests replace the free-space query (argument: the drive text); nullopt
// means the query failed. An empty function restores the real query.
using FreeSpaceQuery = std::function<std::optional<std::uint64_t>(const std::string& drive)>;
void SetFreeSpaceQueryForTests(FreeSpaceQuery query);
