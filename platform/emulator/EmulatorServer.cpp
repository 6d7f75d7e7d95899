#include "EmulatorServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

#include "usbdev/EmulatorWire.h"

namespace emulator {

namespace wire = platform::usbdev::wire;
using platform::usbdev::EndpointReply;

EmulatorServer::EmulatorServer(DaxomerDevice& device, std::string socketPath)
    : device_(device), path_(std::move(socketPath)) {}

EmulatorServer::~EmulatorServer() { Unplug(); }

bool EmulatorServer::Plug(std::string* error) {
  std::error_code ec;
  const auto dir = std::filesystem::path(path_).parent_path();
  // Only a folder made here is given its mode; an existing one is never
  // changed (it may be someone else's), only checked below.
  std::filesystem::create_directories(dir.parent_path(), ec);
  if (::mkdir(dir.c_str(), 0700) == 0) ::chmod(dir.c_str(), 0700);
  // A folder someone else controls could hold a planted socket: not ours.
  if (const std::string problem = wire::SocketDirProblem(dir.string()); !problem.empty()) {
    *error = problem;
    return false;
  }
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (path_.size() >= sizeof(addr.sun_path)) {
    *error = "socket path too long: " + path_;
    return false;
  }
  std::memcpy(addr.sun_path, path_.c_str(), path_.size() + 1);
  // A socket left by an emulator that was killed answers nothing: replace it.
  if (const int probe = wire::ConnectSocket(path_); probe >= 0) {
    ::close(probe);
    *error = "a device is already plugged in at " + path_;
    return false;
  }
  ::unlink(path_.c_str());
  listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
      ::listen(listenFd_, 64) != 0) {
    *error = "cannot listen on " + path_ + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

void EmulatorServer::Unplug() {
  if (unplugged_.exchange(true)) return;
  if (listenFd_ >= 0) {
    ::unlink(path_.c_str());
    ::close(listenFd_);
  }
}

void EmulatorServer::Run(const std::atomic<bool>& stop, std::atomic<bool>& release) {
  while (!stop && !unplugged_) {
    if (release.exchange(false)) device_.Release();
    pollfd p{listenFd_, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    try {
      std::thread([this, fd] { Serve(fd); }).detach();
    } catch (const std::system_error&) {
      ::close(fd);  // no thread to spare: this connection is refused, the device stays
    }
  }
  Unplug();
  device_.Release();  // no open stays held by a device that is gone
}

void EmulatorServer::Serve(int fd) {
  wire::Message hello;
  if (wire::ReceiveMessage(fd, hello, 5000) != wire::Received::Ok) {
    ::close(fd);
    return;
  }
  int iface = 0, pipe = 0;
  const bool isPipe = hello.type == wire::kHelloPipe && hello.body.size() >= 2;
  if (isPipe) iface = hello.body[0], pipe = hello.body[1];
  wire::Message request;
  while (!unplugged_ && wire::ReceiveMessage(fd, request, -1) == wire::Received::Ok) {
    if (unplugged_) break;  // unplugged while this connection waited: nothing answers any more
    EndpointReply reply = EndpointReply::Failed();
    const auto& b = request.body;
    if (!isPipe && request.type == wire::kControl && b.size() >= 8) {
      reply = device_.Control(wire::GetU32(b.data()), std::vector<uint8_t>(b.begin() + 8, b.end()),
                              wire::GetU32(b.data() + 4));
    } else if (isPipe && request.type == wire::kRead && b.size() >= 4) {
      reply = device_.ReadPipe(iface, pipe, wire::GetU32(b.data()));
    } else if (isPipe && request.type == wire::kWrite) {
      reply = device_.WritePipe(iface, pipe, b);
    }
    if (reply.kind == EndpointReply::Kind::NoAnswer) continue;
    if (reply.kind == EndpointReply::Kind::Unplug) {
      Unplug();
      break;
    }
    if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    // The reply body: the ok flag, then the data (sized once, then filled).
    wire::Message out{request.id, static_cast<uint8_t>(request.type | wire::kReplyFlag),
                      std::vector<uint8_t>(1 + reply.data.size())};
    out.body[0] = reply.kind == EndpointReply::Kind::Ok ? 1 : 0;
    if (!reply.data.empty()) std::memcpy(out.body.data() + 1, reply.data.data(), reply.data.size());
    if (!wire::SendMessage(fd, out)) break;
  }
  ::close(fd);
}

}  // namespace emulator
