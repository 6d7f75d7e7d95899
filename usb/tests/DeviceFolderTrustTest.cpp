// Emulated devices are taken only from a device folder that belongs to the
// user and that no one else may write into, checked again at each connect.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "EmulatorProcess.h"
#include "usbdev/DeviceServices.h"
#include "usbdev/EmulatorWire.h"

using namespace vt::test;
namespace usbdev = platform::usbdev;

namespace {

struct Tampering {
  const char* name;
  std::function<void(const std::string& dir)> apply;
  const char* problem;  // what the refusal says
};

const Tampering kTamperings[] = {
    {"WritableByEveryone", [](const std::string& dir) { ::chmod(dir.c_str(), 0777); }, "others may write"},
    {"WritableByGroup", [](const std::string& dir) { ::chmod(dir.c_str(), 0770); }, "others may write"},
    {"OwnedByAnotherUser",
     [](const std::string& dir) {
       // Another user's folder: as root, hand it over; otherwise take one
       // that surely is not ours.
       if (::getuid() == 0) {
         ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0);
       } else {
         setenv("VANTREL_DEVICE_DIR", "/", 1);
       }
     },
     "belongs to user id"},
};

class UntrustedDeviceFolder : public ::testing::TestWithParam<Tampering> {};

TEST_P(UntrustedDeviceFolder, IsRefusedAtListingAndAtConnect) {
  DeviceFolder folder;
  WriteImage(folder.File("image.bin"), TestImage(4));
  EmulatorProcess emulator(folder, folder.File("image.bin"));
  ASSERT_TRUE(emulator.Start());
  const auto path = usbdev::GetDeviceInterfacePath(usbdev::kDaxomerInterfaceClass, 0);
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(usbdev::wire::SocketDirProblem(folder.Path()), "");

  GetParam().apply(folder.Path());
  const std::string problem = usbdev::wire::SocketDirProblem(usbdev::wire::DeviceSocketDir());
  EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
  EXPECT_NE(problem.find(usbdev::wire::DeviceSocketDir()), std::string::npos) << problem;

  EXPECT_FALSE(usbdev::GetDeviceInterfacePath(usbdev::kDaxomerInterfaceClass, 0).has_value());
  // A path listed before its own folder changed is refused at its connect.
  // Only root can give that folder to another user: an ordinary user tries
  // the listing alone.
  const bool ownFolderChanged = !usbdev::wire::SocketDirProblem(folder.Path()).empty();
  if (ownFolderChanged) {
    EXPECT_EQ(usbdev::OpenDeviceFile(*path), usbdev::kInvalidDeviceHandle);
    EXPECT_EQ(usbdev::LastDeviceError(), usbdev::DeviceError::AccessDenied);
  }
  ::chmod(folder.Path().c_str(), 0700);
  [[maybe_unused]] const int restored = ::chown(folder.Path().c_str(), ::getuid(), ::getgid());
  setenv("VANTREL_DEVICE_DIR", folder.Path().c_str(), 1);
  if (!ownFolderChanged) GTEST_SKIP() << "the refusal at connect needs root, who can give the folder to another user";
}

INSTANTIATE_TEST_SUITE_P(Tamperings, UntrustedDeviceFolder, ::testing::ValuesIn(kTamperings),
                         [](const ::testing::TestParamInfo<Tampering>& info) { return std::string(info.param.name); });

}  // namespace
