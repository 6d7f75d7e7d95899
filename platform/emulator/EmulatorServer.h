#pragma once
// Serves one emulated device on a local socket: every connection is a
// device file or a pipe of the emulator back end. Binding the socket plugs
// the device in; Run returns (and the socket is removed) when asked to stop
// or when the device unplugs itself.
#include <atomic>
#include <string>

#include "DaxomerDevice.h"

namespace emulator {

class EmulatorServer {
 public:
  EmulatorServer(DaxomerDevice& device, std::string socketPath);
  ~EmulatorServer();
  // Creates the folder and the socket; false with a message on failure.
  bool Plug(std::string* error);
  // Serves until stop is set or the device unplugs itself; whenever
  // `release` is raised it is lowered and the device released.
  void Run(const std::atomic<bool>& stop, std::atomic<bool>& release);

 private:
  void Serve(int fd);
  void Unplug();

  DaxomerDevice& device_;
  std::string path_;
  int listenFd_ = -1;
  std::atomic<bool> unplugged_{false};
};

}  // namespace emulator
