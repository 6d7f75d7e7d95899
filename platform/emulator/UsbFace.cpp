/*
 * Translates USB transfers into calls on the device model and hands its replies back. A control
 * transfer is sorted by the type bits of its setup packet: descriptor reads are answered from the
 * model or from the constant configuration, and vendor requests are repacked into the driver's
 * request block. Bulk transfers go straight to the pipe that belongs to the endpoint. The face
 * keeps no state of its own besides the reference to the device, which must outlive it.
 */
#include "UsbFace.h"

#include "usbdev/RequestBlock.h"

namespace emulator {

namespace ud = platform::usbdev;
using Reply = ud::EndpointReply;

namespace {

constexpr uint8_t kDescriptorDevice = 1;
constexpr uint8_t kDescriptorConfiguration = 2;
constexpr uint8_t kGetDescriptor = 6;

// Configuration 1: one vendor-specific interface with the two bulk
// endpoints, bus-powered at 100 mA.
const std::vector<uint8_t> kConfiguration = {
    9, kDescriptorConfiguration, 32, 0, 1, 1, 0, 0x80, 50,  // configuration, 32 bytes in all
    9, 4, 0, 0, 2, 0xFF, 0, 0, 0,                           // interface 0, two endpoints
    7, 5, kBulkOutEndpoint, 2, 64, 0, 0,                    // pipe 0
    7, 5, kBulkInEndpoint, 2, 64, 0, 0,                     // pipe 1
};

// Hosts commonly read the first 9 bytes of a configuration to learn its total length, then ask
// again for all 32. Data shorter than the room is not padded.
Reply Truncated(std::vector<uint8_t> data, uint16_t length) {
  if (data.size() > length) data.resize(length);
  return Reply::Ok(std::move(data));
}

}  // namespace

std::vector<uint8_t> UsbFace::DeviceDescriptor() {
  const Reply r = device_.Control(ud::kIoctlGetDescriptor, {kDescriptorDevice, 0, 0, 0}, 18);
  return r.kind == Reply::Kind::Ok ? r.data : std::vector<uint8_t>{};
}

std::vector<uint8_t> UsbFace::Descriptors() {
  std::vector<uint8_t> out = DeviceDescriptor();
  out.insert(out.end(), kConfiguration.begin(), kConfiguration.end());
  return out;
}

Reply UsbFace::ControlTransfer(const uint8_t setup[8], const std::vector<uint8_t>& data) {
  const uint8_t requestType = setup[0];
  const bool toHost = (requestType & 0x80) != 0;
  // Setup fields are little-endian. For a descriptor read the high byte of the value is the
  // descriptor type, so 0x0100 asks for the device descriptor.
  const uint16_t value = static_cast<uint16_t>(setup[2] | setup[3] << 8);
  const uint16_t length = static_cast<uint16_t>(setup[6] | setup[7] << 8);
  // Bits 5 and 6 hold the type: 0xC0 >> 5 is 6, and 6 & 3 is 2, a vendor request to the host.
  switch ((requestType >> 5) & 3) {
    case 0:  // standard
      // Other standard requests, such as choosing the configuration, succeed without reaching the
      // model.
      if (setup[1] != kGetDescriptor) return Reply::Ok();
      if (value >> 8 == kDescriptorDevice) return Truncated(DeviceDescriptor(), length);
      if (value >> 8 == kDescriptorConfiguration) return Truncated(kConfiguration, length);
      return Reply::Failed();
    case 2: {  // vendor: the driver's request block, as the device model reads it
      const std::optional<uint16_t> function = ud::FunctionOfRecipient(requestType & 0x1F);
      if (!function) return Reply::Failed();
      const uint16_t index = static_cast<uint16_t>(setup[4] | setup[5] << 8);
      const ud::VendorRequestBlock block{*function, toHost, setup[1], value, index};
      if (toHost) return device_.Control(ud::kIoctlVendorIn, ud::PackRequestBlock(block), length);
      // Outgoing data travels inside the request block, so no room for a reply is asked for.
      return device_.Control(ud::kIoctlVendorOut, ud::PackRequestBlock(block, data), 0);
    }
    default:
      return Reply::Failed();
  }
}

std::optional<Reply> UsbFace::BulkTransfer(uint8_t endpoint, const std::vector<uint8_t>& out, uint32_t inLength) {
  if (endpoint == kBulkOutEndpoint) return device_.WritePipe(0, 0, out);
  if (endpoint == kBulkInEndpoint) return device_.ReadPipe(0, 1, inLength);
  return std::nullopt;
}

}  // namespace emulator
