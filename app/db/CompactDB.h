#pragma once
// Compaction of the database file at shutdown, with the connection closed.
//
// Files beside the database: "<db>.bak", the copy before every compaction
// (overwritten by the next one, never deleted); "<db>.org", the source copy
// that the compaction reads (deleted after a successful run, a stale one
// deleted first). The compacted database is written under a temporary name,
// checked against its source, and only then put in place with one rename,
// so the database never goes missing under its own name and a failure at
// any step leaves it as it was.
#include <cstdint>
#include <functional>
#include <string>

// How far the job has come: the progress dialog's bar.
class CompactProgress {
 public:
  virtual ~CompactProgress() = default;
  virtual void CountUp(int step) = 0;  // the bar grows by the step
  virtual void ToMaximum() = 0;        // the bar is full
};

// The steps, in their order; a test may make any of them fail.
enum class CompactStep { Checkpoint, Backup, SourceCopy, Compact, Verify, Replace, RemoveSource };
using CompactFault = std::function<void(CompactStep)>;  // throws to fail the step
void SetCompactFaultForTests(CompactFault fault);       // empty: no fault

// An empty path means "..\data\mdb\ZOLT.mdb" and is written back. The
// password is the one the database layer opens the database with. 0 on
// success, -1 on any failure: a missing file is only traced ("DBFile No
// Exist"); any other failure goes with its description to the failure
// reporter (a plain box).
std::int16_t CompactDB(std::string& path, CompactProgress& progress);

// The names of the two copies and of the compacted file while it is made.
std::string CompactBackupName(const std::string& nativePath);
std::string CompactSourceName(const std::string& nativePath);
std::string CompactWorkName(const std::string& nativePath);
