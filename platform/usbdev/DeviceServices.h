#pragma once
// Our layer for what the system's device-installation services and the
// Daxomer's driver give the USB transfer library: enumeration of the present
// device interfaces of the Daxomer's class, device files, the driver's
// control codes and the pipes "<device path>\if000pipe001" as files of
// 64-byte packets. Handles are never reused, so a stale handle cannot reach
// another device. Every call may come from any thread.
#include <cstdint>
#include <optional>
#include <string>

namespace platform::usbdev {

using DeviceHandle = int64_t;
constexpr DeviceHandle kInvalidDeviceHandle = -1;

// The device interface class the driver publishes.
constexpr const char* kDaxomerInterfaceClass = "{69910468-8802-11D3-ABC7-A756B2FDFB29}";

enum class DeviceError {
  None = 0,
  NotFound,        // no such device or pipe
  Gone,            // the device was unplugged
  Timeout,         // the device did not answer in time
  Refused,         // the device or driver refused the request
  AccessDenied,    // the device is there but this user may not open it
  InvalidHandle,
  InvalidArgument,
};

// The error of this thread's last failed call.
DeviceError LastDeviceError();
void SetLastDeviceError(DeviceError error);

// Path of the present interface of the class with that index (0 first),
// in a stable order, or none.
std::optional<std::string> GetDeviceInterfacePath(const std::string& interfaceClass, int memberIndex);

// Opens a device path, or a pipe "<device path>\ifNNNpipeNNN".
DeviceHandle OpenDeviceFile(const std::string& path);
bool CloseDeviceFile(DeviceHandle handle);

bool DeviceIoControl(DeviceHandle handle, uint32_t code, const void* in, uint32_t inLength, void* out,
                     uint32_t outLength, uint32_t* returned);
bool ReadDeviceFile(DeviceHandle handle, void* buffer, uint32_t length, uint32_t* got);
bool WriteDeviceFile(DeviceHandle handle, const void* data, uint32_t length, uint32_t* written);

// How long a control request or a pipe read or write may wait for the
// device: VANTREL_USB_TIMEOUT_MS, default 1000 ms.
int DeviceTimeoutMs();

}  // namespace platform::usbdev
