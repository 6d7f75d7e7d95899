#include <gtest/gtest.h>

#include <cstdlib>

#include "TempTree.h"
#include "device/TavoUsbBinding.h"

using namespace tavo_usb;

namespace {

// The test runner unbinds the library between tests, so the first call of
// each test binds anew.
TEST(TavoUsbBinding, BindsTheStagedLibraryAtTheFirstCall) {
  vt::test::TempDir noDevices;
  setenv("VANTREL_LIB_DIR", (vt::test::StageDir() / "app").c_str(), 1);
  setenv("VANTREL_DEVICE_DIR", noDevices.Path().c_str(), 1);
  setenv("VANTREL_USB_BACKENDS", "emulator", 1);
  EXPECT_EQ(Tavo_CloseAll(), 1);
  EXPECT_EQ(Tavo_Open(), 0);
  int32_t stored = 0, limit = 0;
  EXPECT_EQ(Tavo_GetStatus(0, &stored, &limit), TavoStatus::BadHandle);
  EXPECT_EQ(Tavo_Start(0), 0);
  EXPECT_EQ(Tavo_Close(0), 0);
}

TEST(TavoUsbBinding, MissingLibraryFailsEachCall) {
  vt::test::TempDir empty;
  setenv("VANTREL_LIB_DIR", empty.Path().c_str(), 1);
  EXPECT_THROW(Tavo_Open(), TavoUsbBindingError);
  EXPECT_THROW(Tavo_GetStatus(1), TavoUsbBindingError);
  // Installed meanwhile: the next call binds.
  setenv("VANTREL_LIB_DIR", (vt::test::StageDir() / "app").c_str(), 1);
  EXPECT_EQ(Tavo_GetStatus(0), TavoStatus::BadHandle);
}

}  // namespace
