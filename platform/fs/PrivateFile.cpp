/*
 * Creates and copies files that only their owner can read. New files are opened with O_EXCL, so an
 * existing file is never opened or truncated, and the mode is given in the same call. The copy
 * reads in blocks, hands each to WriteAll, and reports success only after fsync.
 */
#include "fs/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

int OpenNewPrivate(const std::string& nativePath, std::string& error) {
  const int fd = ::open(nativePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFileMode);
  if (fd < 0) {
    error = "cannot create " + nativePath + ": " + std::strerror(errno);
    return -1;
  }
  // The umask can only take rights away: 0600 stays 0600 unless the umask
  // removed the owner's own, which fchmod gives back.
  ::fchmod(fd, kPrivateFileMode);
  return fd;
}

// write may take fewer bytes than asked, so the loop moves on by what was taken. On false, errno
// still holds the reason for the caller's message.
bool WriteAll(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= n;
  }
  return true;
}

}  // namespace

bool CreatePrivateFile(const std::string& nativePath, std::string& error) {
  const int fd = OpenNewPrivate(nativePath, error);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool EnsurePrivateFile(const std::string& nativePath) {
  const int fd = ::open(nativePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFileMode);
  // EEXIST counts as success, and the mode of that file is not touched.
  if (fd < 0) return errno == EEXIST;
  ::fchmod(fd, kPrivateFileMode);
  ::close(fd);
  return true;
}

bool CopyToPrivateFile(const std::string& from, const std::string& to, std::string& error) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    error = "cannot read " + from + ": " + std::strerror(errno);
    return false;
  }
  const int out = OpenNewPrivate(to, error);
  if (out < 0) {
    ::close(in);
    return false;
  }
  char buffer[1 << 16];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot read " + from + ": " + std::strerror(errno);
      ok = false;
      break;
    }
    if (n == 0) break;
    if (!WriteAll(out, buffer, n)) {
      error = "cannot write " + to + ": " + std::strerror(errno);
      ok = false;
      break;
    }
  }
  if (ok && ::fsync(out) != 0) {
    error = "cannot write " + to + ": " + std::strerror(errno);
    ok = false;
  }
  ::close(in);
  ::close(out);
  // Reached only once this call has created the target, so a file that was there before is not
  // removed.
  if (!ok) ::unlink(to.c_str());
  return ok;
}

}  // namespace platform
