#pragma once
// Plugs an emulated Daxomer in for a test: runs the real daxomer-emulator
// program in a private device folder and reads its request log.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TempTree.h"

namespace vt::test {

// A private device folder for one test: VANTREL_DEVICE_DIR points at it and
// only emulated devices are searched, with a short device timeout.
class DeviceFolder {
 public:
  DeviceFolder();
  std::string Path() const { return dir_.Path().string(); }
  std::string File(const std::string& name) const { return dir_ / name; }

 private:
  TempDir dir_;
};

// Known bytes, different in every block: byte i is (i * 7 + i / 248) mod 256.
std::vector<uint8_t> TestImage(size_t blocks);
void WriteImage(const std::string& path, const std::vector<uint8_t>& image);

class EmulatorProcess {
 public:
  EmulatorProcess(const DeviceFolder& folder, std::string image, std::vector<std::string> faults = {},
                  std::string name = "daxomer");
  ~EmulatorProcess();
  EmulatorProcess(const EmulatorProcess&) = delete;
  EmulatorProcess& operator=(const EmulatorProcess&) = delete;

  // Plugs in: starts the program and waits until its socket answers.
  bool Start();
  // Unplugs (SIGTERM) and waits for the program to end.
  void Stop();
  bool Running();

  // Every log line, and the vendor requests only (fault lines left out).
  std::vector<std::string> LogLines() const;
  std::vector<std::string> Requests() const;

 private:
  const DeviceFolder& folder_;
  std::string image_, name_, log_;
  std::vector<std::string> faults_;
  pid_t pid_ = -1;
};

std::string Joined(const std::vector<std::string>& lines);

}  // namespace vt::test
