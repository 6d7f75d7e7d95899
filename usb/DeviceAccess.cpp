/*
 * Finds, opens and talks to the USB devices for the rest of the library, by way of the platform's
 * device services. OpenFirstDevice walks the present devices, checks each one's descriptor against
 * the caller's filter and registers the first match in the device table. From then on callers name
 * the device by its slot, and the slot functions look up its handle or path there. Pipes are
 * opened as files of their own beside the device handle, and must be ended with ClosePipe.
 */
#include "DeviceAccess.h"

#include <cstdio>
#include <span>
#include <vector>

#include "DeviceTables.h"
#include "usbdev/DeviceEndpoint.h"
#include "usbdev/DeviceServices.h"
#include "usbdev/RequestBlock.h"

namespace tavo {

namespace ud = platform::usbdev;

std::optional<std::string> GetDevicePath(const std::string& interfaceClass, int memberIndex) {
  return ud::GetDeviceInterfacePath(interfaceClass, memberIndex);
}

int64_t OpenDeviceFile(const std::string& path) { return ud::OpenDeviceFile(path); }

int GetDeviceDescriptor(int64_t deviceHandle, uint8_t descriptor[18]) {
  if (deviceHandle == kNoDevice) return 0;
  const uint8_t in[4] = {1, 0, 0, 0};
  uint32_t got = 0;
  if (!ud::DeviceIoControl(deviceHandle, ud::kIoctlGetDescriptor, in, 4, descriptor, 18, &got)) {
    // The caller gets the failure as 0, so the recorded error is cleared and a later
    // DeviceWentAway does not take it for a lost device.
    ud::SetLastDeviceError(ud::DeviceError::None);
    return 0;
  }
  // A descriptor shorter than 18 bytes counts as a failure, since callers read fields from all
  // over it.
  return got == 18 ? 1 : 0;
}

// A query that fails or returns fewer than four bytes counts as not ready.
bool IsDeviceReady(int64_t deviceHandle) {
  uint32_t ready = 0, got = 0;
  return ud::DeviceIoControl(deviceHandle, ud::kIoctlIsReady, nullptr, 0, &ready, 4, &got) && got == 4 &&
         ready != 0;
}

int SendControlRequest(int64_t deviceHandle, uint16_t functionCode, bool fromDevice, uint8_t request,
                       uint16_t value, uint16_t index, uint32_t length, uint8_t* buffer) {
  // Only the low 16 bits of the length count: 0x10002 moves 2 bytes. The buffer must have room for
  // that many.
  const uint32_t dataLength = length & 0xFFFF;
  const ud::VendorRequestBlock fields{functionCode, fromDevice, request, value, index};
  uint32_t got = 0;
  // A read sends only the request block and receives straight into the buffer, and a write sends
  // its data behind the block in one piece. The number of bytes moved is not reported; 1 says only
  // that the request succeeded.
  if (fromDevice) {
    const std::vector<uint8_t> block = ud::PackRequestBlock(fields);
    return ud::DeviceIoControl(deviceHandle, ud::kIoctlVendorIn, block.data(), static_cast<uint32_t>(block.size()),
                               buffer, dataLength, &got)
               ? 1
               : 0;
  }
  std::vector<uint8_t> block =
      ud::PackRequestBlock(fields, buffer ? std::span<const uint8_t>(buffer, dataLength) : std::span<const uint8_t>{});
  block.resize(ud::request_block::kSize + dataLength, 0);  // without a buffer the data are zeros
  return ud::DeviceIoControl(deviceHandle, ud::kIoctlVendorOut, block.data(), static_cast<uint32_t>(block.size()),
                             nullptr, 0, &got)
             ? 1
             : 0;
}

int VendorRequest(int64_t deviceHandle, bool fromDevice, int recipient, uint8_t request, uint16_t value,
                  uint16_t index, uint32_t length, uint8_t* buffer) {
  // Only the low byte of the recipient is used, and one without a function code fails before
  // anything is sent.
  const std::optional<uint16_t> function = ud::FunctionOfRecipient(static_cast<unsigned>(recipient & 0xFF));
  if (!function) return 0;
  return SendControlRequest(deviceHandle, *function, fromDevice, request, value, index, length, buffer);
}

int DeviceVendorRequest(int slot, bool fromDevice, int recipient, uint8_t request, uint16_t value,
                        uint16_t index, uint32_t length, uint8_t* buffer) {
  if (!IsValidSlot(slot)) return 0;
  return VendorRequest(DeviceHandleOf(slot), fromDevice, recipient, request, value, index, length, buffer);
}

// Gives 0 when ready, 1 for an invalid slot and 2 when the device is not ready or did not answer.
int CheckNotReady(int slot) {
  if (!IsValidSlot(slot)) return 1;
  return IsDeviceReady(DeviceHandleOf(slot)) ? 0 : 2;
}

int64_t OpenPipe(int slot, int interfaceNumber, int pipeNumber) {
  std::string path;
  if (!DevicePathOf(slot, path)) return kNoDevice;
  char name[360];
  // Interface 0 and pipe 2 give the device path followed by "\if000pipe002". The masks keep both
  // numbers within 0 to 255, so each takes exactly three digits.
  std::snprintf(name, sizeof name, "%s\\if%03dpipe%03d", path.c_str(), interfaceNumber & 0xFF, pipeNumber & 0xFF);
  return ud::OpenDeviceFile(name);
}

void ClosePipe(int64_t pipe) {
  if (pipe == kNoDevice) return;
  // The request needs the open handle, so it comes before the close; its result is ignored because
  // the pipe is closed either way.
  ud::DeviceIoControl(pipe, ud::kIoctlEndPipeUse, nullptr, 0, nullptr, 0, nullptr);
  ud::CloseDeviceFile(pipe);
}

int OpenFirstDevice(int filterFlags, uint8_t deviceClass, uint8_t deviceSubClass, uint16_t vendorId,
                    uint16_t productId, uint8_t release) {
  // Any device that cannot be used is skipped, and the search ends with -1 only when no further
  // path exists. Each skip after a successful open must close the handle first.
  for (int index = 0;; ++index) {
    const auto path = GetDevicePath(ud::kDaxomerInterfaceClass, index);
    if (!path) return -1;
    const int64_t h = OpenDeviceFile(*path);
    if (h == kNoDevice) continue;
    uint8_t d[18] = {};
    if (!GetDeviceDescriptor(h, d)) {
      ud::CloseDeviceFile(h);
      continue;
    }
    // Descriptor fields have their low byte first: bytes 0x34, 0x12 make 0x1234.
    const uint16_t idVendor = static_cast<uint16_t>(d[8] | d[9] << 8);
    const uint16_t idProduct = static_cast<uint16_t>(d[10] | d[11] << 8);
    const uint16_t bcdDevice = static_cast<uint16_t>(d[12] | d[13] << 8);
    // A criterion whose flag is not set always passes, so filterFlags 0 accepts the first device
    // that gives its descriptor.
    const bool pass = (!(filterFlags & kFilterClass) || d[4] == deviceClass) &&
                      (!(filterFlags & kFilterSubClass) || d[5] == deviceSubClass) &&
                      (!(filterFlags & kFilterVendor) || idVendor == vendorId) &&
                      (!(filterFlags & kFilterProduct) || idProduct == productId) &&
                      (!(filterFlags & kFilterRelease) || bcdDevice == release);
    if (!pass) {
      ud::CloseDeviceFile(h);
      continue;
    }
    // Once registered, the handle stays open and is reached through the slot; without a slot it is
    // still this function's to close.
    const int slot = RegisterDevice(*path, h);
    if (slot < 0) {
      ud::CloseDeviceFile(h);
      continue;
    }
    return slot;
  }
}

bool ReadPipe(int64_t pipe, uint8_t* buffer, uint32_t length, uint32_t* got) {
  return ud::ReadDeviceFile(pipe, buffer, length, got);
}

bool WritePipe(int64_t pipe, const uint8_t* data, uint32_t length, uint32_t* written) {
  return ud::WriteDeviceFile(pipe, data, length, written);
}

// Looks at the last recorded error, so ask directly after the failed call, before another device
// call can replace it.
bool DeviceWentAway() {
  const ud::DeviceError e = ud::LastDeviceError();
  return e == ud::DeviceError::Gone || e == ud::DeviceError::NotFound;
}

void ForgetDeviceFailure() { ud::SetLastDeviceError(ud::DeviceError::None); }

}  // namespace tavo
