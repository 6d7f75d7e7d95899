#pragma once
// The emulated Daxomer as a USB bus sees it: its descriptors, and control and
// bulk transfers turned into the requests of the device model. A mocked USB
// bus plays the model to libusb through this face, so a real-device download
// reads the same device the emulator plays.
#include <cstdint>
#include <optional>
#include <vector>

#include "usbdev/DeviceEndpoint.h"

namespace emulator {

// Interface 0 has two bulk endpoints of 64-byte packets, in this order:
// pipe 0 carries data to the device, pipe 1 from it.
constexpr uint8_t kBulkOutEndpoint = 0x01;
constexpr uint8_t kBulkInEndpoint = 0x82;

class UsbFace {
 public:
  explicit UsbFace(platform::usbdev::DeviceEndpoint& device) : device_(device) {}

  // The device descriptor, then the configuration descriptor with its
  // interface and endpoints: what sysfs lists as "descriptors".
  std::vector<uint8_t> Descriptors();

  // A control transfer: the 8-byte setup packet and, host to device, its
  // data. A refused request is a Failed reply (a stall on the bus).
  platform::usbdev::EndpointReply ControlTransfer(const uint8_t setup[8], const std::vector<uint8_t>& data);

  // A bulk transfer to the endpoint address (direction bit included): out
  // carries the data sent, inLength the room for data received. None when
  // the device has no such endpoint.
  std::optional<platform::usbdev::EndpointReply> BulkTransfer(uint8_t endpoint, const std::vector<uint8_t>& out,
                                                              uint32_t inLength);

 private:
  std::vector<uint8_t> DeviceDescriptor();
  platform::usbdev::DeviceEndpoint& device_;
};

}  // namespace emulator
