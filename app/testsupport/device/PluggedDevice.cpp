/*
 * Starts the emulator as a child process on a memory image and talks to it through files, a socket
 * and signals. The constructor sets the environment and writes the image before the start, then
 * waits for the socket; the destructor ends the child. Requests and Holds both read the emulator's
 * log, where lines starting with "!" are notes and not requests.
 */
#include "testsupport/device/PluggedDevice.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "TiedProcess.h"
#include "usbdev/EmulatorWire.h"

PluggedDevice::PluggedDevice(const devimage::Bytes& image, const std::vector<std::string>& faults) {
  setenv("VANTREL_LIB_DIR", (vt::test::StageDir() / "app").c_str(), 1);
  setenv("VANTREL_DEVICE_DIR", dir_.Path().c_str(), 1);
  setenv("VANTREL_USB_BACKENDS", "emulator", 1);
  setenv("VANTREL_USB_TIMEOUT_MS", "300", 1);
  vt::test::WriteFile(dir_ / "image.img", std::string(image.begin(), image.end()));
  std::vector<std::string> args = {(vt::test::StageDir() / "app" / "daxomer-emulator").string(),
                                   "--name", "daxomer", "--dir", dir_.Path().string(),
                                   "--log", dir_ / "requests.log", "--image", dir_ / "image.img"};
  for (const auto& f : faults) args.insert(args.end(), {"--fault", f});
  pid_ = vt::test::StartTiedProcess(args);
  if (pid_ <= 0) return;
  const std::string socket = dir_ / (std::string("daxomer") + platform::usbdev::wire::kSocketSuffix);
  // Up to 500 tries with 10 ms between them, about five seconds; the probe connection is closed at
  // once, as it only shows that the emulator listens.
  for (int i = 0; i < 500; ++i) {
    if (const int fd = platform::usbdev::wire::ConnectSocket(socket); fd >= 0) {
      ::close(fd);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

PluggedDevice::~PluggedDevice() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  // Waits for the child's end, so that dir_ is removed only after the process using it is gone.
  waitpid(pid_, &status, 0);
}

std::vector<std::string> PluggedDevice::Requests() const {
  std::vector<std::string> out;
  for (const std::string& line : LogLines())
    if (!line.empty() && line[0] != '!') out.push_back(line);
  return out;
}

int PluggedDevice::Holds() const {
  int held = 0;
  // rfind at position 0 tests for the prefix alone, and the bool adds 1 or 0.
  for (const std::string& line : LogLines()) held += line.rfind("! hold-", 0) == 0;
  return held;
}

void PluggedDevice::Release() const {
  if (pid_ > 0) kill(pid_, SIGUSR1);
}

std::vector<std::string> PluggedDevice::LogLines() const {
  std::vector<std::string> out;
  std::istringstream in(vt::test::ReadFile(dir_ / "requests.log"));
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}
