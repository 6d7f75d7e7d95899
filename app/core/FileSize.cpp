#include "core/FileSize.h"

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "fs/NativePath.h"
#include "seams/StateReset.h"

namespace fs = std::filesystem;

namespace {

FreeSpaceQuery g_query;

std::optional<std::uint64_t> RealFreeSpace(const std::string& drive) {
  std::error_code ec;
  const fs::space_info info = fs::space(drive, ec);
  if (ec) return std::nullopt;
  return static_cast<std::uint64_t>(info.available);
}

// The nearest folder of the path that exists (the database file itself may
// be missing when the check runs).
fs::path ExistingAncestor(fs::path p) {
  std::error_code ec;
  while (!p.empty() && !fs::exists(p, ec)) {
    if (p == p.parent_path()) break;
    p = p.parent_path();
  }
  return p;
}

// Stands in for the drive name: the mount point of the file system holding
// the path, found by walking up while the device stays the same.
fs::path MountPoint(const fs::path& existing) {
  struct stat st {};
  if (stat(existing.c_str(), &st) != 0) return existing;
  fs::path current = existing;
  while (current != current.parent_path()) {
    struct stat up {};
    if (stat(current.parent_path().c_str(), &up) != 0 || up.st_dev != st.st_dev) break;
    current = current.parent_path();
  }
  return current;
}

}  // namespace

double LargeIntToDouble(std::uint32_t low, std::uint32_t high) {
  // Exact for every 64-bit count up to the precision of a double; no count
  // overflows here.
  return static_cast<double>((static_cast<std::uint64_t>(high) << 32) | low);
}

Flag IsDiskFreeSpaceEnough(const std::string& path, std::int32_t requiredGiB, std::string& drive) {
  const fs::path absolute = fs::absolute(fs::path(platform::NativePath(path))).lexically_normal();
  std::string mount = MountPoint(ExistingAncestor(absolute)).string();
  if (mount.empty() || mount.back() != '/') mount += '/';

  const std::optional<std::uint64_t> bytes = g_query ? g_query(mount) : RealFreeSpace(mount);
  const std::uint64_t free = bytes.value_or(0);
  const double gib = std::floor(LargeIntToDouble(static_cast<std::uint32_t>(free & 0xffffffffu),
                                                 static_cast<std::uint32_t>(free >> 32)) /
                                1024.0 / 1024.0 / 1024.0);
  const std::int32_t wholeGiB = gib > std::numeric_limits<std::int32_t>::max()
                                    ? std::numeric_limits<std::int32_t>::max()
                                    : static_cast<std::int32_t>(gib);
  drive = mount;
  return ToFlag(wholeGiB >= requiredGiB);
}

void SetFreeSpaceQueryForTests(FreeSpaceQuery query) { g_query = std::move(query); }

namespace {
[[maybe_unused]] const bool kStateResetRegistered = platform::RegisterStateReset([] { g_query = nullptr; });
}  // namespace
