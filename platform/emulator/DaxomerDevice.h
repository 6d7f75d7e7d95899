#pragma once
// The emulated Daxomer: its memory, the device side of the transfer
// protocol, a log of the vendor requests it received and the faults it was
// told to make. Used by the emulator program and, in process, by tests.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "FaultPlan.h"
#include "usbdev/DeviceEndpoint.h"

namespace emulator {

constexpr size_t kBlockBytes = 248;
constexpr size_t kPacketData = 62;

// The 64-byte packet of one quarter of a block: sequence number, 62 data
// bytes and the checksum (sequence + sum of the data, modulo 256).
std::array<uint8_t, 64> MakePacket(uint8_t sequence, const uint8_t* data62);

struct DeviceIdentity {
  uint16_t vendorId = 0;
  uint16_t productId = 0;
  uint16_t release = 0x0001;
  uint8_t deviceClass = 0xFF;
  uint8_t deviceSubClass = 0x00;
};

class DaxomerDevice : public platform::usbdev::DeviceEndpoint {
 public:
  // The memory image is the device memory verbatim: block b is bytes
  // b*248 .. b*248+247; blocks past its end read as 0xFF.
  explicit DaxomerDevice(std::vector<uint8_t> memory, DeviceIdentity identity = {});
  static bool LoadImage(const std::string& path, std::vector<uint8_t>& memory);

  void AddFault(const Fault& fault);
  // Lets every open that a hold-open fault holds go on.
  void Release();
  // Receives every log line as it is made ("S", "R12", "! bad-checksum ...").
  void SetLogSink(std::function<void(const std::string&)> sink);
  std::vector<std::string> Log() const;
  std::vector<uint8_t> Block(uint16_t block) const;

  platform::usbdev::EndpointReply Control(uint32_t code, const std::vector<uint8_t>& input,
                                          uint32_t outLength) override;
  platform::usbdev::EndpointReply ReadPipe(int interfaceNumber, int pipeNumber, uint32_t length) override;
  platform::usbdev::EndpointReply WritePipe(int interfaceNumber, int pipeNumber,
                                            const std::vector<uint8_t>& data) override;

 private:
  using Reply = platform::usbdev::EndpointReply;
  // The first fault that matches and may still fire, or null; counts it.
  Fault* Take(std::initializer_list<FaultKind> kinds, char request, int packet);
  void Note(const std::string& line);
  void NoteFault(const Fault& f, int packet);
  Reply VendorRequest(const std::vector<uint8_t>& input);
  Reply Deadly(Fault* f);

  mutable std::mutex mu_;
  std::condition_variable released_;
  int releases_ = 0;  // how often the device was released
  std::vector<uint8_t> memory_;
  DeviceIdentity identity_;
  std::vector<Fault> faults_;
  std::vector<std::string> log_;
  std::function<void(const std::string&)> sink_;
  bool dead_ = false;
  int block_ = -1;  // block of the last "R" or "W"
  std::deque<std::array<uint8_t, 64>> outgoing_;
  int served_ = 0;  // packets of the current block served so far
  std::array<uint8_t, 64> lastServed_{};
  std::vector<std::array<uint8_t, 64>> incoming_;
};

}  // namespace emulator
