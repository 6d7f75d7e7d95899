// The program can end with the device still open (or still moving blocks):
// the transfer library it loaded then closes the device from its unload code,
// and neither that code nor a transfer's worker may touch anything already
// torn down at exit (the caller's buffer, a static of the program, the
// library's own tables); the address-sanitizer suite sees any such touch.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "DeviceImage.h"
#include "Tavo_usb.h"
#include "dynlib/BoundLibrary.h"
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

// The program reads only; a write is started through the library's own
// export, which the program's binding leaves out.
int32_t StartWrite(int32_t handle, uint8_t* buffer, uint16_t length) {
  static platform::BoundLibrary library("Tavo_usb.dll");
  return library.Entry<decltype(&::Tavo_BWrite)>("Tavo_BWrite")(handle, nullptr, -1, 0, buffer, length);
}

TEST(ProgramEndWithOpenDevice, EndsCleanlyWithAnOpenHandleOrARunningTransfer) {
  devimage::Description d;
  d.days = 3;
  PluggedDevice device(devimage::BuildImage(d).memory, {"slow:ms=50"});
  ASSERT_TRUE(device.Plugged());

  using Transfer = int32_t (*)(int32_t handle, uint8_t* buffer, uint16_t length);
  const struct {
    const char* name;
    Transfer start;  // null: the handle is only open
  } cases[] = {
      {"open handle", nullptr},
      {"running read", [](int32_t h, uint8_t* b, uint16_t n) { return tavo_usb::Tavo_BRead(h, nullptr, -1, 0, b, n); }},
      {"running write", StartWrite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int status = ExitStatusOfChild([&c] {
      const int32_t h = tavo_usb::Tavo_Open();
      if (h <= 0) std::_Exit(3);
      if (!c.start) return;
      if (tavo_usb::Tavo_Start(h) != 1) std::_Exit(3);
      // Destroyed by the exit handlers while the transfer still runs.
      static std::vector<uint8_t> buffer(992, 0x5A);
      if (c.start(h, buffer.data(), 992) != 1) std::_Exit(4);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Describe(status);
  }
}

}  // namespace
