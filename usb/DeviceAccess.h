#pragma once
// The lowest layer: finding the Daxomer among the present device interfaces
// of its class, its descriptor and ready state, vendor control requests, and
// its pipes.
#include <cstdint>
#include <optional>
#include <string>

namespace tavo {

// Vendor requests of the device protocol.
constexpr uint8_t kRequestStart = 0x53;   // "S"
constexpr uint8_t kRequestRead = 0x52;    // "R" block
constexpr uint8_t kRequestWrite = 0x57;   // "W" block
constexpr uint8_t kRequestFinish = 0x45;  // "E"
constexpr uint8_t kRequestCancel = 0x43;  // "C"

// Search filter bits of OpenFirstDevice.
constexpr int kFilterClass = 1, kFilterSubClass = 2, kFilterVendor = 4, kFilterProduct = 8, kFilterRelease = 16;

std::optional<std::string> GetDevicePath(const std::string& interfaceClass, int memberIndex);
int64_t OpenDeviceFile(const std::string& path);
int GetDeviceDescriptor(int64_t deviceHandle, uint8_t descriptor[18]);
bool IsDeviceReady(int64_t deviceHandle);
int SendControlRequest(int64_t deviceHandle, uint16_t functionCode, bool fromDevice, uint8_t request,
                       uint16_t value, uint16_t index, uint32_t length, uint8_t* buffer);
int VendorRequest(int64_t deviceHandle, bool fromDevice, int recipient, uint8_t request, uint16_t value,
                  uint16_t index, uint32_t length, uint8_t* buffer);
int DeviceVendorRequest(int slot, bool fromDevice, int recipient, uint8_t request, uint16_t value,
                        uint16_t index, uint32_t length, uint8_t* buffer);
// 0 valid and ready, 1 slot not valid, 2 not ready.
int CheckNotReady(int slot);
int64_t OpenPipe(int slot, int interfaceNumber, int pipeNumber);
void ClosePipe(int64_t pipe);
// One packet through a pipe; false when the device layer refused it.
bool ReadPipe(int64_t pipe, uint8_t* buffer, uint32_t length, uint32_t* got);
bool WritePipe(int64_t pipe, const uint8_t* data, uint32_t length, uint32_t* written);
// What the device layer's last failure on this thread means for a transfer:
// the one place its errors become the library's terms. A transfer attempt
// forgets the failures before it (ForgetDeviceFailure).
bool DeviceWentAway();
void ForgetDeviceFailure();
// The slot of the first present device that passes the filters, or -1.
int OpenFirstDevice(int filterFlags, uint8_t deviceClass, uint8_t deviceSubClass, uint16_t vendorId,
                    uint16_t productId, uint8_t release);

}  // namespace tavo
