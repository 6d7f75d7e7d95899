/*
 * Serves device and pipe requests by calling DeviceEndpoint objects directly, and plays out their
 * delays, silence and unplugging in real time. A table guarded by a mutex maps names to Plugged
 * records; opening looks up a record and gives the new link a shared hold on it. A link's request
 * checks the gone flag, calls the device, passes the reply through Settle, and copies data out
 * only when Settle reports no error. One instance serves the whole process, and links refer back
 * to it so that a reply can unplug its own device.
 */
#include "usbdev/InProcessBackend.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "usbdev/DeviceBackend.h"
#include "usbdev/NeverDestroyed.h"

namespace platform::usbdev {
namespace {

constexpr const char* kPrefix = "mem:";

// Shared by the table and the links opened on it, so it outlives its table entry. The flag is
// atomic because links read it without taking the backend's lock.
struct Plugged {
  std::shared_ptr<DeviceEndpoint> device;
  std::atomic<bool> gone{false};
};

class InProcessBackend;

// Turns the device's answer into what the host side sees, waiting as long
// as the device takes (a silent device costs the full timeout).
DeviceError Settle(Plugged& p, const EndpointReply& r, InProcessBackend& backend, const std::string& name);

class InProcessBackend : public DeviceBackend {
 public:
  void Plug(const std::string& name, std::shared_ptr<DeviceEndpoint> device) {
    auto p = std::make_shared<Plugged>();
    p->device = std::move(device);
    std::lock_guard<std::mutex> lock(mu_);
    // Reusing a name replaces the device: links to the old one start to answer Gone, and only
    // later opens reach the new one.
    if (auto it = devices_.find(name); it != devices_.end()) it->second->gone = true;
    devices_[name] = std::move(p);
  }
  void Unplug(const std::string& name) {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = devices_.find(name);
    if (it == devices_.end()) return;
    // Erasing alone would not reach open links, since they hold the record themselves; the flag is
    // what tells them.
    it->second->gone = true;
    devices_.erase(it);
  }
  void Enumerate(std::vector<std::string>& paths) override {
    std::lock_guard<std::mutex> lock(mu_);
    for (const auto& [name, p] : devices_) paths.push_back(kPrefix + name);
  }
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  bool Owns(const std::string& path) const override { return path.rfind(kPrefix, 0) == 0; }
  std::shared_ptr<DeviceLink> OpenDevice(const std::string& path, DeviceError& error) override;
  std::shared_ptr<PipeLink> OpenPipe(const std::string& devicePath, int interfaceNumber, int pipeNumber,
                                     DeviceError& error) override;

  // The path must already have passed Owns, because the prefix is cut off by length without being
  // compared: "mem:a" looks up "a". The returned pointer keeps the record alive after the lock is
  // released.
  std::shared_ptr<Plugged> Find(const std::string& path) {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = devices_.find(path.substr(std::strlen(kPrefix)));
    return it == devices_.end() ? nullptr : it->second;
  }

 private:
  std::mutex mu_;
  std::map<std::string, std::shared_ptr<Plugged>> devices_;
};

// Runs after the device has been called, so a request that ends in Timeout may still have taken
// effect in the device. It must be entered without the backend's lock: the waits would block
// everyone else, and the unplug case takes that lock itself.
DeviceError Settle(Plugged& p, const EndpointReply& r, InProcessBackend& backend, const std::string& name) {
  const int timeout = DeviceTimeoutMs();
  switch (r.kind) {
    case EndpointReply::Kind::Ok:
    case EndpointReply::Kind::Failed:
      // With a timeout of 1000, a delay of 1500 sleeps 1000 and gives Timeout, while a delay of
      // 200 sleeps 200 and then gives the real outcome. A delay equal to the timeout counts as too
      // late.
      if (r.delayMs >= timeout) {
        std::this_thread::sleep_for(std::chrono::milliseconds(timeout));
        return DeviceError::Timeout;
      }
      if (r.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(r.delayMs));
      return r.kind == EndpointReply::Kind::Ok ? DeviceError::None : DeviceError::Refused;
    case EndpointReply::Kind::NoAnswer:
      std::this_thread::sleep_for(std::chrono::milliseconds(timeout));
      return DeviceError::Timeout;
    case EndpointReply::Kind::Unplug:
      backend.Unplug(name);
      p.gone = true;
      return DeviceError::Gone;
  }
  return DeviceError::Refused;
}

class InProcessDeviceLink : public DeviceLink {
 public:
  InProcessDeviceLink(std::shared_ptr<Plugged> p, InProcessBackend& b, std::string name)
      : p_(std::move(p)), backend_(b), name_(std::move(name)) {}
  DeviceError Control(uint32_t code, const uint8_t* in, uint32_t inLength, uint8_t* out, uint32_t outLength,
                      uint32_t& returned) override {
    returned = 0;
    if (p_->gone) return DeviceError::Gone;
    // A null input makes an empty range whatever inLength says, so the device sees an empty
    // vector.
    std::vector<uint8_t> input(in, in + (in ? inLength : 0));
    const EndpointReply r = p_->device->Control(code, input, outLength);
    const DeviceError e = Settle(*p_, r, backend_, name_);
    if (e != DeviceError::None) return e;
    // A reply longer than the caller's buffer is cut: 12 bytes for an outLength of 8 return 8.
    returned = static_cast<uint32_t>(std::min<size_t>(outLength, r.data.size()));
    // With nothing to copy, out is not touched and may be null.
    if (returned) std::memcpy(out, r.data.data(), returned);
    return DeviceError::None;
  }

