/*
 * Takes a non-blocking exclusive lock on a file and keeps its descriptor in one global, which also
 * tells a repeated call that the lock is already held.
 */
#include "mainwin/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "core/QVCommon.h"
#include "core/TraceLog.h"
#include "fs/NativePath.h"

namespace {
int g_lockFd = -1;
}

std::string SingleInstanceLockPath() {
  const std::filesystem::path config(platform::NativePath(GetConfigPath()));
  return (config.parent_path() / "vantrel.lock").string();
}

bool AcquireSingleInstance() {
  if (g_lockFd >= 0) return true;
  const std::string path = SingleInstanceLockPath();
  // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and holding the lock
  // on.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    WriteTraceLog("1", "AcquireSingleInstance", "lock file cannot be made: " + path);
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  // Stays open on purpose, since closing it would drop the lock.
  g_lockFd = fd;
  return true;
}

void ReleaseSingleInstanceForTests() {
  if (g_lockFd >= 0) ::close(g_lockFd);
  g_lockFd = -1;
}
