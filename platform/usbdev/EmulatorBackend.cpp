// Emulated devices: every device is a local socket "<name>.sock" in the
// device folder, served by a running device emulator. A device is present
// while its socket accepts a connection; stopping the emulator unplugs it.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "usbdev/DeviceBackend.h"
#include "usbdev/DeviceEndpoint.h"
#include "usbdev/EmulatorWire.h"
#include "usbdev/NeverDestroyed.h"

namespace platform::usbdev {
namespace {

constexpr const char* kPrefix = "emu:";

// One connection: requests go one at a time, and a reply that comes after
// its request timed out is recognised by its id and dropped.
class Connection {
 public:
  explicit Connection(int fd) : fd_(fd) {}
  ~Connection() { ::close(fd_); }

  bool Hello(uint8_t type, std::vector<uint8_t> body) {
    std::lock_guard<std::mutex> lock(mu_);
    return wire::SendMessage(fd_, {0, type, std::move(body)});
  }

  // On success, data holds the reply's data after the ok flag.
  DeviceError Request(uint8_t type, std::vector<uint8_t> body, std::vector<uint8_t>& data) {
    std::lock_guard<std::mutex> lock(mu_);
    if (broken_) return DeviceError::Gone;
    const uint32_t id = ++lastId_;
    if (!wire::SendMessage(fd_, {id, type, std::move(body)})) {
      broken_ = true;
      return DeviceError::Gone;
    }
    for (;;) {
      wire::Message reply;
      switch (wire::ReceiveMessage(fd_, reply, DeviceTimeoutMs())) {
        case wire::Received::Timeout:
          return DeviceError::Timeout;
        case wire::Received::Closed:
          broken_ = true;
          return DeviceError::Gone;
        case wire::Received::Ok:
          break;
      }
      if (reply.id != id) continue;  // the late answer of an earlier request
      if (reply.body.empty() || reply.body[0] != 1) return DeviceError::Refused;
      data.assign(reply.body.begin() + 1, reply.body.end());
      return DeviceError::None;
    }
  }

 private:
  std::mutex mu_;
  int fd_;
  uint32_t lastId_ = 0;
  bool broken_ = false;
};

// The folder is checked at every connect: it may have been replaced since
// the devices were listed. Each new problem is told once on the error output.
bool TrustedDir(const std::string& dir) {
  const std::string problem = wire::SocketDirProblem(dir);
  if (problem.empty()) return true;
  // Never destroyed: a transfer's retry connects again, also while the
  // program ends.
  struct Told {
    std::mutex mu;
    std::string last;
  };
  static Told& told = NeverDestroyed<Told>();
  std::lock_guard<std::mutex> lock(told.mu);
  if (problem != told.last) {
    std::fprintf(stderr, "Vantrel: %s\n", problem.c_str());
    told.last = problem;
  }
  return false;
}

std::string FolderOf(const std::string& socketPath) {
  const std::size_t slash = socketPath.find_last_of('/');
  return slash == std::string::npos ? "." : socketPath.substr(0, slash);
}

std::shared_ptr<Connection> Connect(const std::string& devicePath, DeviceError& error) {
  const std::string socketPath = devicePath.substr(std::strlen(kPrefix));
  if (!TrustedDir(FolderOf(socketPath))) {
    error = DeviceError::AccessDenied;
    return nullptr;
  }
  const int fd = wire::ConnectSocket(socketPath);
  if (fd < 0) {
    error = (errno == EACCES) ? DeviceError::AccessDenied : DeviceError::NotFound;
    return nullptr;
  }
  return std::make_shared<Connection>(fd);
}

class EmulatorDeviceLink : public DeviceLink {
 public:
  explicit EmulatorDeviceLink(std::shared_ptr<Connection> c) : c_(std::move(c)) {}
  DeviceError Control(uint32_t code, const uint8_t* in, uint32_t inLength, uint8_t* out, uint32_t outLength,
                      uint32_t& returned) override {
    returned = 0;
    std::vector<uint8_t> body;
    wire::PutU32(body, code);
    wire::PutU32(body, outLength);
    if (in && inLength) body.insert(body.end(), in, in + inLength);
    std::vector<uint8_t> data;
    const DeviceError e = c_->Request(wire::kControl, std::move(body), data);
    if (e != DeviceError::None) return e;
    returned = static_cast<uint32_t>(std::min<size_t>(outLength, data.size()));
    if (returned) std::memcpy(out, data.data(), returned);
    return DeviceError::None;
  }

 private:
  std::shared_ptr<Connection> c_;
};

class EmulatorPipeLink : public PipeLink {
 public:
  explicit EmulatorPipeLink(std::shared_ptr<Connection> c) : c_(std::move(c)) {}
  DeviceError Read(uint8_t* buffer, uint32_t length, uint32_t& got) override {
    got = 0;
    std::vector<uint8_t> body, data;
    wire::PutU32(body, length);
    const DeviceError e = c_->Request(wire::kRead, std::move(body), data);
    if (e != DeviceError::None) return e;
    got = static_cast<uint32_t>(std::min<size_t>(length, data.size()));
    if (got) std::memcpy(buffer, data.data(), got);
    return DeviceError::None;
  }
  DeviceError Write(const uint8_t* bytes, uint32_t length, uint32_t& written) override {
    written = 0;
    std::vector<uint8_t> data;
    const DeviceError e = c_->Request(wire::kWrite, std::vector<uint8_t>(bytes, bytes + length), data);
    if (e != DeviceError::None) return e;
    if (data.size() >= 4) written = wire::GetU32(data.data());
    return DeviceError::None;
  }

 private:
  std::shared_ptr<Connection> c_;
};

class EmulatorBackend : public DeviceBackend {
 public:
  void Enumerate(std::vector<std::string>& paths) override {
    const std::string dir = wire::DeviceSocketDir();
    if (!TrustedDir(dir)) return;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> found;
    const std::string suffix = wire::kSocketSuffix;
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        continue;
      const std::string path = dir + "/" + name;
      const int fd = wire::ConnectSocket(path);  // a stale socket of a killed emulator refuses
      if (fd < 0) continue;
      ::close(fd);
      found.push_back(kPrefix + path);
    }
    ::closedir(d);
    std::sort(found.begin(), found.end());
    paths.insert(paths.end(), found.begin(), found.end());
  }

  bool Owns(const std::string& path) const override { return path.rfind(kPrefix, 0) == 0; }

  std::shared_ptr<DeviceLink> OpenDevice(const std::string& path, DeviceError& error) override {
    auto c = Connect(path, error);
    if (!c || !c->Hello(wire::kHelloDevice, {})) {
      if (c) error = DeviceError::Gone;
      return nullptr;
    }
    return std::make_shared<EmulatorDeviceLink>(std::move(c));
  }

  std::shared_ptr<PipeLink> OpenPipe(const std::string& devicePath, int interfaceNumber, int pipeNumber,
                                     DeviceError& error) override {
    auto c = Connect(devicePath, error);
    if (!c || !c->Hello(wire::kHelloPipe, {static_cast<uint8_t>(interfaceNumber), static_cast<uint8_t>(pipeNumber)})) {
      if (c) error = DeviceError::Gone;
      return nullptr;
    }
    return std::make_shared<EmulatorPipeLink>(std::move(c));
  }
};

}  // namespace

DeviceBackend& EmulatedDevices() {
  // Never destroyed: devices are still closed from the unload code at exit.
  static EmulatorBackend& backend = NeverDestroyed<EmulatorBackend>();
  return backend;
}

}  // namespace platform::usbdev
