#pragma once
// Files only their owner may read (the database, its copies and side
// files): made with mode 0600 by the call that creates them, so they are
// never readable by others, not even for a moment and whatever the umask.
#include <string>

namespace platform {

constexpr unsigned kPrivateFileMode = 0600;

// Creates `nativePath` as an empty owner-only file; it must not exist yet.
// False with `error` (the system's reason) when it cannot be made.
bool CreatePrivateFile(const std::string& nativePath, std::string& error);

// Makes `nativePath` an empty owner-only file when it does not exist yet
// (an existing file is left as it is), so that a stream opened on it
// afterwards writes into an owner-only file. False when it cannot be made.
bool EnsurePrivateFile(const std::string& nativePath);

// Copies `from` into a new owner-only file `to` (which must not exist),
// flushed to the disk. False with `error` naming what failed; no part of
// `to` is left then.
bool CopyToPrivateFile(const std::string& from, const std::string& to, std::string& error);

}  // namespace platform
