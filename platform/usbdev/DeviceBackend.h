#pragma once
// One source of devices behind the device services: emulated devices on
// local sockets, in-process devices of the tests, or real USB devices.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "usbdev/DeviceServices.h"

namespace platform::usbdev {

class DeviceLink {
 public:
  virtual ~DeviceLink() = default;
  virtual DeviceError Control(uint32_t code, const uint8_t* in, uint32_t inLength, uint8_t* out,
                              uint32_t outLength, uint32_t& returned) = 0;
};

class PipeLink {
 public:
  virtual ~PipeLink() = default;
  virtual DeviceError Read(uint8_t* buffer, uint32_t length, uint32_t& got) = 0;
  virtual DeviceError Write(const uint8_t* data, uint32_t length, uint32_t& written) = 0;
  // The driver's end-of-pipe-use code; nothing to do for most back ends.
  virtual DeviceError EndUse() { return DeviceError::None; }
};

class DeviceBackend {
 public:
  virtual ~DeviceBackend() = default;
  // Appends the paths of the present devices.
  virtual void Enumerate(std::vector<std::string>& paths) = 0;
  virtual bool Owns(const std::string& path) const = 0;
  virtual std::shared_ptr<DeviceLink> OpenDevice(const std::string& path, DeviceError& error) = 0;
  virtual std::shared_ptr<PipeLink> OpenPipe(const std::string& devicePath, int interfaceNumber,
                                             int pipeNumber, DeviceError& error) = 0;
};

// The back ends, in search order. Each is made once per process.
DeviceBackend& InProcessDevices();
DeviceBackend& EmulatedDevices();
DeviceBackend& RealUsbDevices();

}  // namespace platform::usbdev
