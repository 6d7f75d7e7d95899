// The program can end with the device still open (or still reading): the
// transfer library it loaded then closes the device from its unload code,
// which must not touch anything already torn down at exit.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "DeviceImage.h"
#include "testsupport/device/PluggedDevice.h"
#include "device/TavoUsbBinding.h"

namespace {

// Runs `body` in a child that then ends through exit(0), as the program's
// own end does; answers the child's raw wait status.
template <typename Body>
int ExitStatusOfChild(Body body) {
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    std::exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

std::string Describe(int status) {
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "exit code " + std::to_string(WEXITSTATUS(status));
}

TEST(ProgramEndWithOpenDevice, EndsCleanlyWithAnOpenHandleOrARunningRead) {
  devimage::Description d;
  d.days = 3;
  PluggedDevice device(devimage::BuildImage(d).memory, {"slow:ms=50"});
  ASSERT_TRUE(device.Plugged());

  const int openOnly = ExitStatusOfChild([] {
    if (tavo_usb::Tavo_Open() <= 0) std::_Exit(3);
  });
  EXPECT_TRUE(WIFEXITED(openOnly) && WEXITSTATUS(openOnly) == 0) << Describe(openOnly);

  const int reading = ExitStatusOfChild([] {
    const int32_t h = tavo_usb::Tavo_Open();
    if (h <= 0 || tavo_usb::Tavo_Start(h) != 1) std::_Exit(3);
    static std::vector<uint8_t> buffer(992);
    if (tavo_usb::Tavo_BRead(h, nullptr, -1, 0, buffer.data(), 992) != 1) std::_Exit(4);
  });
  EXPECT_TRUE(WIFEXITED(reading) && WEXITSTATUS(reading) == 0) << Describe(reading);
}

}  // namespace
