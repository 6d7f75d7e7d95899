/*
 * Moves framed messages over a Unix stream socket and finds and opens the sockets they travel on.
 * SendMessage builds a whole frame in memory and pushes it out, while ReceiveMessage takes it in
 * as length, id with type, then body, through ReadExact. The functions hold no state and no lock,
 * so callers must keep two threads from sending or receiving on one descriptor at once.
 * DeviceSocketDir, SocketDirProblem and ConnectSocket are independent steps: choosing the folder,
 * checking it, then connecting to a path.
 */
#include "usbdev/EmulatorWire.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace platform::usbdev::wire {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

Received ReadExact(int fd, uint8_t* buf, size_t n, bool limited, Deadline deadline) {
  size_t done = 0;
  while (done < n) {
    // Take what is there already; wait only when nothing is.
    const ssize_t ready = ::recv(fd, buf + done, n - done, MSG_DONTWAIT);
    if (ready > 0) {
      done += static_cast<size_t>(ready);
      continue;
    }
    if (ready == 0) return Received::Closed;
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return Received::Closed;
    int wait = -1;
    if (limited) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      // The cast drops fractions, so 0.6 ms left counts as 0 and times out here; this also keeps a
      // negative value, which poll takes as endless, out of wait.
      if (left <= 0) return Received::Timeout;
      wait = static_cast<int>(left);
    }
    pollfd p{fd, POLLIN, 0};
    const int r = ::poll(&p, 1, wait);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return Received::Closed;
    if (r == 0) return Received::Timeout;
    const ssize_t got = ::recv(fd, buf + done, n - done, 0);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) return Received::Closed;
    done += static_cast<size_t>(got);
  }
  return Received::Ok;
}

}  // namespace

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  // Lowest byte first: 0x01020304 is appended as 04 03 02 01, whatever the host's own byte order.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t GetU32(const uint8_t* p) {
  // Each byte is widened before the shift; as a plain int, a top byte of 0x80 or more would be
  // shifted into the sign bit.
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool SendMessage(int fd, const Message& message) {
  std::vector<uint8_t> frame;
  frame.reserve(9 + message.body.size());
  // The length counts the id (4) and type (1) but not itself: a 3-byte body gives length 8 and 12
  // bytes on the wire.
  PutU32(frame, static_cast<uint32_t>(5 + message.body.size()));
  PutU32(frame, message.id);
  frame.push_back(message.type);
  frame.insert(frame.end(), message.body.begin(), message.body.end());
  size_t done = 0;
  while (done < frame.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE that
    // could end the process. A partial send just advances done.
    const ssize_t n = ::send(fd, frame.data() + done, frame.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

Received ReceiveMessage(int fd, Message& message, int timeoutMs) {
  const bool limited = timeoutMs >= 0;
  // One deadline covers all the reads of a message, so a peer that trickles bytes cannot stretch
  // the wait beyond timeoutMs.
  const Deadline deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limited ? timeoutMs : 0);
  uint8_t head[9];
  Received r = ReadExact(fd, head, 4, limited, deadline);
  if (r != Received::Ok) return r;
  const uint32_t length = GetU32(head);
  // The lower bound keeps length - 5 from wrapping around, and the upper one (16 MiB) limits what
  // the body allocation below can ask for.
  if (length < 5 || length > (1u << 24)) return Received::Closed;
  r = ReadExact(fd, head + 4, 5, limited, deadline);
  if (r != Received::Ok) return r;
  message.id = GetU32(head + 4);
  message.type = head[8];
  message.body.assign(length - 5, 0);
  if (length > 5) r = ReadExact(fd, message.body.data(), length - 5, limited, deadline);
  return r;
}

std::string DeviceSocketDir() {
  if (const char* dir = std::getenv("VANTREL_DEVICE_DIR"); dir && *dir) return dir;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) return std::string(run) + "/vantrel-devices";
  return "/tmp/vantrel-devices-" + std::to_string(::getuid());
}

std::string SocketDirProblem(const std::string& dir) {
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0) return "";  // no folder: no devices, nothing to trust
  const std::string refused = "the device folder " + dir + " is not used: ";
  const std::string fix = " (it must be a folder of yours that only you may write into; remove it, or set "
                          "VANTREL_DEVICE_DIR to another folder)";
  // lstat describes a link itself, so a link to a folder also ends here.
  if (!S_ISDIR(st.st_mode)) return refused + "it is not a folder" + fix;
  if (st.st_uid != ::getuid()) return refused + "it belongs to user id " + std::to_string(st.st_uid) + fix;
  if (st.st_mode & (S_IWGRP | S_IWOTH)) return refused + "others may write into it" + fix;
  return "";
}

int ConnectSocket(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // The terminating zero must fit too, so a path exactly as long as sun_path is refused.
  if (path.size() >= sizeof(addr.sun_path)) return -1;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace platform::usbdev::wire
