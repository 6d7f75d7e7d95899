#pragma once
// An emulated Daxomer plugged in for one test: the real daxomer-emulator
// program plays a memory image in a private device folder, and the program
// binds the staged Tavo_usb.
#include <sys/types.h>

#include <string>
#include <vector>

#include "HexListing.h"
#include "TempTree.h"

class PluggedDevice {
 public:
  explicit PluggedDevice(const devimage::Bytes& image, const std::vector<std::string>& faults = {});
  ~PluggedDevice();
  PluggedDevice(const PluggedDevice&) = delete;
  PluggedDevice& operator=(const PluggedDevice&) = delete;

  bool Plugged() const { return pid_ > 0; }
  // The vendor requests the device has seen ("S", "R9", "E", ...).
  std::vector<std::string> Requests() const;
  // Opens and reads the "hold-open" and "hold-read" faults have held so far.
  int Holds() const;
  // Lets the held open or read go on.
  void Release() const;

 private:
  std::vector<std::string> LogLines() const;

  vt::test::TempDir dir_;
  pid_t pid_ = -1;
};
