#pragma once
// A USB bus without hardware or kernel module: umockdev's test bed shows
// libusb a device node and its sysfs entry, and every request libusb makes
// of the node (claiming the interface, submitting, reaping and discarding
// transfers) is answered here from the emulated Daxomer through its USB
// face. libusb and the program's libusb back end run unchanged.
//
// A process that links this re-executes itself at start with umockdev's
// preload library, which is what redirects /dev and /sys to the test bed.
#include <memory>

#include "DaxomerDevice.h"

namespace vt::test {

class MockedUsbBus {
 public:
  // The device's path in the device services once plugged in (bus 1, port 2).
  static constexpr const char* kDevicePath = "usb:1-2";
  // What a program started from this process needs in LD_PRELOAD to see the
  // bus (the process takes it off for the programs it starts); the test
  // bed's folder is in UMOCKDEV_DIR already.
  static constexpr const char* kPreloadLibrary = "libumockdev-preload.so.0";

  MockedUsbBus();
  ~MockedUsbBus();  // unplugs
  MockedUsbBus(const MockedUsbBus&) = delete;
  MockedUsbBus& operator=(const MockedUsbBus&) = delete;

  // Plugs the device in and waits until libusb lists it.
  void Plug(std::shared_ptr<emulator::DaxomerDevice> device);
  // Pulls the device out, when it is still in, and waits until libusb
  // forgets it.
  void Unplug();
  // False once the device unplugged itself (an unplug fault) or was pulled.
  bool Plugged() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace vt::test
