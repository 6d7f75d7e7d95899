/*
 * Turns device and pipe paths into numeric handles and passes each call on to the back end that
 * owns the path. Opening asks the back ends in search order and stores the link it gets in one
 * process-wide table under a mutex; control, read and write calls look the handle up there and
 * work on the link outside the lock. Failures return false, an invalid handle or no value, and
 * leave their reason in a per-thread error.
 */
#include "usbdev/DeviceServices.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <strings.h>
#include <vector>

#include "usbdev/DeviceBackend.h"
#include "usbdev/DeviceEndpoint.h"
#include "usbdev/NeverDestroyed.h"

namespace platform::usbdev {
namespace {

// One per thread, so a failure on another thread cannot overwrite it. The calls below set it on
// failure and do not clear it on success; read it only after a failed call.
thread_local DeviceError t_lastError = DeviceError::None;

// Exactly one of the two is set for an open file; both empty means the handle is unknown.
struct OpenFile {
  std::shared_ptr<DeviceLink> device;
  std::shared_ptr<PipeLink> pipe;
};

// The open files outlive every static destructor on purpose: the transfer
// library closes its devices from its unload code, which runs after static
// objects are destroyed at process exit.
std::mutex& g_mu = NeverDestroyed<std::mutex>();
std::map<DeviceHandle, OpenFile>& g_files = NeverDestroyed<std::map<DeviceHandle, OpenFile>>();
// Guarded by g_mu and only counted up, which keeps handles from being reused.
DeviceHandle g_nextHandle = 0x100;

// VANTREL_USB_BACKENDS picks the sources of devices ("inprocess", "emulator",
// "usb", comma-separated); all of them by default.
std::vector<DeviceBackend*> Backends() {
  const char* env = std::getenv("VANTREL_USB_BACKENDS");
  // Commas at both ends let whole names be searched for: "usb" becomes ",usb,". A blank next to a
  // comma would keep a name from matching. An empty variable counts as unset, and the order of the
  // names does not change the search order.
  const std::string chosen = env && *env ? std::string(",") + env + "," : ",inprocess,emulator,usb,";
  std::vector<DeviceBackend*> out;
  if (chosen.find(",inprocess,") != std::string::npos) out.push_back(&InProcessDevices());
  if (chosen.find(",emulator,") != std::string::npos) out.push_back(&EmulatedDevices());
  if (chosen.find(",usb,") != std::string::npos) out.push_back(&RealUsbDevices());
  return out;
}

DeviceBackend* OwnerOf(const std::string& path) {
  for (DeviceBackend* b : Backends())
    if (b->Owns(path)) return b;
  return nullptr;
}

bool Fail(DeviceError e) {
  t_lastError = e;
  return false;
}

// Returns a copy, whose shared pointers keep the link alive while the caller uses it, even if
// another thread closes the handle meanwhile. The lock is not held during device transfers, which
// may wait for the timeout.
OpenFile Lookup(DeviceHandle handle) {
  std::lock_guard<std::mutex> lock(g_mu);
  auto it = g_files.find(handle);
  return it == g_files.end() ? OpenFile{} : it->second;
}

DeviceHandle Store(OpenFile file) {
  std::lock_guard<std::mutex> lock(g_mu);
  const DeviceHandle h = g_nextHandle++;
  g_files.emplace(h, std::move(file));
  return h;
}

}  // namespace

DeviceError LastDeviceError() { return t_lastError; }
void SetLastDeviceError(DeviceError error) { t_lastError = error; }

int DeviceTimeoutMs() {
  const char* env = std::getenv("VANTREL_USB_TIMEOUT_MS");
  const int v = env ? std::atoi(env) : 0;
  // Text without a leading number, zero and negative values all fall back to 1000; "250" gives
  // 250.
  return v > 0 ? v : 1000;
}

std::optional<std::string> GetDeviceInterfacePath(const std::string& interfaceClass, int memberIndex) {
  if (strcasecmp(interfaceClass.c_str(), kDaxomerInterfaceClass) != 0 || memberIndex < 0) {
    Fail(DeviceError::NotFound);
    return std::nullopt;
  }
  std::vector<std::string> paths;
  // The index runs over the joined lists of all chosen back ends: with two emulated devices and
  // one real one, index 2 is the real one. The list is built anew at each call, so indexes may
  // shift when a device comes or goes.
  for (DeviceBackend* b : Backends()) b->Enumerate(paths);
  if (static_cast<size_t>(memberIndex) >= paths.size()) {
    Fail(DeviceError::NotFound);
    return std::nullopt;
  }
  return paths[memberIndex];
}

DeviceHandle OpenDeviceFile(const std::string& path) {
  // Never destroyed, like the open files: a transfer's retry opens its pipe
  // again, also while the program ends.
  static const std::regex& pipeName = NeverDestroyed<std::regex>(R"(^(.*)\\if(\d{3})pipe(\d{3})$)");
  std::smatch m;
  // The reason reported if a back end returns no link without setting its own.
  DeviceError error = DeviceError::NotFound;
  // Pipe names are tried first. "emu:/d/a.sock\if000pipe001" splits into the device
  // "emu:/d/a.sock", interface 0 and pipe 1; three digits cannot overflow stoi.
  if (std::regex_match(path, m, pipeName)) {
    const std::string device = m[1].str();
    DeviceBackend* owner = OwnerOf(device);
    if (!owner) return Fail(DeviceError::NotFound), kInvalidDeviceHandle;
    auto pipe = owner->OpenPipe(device, std::stoi(m[2].str()), std::stoi(m[3].str()), error);
    if (!pipe) return Fail(error), kInvalidDeviceHandle;
    return Store({nullptr, std::move(pipe)});
  }
  DeviceBackend* owner = OwnerOf(path);
  if (!owner) return Fail(DeviceError::NotFound), kInvalidDeviceHandle;
  auto link = owner->OpenDevice(path, error);
  if (!link) return Fail(error), kInvalidDeviceHandle;
  return Store({std::move(link), nullptr});
}

bool CloseDeviceFile(DeviceHandle handle) {
  std::lock_guard<std::mutex> lock(g_mu);
  // Drops the table's reference only; a call still running on this handle holds its own, and the
  // link goes when that call ends. Closing a handle twice fails with InvalidHandle.
  if (g_files.erase(handle) == 0) return Fail(DeviceError::InvalidHandle);
  return true;
}

bool DeviceIoControl(DeviceHandle handle, uint32_t code, const void* in, uint32_t inLength, void* out,
                     uint32_t outLength, uint32_t* returned) {
  OpenFile f = Lookup(handle);
  uint32_t got = 0;
  if (returned) *returned = 0;
  // A pipe handle takes just the end-of-use code, which carries no data, so the returned count
  // stays 0.
  if (f.pipe) {
    if (code != kIoctlEndPipeUse) return Fail(DeviceError::InvalidArgument);
    const DeviceError e = f.pipe->EndUse();
    return e == DeviceError::None ? true : Fail(e);
  }
  if (!f.device) return Fail(DeviceError::InvalidHandle);
  // The count goes to a local first: the caller may pass no pointer, and on failure sees 0 rather
  // than a partial count.
  const DeviceError e = f.device->Control(code, static_cast<const uint8_t*>(in), inLength,
                                          static_cast<uint8_t*>(out), outLength, got);
  if (e != DeviceError::None) return Fail(e);
  if (returned) *returned = got;
  return true;
}

bool ReadDeviceFile(DeviceHandle handle, void* buffer, uint32_t length, uint32_t* got) {
  OpenFile f = Lookup(handle);
  uint32_t n = 0;
  if (got) *got = 0;
  // A handle opened on the device itself has no pipe and is refused here just like an unknown one.
  if (!f.pipe) return Fail(DeviceError::InvalidHandle);
  const DeviceError e = f.pipe->Read(static_cast<uint8_t*>(buffer), length, n);
  if (e != DeviceError::None) return Fail(e);
  if (got) *got = n;
  return true;
}

bool WriteDeviceFile(DeviceHandle handle, const void* data, uint32_t length, uint32_t* written) {
  OpenFile f = Lookup(handle);
  uint32_t n = 0;
  if (written) *written = 0;
  if (!f.pipe) return Fail(DeviceError::InvalidHandle);
  const DeviceError e = f.pipe->Write(static_cast<const uint8_t*>(data), length, n);
  if (e != DeviceError::None) return Fail(e);
  // Success does not promise that all of length was written; callers need this count to tell.
  if (written) *written = n;
  return true;
}

}  // namespace platform::usbdev
