// The emulator's device folder: one it makes is owner-only; an existing one
// is only checked, never changed, and refused when others may write into it
// or it is not the user's own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "DaxomerDevice.h"
#include "EmulatorServer.h"

namespace fs = std::filesystem;

namespace {

unsigned Mode(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

struct DeviceFolder : ::testing::Test {
  void SetUp() override {
    char pattern[] = "/tmp/vt-devfolder-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // Plugs a device whose socket lies in `folder`; the message on failure.
  std::string Plug(const fs::path& folder) {
    emulator::DaxomerDevice device(std::vector<uint8_t>(1024), emulator::DeviceIdentity{0x1234, 0x5678, 0x0002});
    emulator::EmulatorServer server(device, (folder / "dx0").string());
    std::string error;
    return server.Plug(&error) ? "" : error;
  }
  fs::path root_;
};

TEST_F(DeviceFolder, AFolderItMakesIsOwnerOnly) {
  EXPECT_EQ(Plug(root_ / "devices"), "");
  EXPECT_EQ(Mode(root_ / "devices"), 0700u);
}

TEST_F(DeviceFolder, AFolderOthersMayWriteIsRefusedUnchanged) {
  const fs::path folder = root_ / "open";
  fs::create_directory(folder);
  ::chmod(folder.c_str(), 0777);
  const std::string error = Plug(folder);
  EXPECT_NE(error.find("others may write into it"), std::string::npos) << error;
  EXPECT_EQ(Mode(folder), 0777u);
  EXPECT_FALSE(fs::exists(folder / "dx0"));
}

TEST_F(DeviceFolder, AnotherUsersFolderIsRefusedUnchanged) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  const fs::path folder = root_ / "theirs";
  fs::create_directory(folder);
  ::chmod(folder.c_str(), 0755);
  ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
  const std::string error = Plug(folder);
  EXPECT_NE(error.find("belongs to user id 65534"), std::string::npos) << error;
  EXPECT_EQ(Mode(folder), 0755u);
  EXPECT_FALSE(fs::exists(folder / "dx0"));
}

}  // namespace
