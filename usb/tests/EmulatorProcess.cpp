/*
 * Runs the emulator program as a child process for a test and turns its log into strings that
 * tests can compare. The folder's environment settings come first, then the image file, then
 * Start, which returns once the socket accepts a connection. pid_ is the shared state: above zero
 * means a child not yet reaped.
 */
#include "EmulatorProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "TiedProcess.h"
#include "usbdev/EmulatorWire.h"

namespace vt::test {

// These settings are process-wide and stay after the folder object is gone; a later DeviceFolder
// overwrites them.
DeviceFolder::DeviceFolder() {
  setenv("VANTREL_DEVICE_DIR", dir_.Path().c_str(), 1);
  setenv("VANTREL_USB_BACKENDS", "emulator", 1);
  setenv("VANTREL_USB_TIMEOUT_MS", "300", 1);
}

std::vector<uint8_t> TestImage(size_t blocks) {
  std::vector<uint8_t> image(blocks * 248);
  // Byte 0 is 0 and byte 248 is (1736 + 1) mod 256 = 201, so a misplaced block shows.
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7 + i / 248);
  return image;
}

void WriteImage(const std::string& path, const std::vector<uint8_t>& image) {
  // Built from iterators because the image holds zero bytes, which would cut a C string short.
  WriteFile(path, std::string(image.begin(), image.end()));
}

EmulatorProcess::EmulatorProcess(const DeviceFolder& folder, std::string image, std::vector<std::string> faults,
                                 std::string name)
    : folder_(folder),
      image_(std::move(image)),
      name_(std::move(name)),
      log_(folder.File(name_ + ".log")),
      faults_(std::move(faults)) {}

EmulatorProcess::~EmulatorProcess() { Stop(); }

bool EmulatorProcess::Start() {
  const std::string program = (StageDir() / "app" / "daxomer-emulator").string();
  std::vector<std::string> args = {program, "--name", name_, "--dir", folder_.Path(), "--log", log_};
  if (!image_.empty()) args.insert(args.end(), {"--image", image_});
  for (const auto& f : faults_) args.insert(args.end(), {"--fault", f});
  pid_ = StartTiedProcess(args);
  if (pid_ <= 0) return false;
  const std::string socket = folder_.Path() + "/" + name_ + platform::usbdev::wire::kSocketSuffix;
  // Up to 500 tries 10 ms apart, roughly five seconds. On a timeout pid_ is kept, so Stop still
  // ends the child.
  for (int i = 0; i < 500; ++i) {
    if (const int fd = platform::usbdev::wire::ConnectSocket(socket); fd >= 0) {
      ::close(fd);
      return true;
    }
    if (!Running()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

bool EmulatorProcess::Running() {
  if (pid_ <= 0) return false;
  int status = 0;
  // Zero from waitpid means still running. Once the child is reaped, pid_ is cleared so that Stop
  // cannot signal a reused id.
  if (waitpid(pid_, &status, WNOHANG) == pid_) pid_ = -1;
  return pid_ > 0;
}

void EmulatorProcess::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  // Waits without a limit, so the log is final once Stop returns.
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

std::vector<std::string> EmulatorProcess::LogLines() const {
  std::vector<std::string> lines;
  std::istringstream in(ReadFile(log_));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> EmulatorProcess::Requests() const {
  std::vector<std::string> out;
  for (const auto& l : LogLines())
    if (!l.empty() && l[0] != '!') out.push_back(l);
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  // {"R9", "R10"} gives "R9 R10"; no lines give an empty string.
  for (const auto& l : lines) s += (s.empty() ? "" : " ") + l;
  return s;
}

}  // namespace vt::test
