#pragma once
// What a device plays from its side: the driver's control codes and the
// pipes. The device model implements it; the in-process back end and the
// emulator's socket server both drive it.
#include <cstdint>
#include <vector>

namespace platform::usbdev {

// Control codes of the Daxomer's driver.
constexpr uint32_t kIoctlVendorIn = 0x22000C;      // vendor request, data from the device
constexpr uint32_t kIoctlVendorOut = 0x220010;     // vendor request, data to the device or none
constexpr uint32_t kIoctlGetDescriptor = 0x220014; // 18-byte USB device descriptor
constexpr uint32_t kIoctlIsReady = 0x220018;       // 32-bit value, non-zero when ready
constexpr uint32_t kIoctlEndPipeUse = 0x220024;    // on a pipe handle whose use ends

constexpr uint32_t kPacketSize = 64;

struct EndpointReply {
  enum class Kind {
    Ok,        // data holds the answer
    Failed,    // the request was refused
    NoAnswer,  // the device keeps silent; the host side times out
    Unplug,    // the device goes away now, without answering
  };
  Kind kind = Kind::Ok;
  std::vector<uint8_t> data;
  int delayMs = 0;  // how long the device takes before it answers

  static EndpointReply Ok(std::vector<uint8_t> d = {}) { return {Kind::Ok, std::move(d), 0}; }
  static EndpointReply Failed() { return {Kind::Failed, {}, 0}; }
  static EndpointReply NoAnswer() { return {Kind::NoAnswer, {}, 0}; }
  static EndpointReply Unplug() { return {Kind::Unplug, {}, 0}; }
};

class DeviceEndpoint {
 public:
  virtual ~DeviceEndpoint() = default;
  // A control code on the device handle; outLength is the size of the
  // caller's output buffer.
  virtual EndpointReply Control(uint32_t code, const std::vector<uint8_t>& input, uint32_t outLength) = 0;
  // One read of up to length bytes from a pipe.
  virtual EndpointReply ReadPipe(int interfaceNumber, int pipeNumber, uint32_t length) = 0;
  // One write to a pipe; an Ok answer carries the count written as 4 bytes.
  virtual EndpointReply WritePipe(int interfaceNumber, int pipeNumber, const std::vector<uint8_t>& data) = 0;
};

}  // namespace platform::usbdev