 private:
  std::shared_ptr<Plugged> p_;
  // A plain reference is enough because the one backend is never destroyed.
  InProcessBackend& backend_;
  std::string name_;
};

class InProcessPipeLink : public PipeLink {
 public:
  InProcessPipeLink(std::shared_ptr<Plugged> p, InProcessBackend& b, std::string name, int iface, int pipe)
      : p_(std::move(p)), backend_(b), name_(std::move(name)), iface_(iface), pipe_(pipe) {}
  DeviceError Read(uint8_t* buffer, uint32_t length, uint32_t& got) override {
    got = 0;
    if (p_->gone) return DeviceError::Gone;
    const EndpointReply r = p_->device->ReadPipe(iface_, pipe_, length);
    const DeviceError e = Settle(*p_, r, backend_, name_);
    if (e != DeviceError::None) return e;
    got = static_cast<uint32_t>(std::min<size_t>(length, r.data.size()));
    if (got) std::memcpy(buffer, r.data.data(), got);
    return DeviceError::None;
  }
  DeviceError Write(const uint8_t* data, uint32_t length, uint32_t& written) override {
    written = 0;
    if (p_->gone) return DeviceError::Gone;
    const EndpointReply r = p_->device->WritePipe(iface_, pipe_, std::vector<uint8_t>(data, data + length));
    const DeviceError e = Settle(*p_, r, backend_, name_);
    if (e != DeviceError::None) return e;
    // The count comes from the first four bytes of the reply, in host byte order. A shorter reply
    // leaves written at 0 although the write succeeds.
    if (r.data.size() >= 4) std::memcpy(&written, r.data.data(), 4);
    return DeviceError::None;
  }

 private:
  std::shared_ptr<Plugged> p_;
  InProcessBackend& backend_;
  std::string name_;
  int iface_, pipe_;
};

std::shared_ptr<DeviceLink> InProcessBackend::OpenDevice(const std::string& path, DeviceError& error) {
  auto p = Find(path);
  if (!p) {
    error = DeviceError::NotFound;
    return nullptr;
  }
  return std::make_shared<InProcessDeviceLink>(p, *this, path.substr(std::strlen(kPrefix)));
}

// Only the device has to exist. The interface and pipe numbers are not checked here; they go to
// the device with each transfer, which can refuse them then.
std::shared_ptr<PipeLink> InProcessBackend::OpenPipe(const std::string& devicePath, int interfaceNumber,
                                                     int pipeNumber, DeviceError& error) {
  auto p = Find(devicePath);
  if (!p) {
    error = DeviceError::NotFound;
    return nullptr;
  }
  return std::make_shared<InProcessPipeLink>(p, *this, devicePath.substr(std::strlen(kPrefix)),
                                             interfaceNumber, pipeNumber);
}

InProcessBackend& Instance() {
  // Never destroyed: devices are still closed from the unload code at exit.
  static InProcessBackend& backend = NeverDestroyed<InProcessBackend>();
  return backend;
}

}  // namespace

DeviceBackend& InProcessDevices() { return Instance(); }

void PlugInProcessDevice(const std::string& name, std::shared_ptr<DeviceEndpoint> device) {
  Instance().Plug(name, std::move(device));
}
void UnplugInProcessDevice(const std::string& name) { Instance().Unplug(name); }

}  // namespace platform::usbdev
