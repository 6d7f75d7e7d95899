// scripts/run with a Daxomer plugged in, on umockdev's mocked USB bus, which
// shows the device in sysfs (where the set-up looks) and answers libusb as
// a real one: no emulator is started, and a VANTREL_SAMPLE_DEVICE left set
// (even one that finds no image) is ignored with one line that says so.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DaxomerDevice.h"
#include "MockedUsbBus.h"
#include "SampleDeviceRun.h"

namespace fs = std::filesystem;
using vt::test::MockedUsbBus;
using vt::test::SampleDeviceChoice;

namespace {

TEST_F(SampleDeviceChoice, AChoiceLeftSetIsIgnoredWithARealDevicePluggedIn) {
  MakeImperialImage(work_.Path() / "real.img");
  std::vector<uint8_t> memory;
  ASSERT_TRUE(emulator::DaxomerDevice::LoadImage((work_.Path() / "real.img").string(), memory));
  MockedUsbBus bus;
  bus.Plug(std::make_shared<emulator::DaxomerDevice>(memory, emulator::DeviceIdentity{0x1234, 0x5678}));
  ASSERT_NE(std::getenv("UMOCKDEV_DIR"), nullptr);
  const std::string onTheBus = std::string("LD_PRELOAD=") + MockedUsbBus::kPreloadLibrary +
                               " VANTREL_USB_VENDOR_ID=0x1234 VANTREL_USB_PRODUCT_ID=0x5678";
  for (const char* choice : {"nosuch", "./missing.img", "vero-mets-eng"}) {
    SCOPED_TRACE(choice);
    const Outcome run = RunScript(work_.Path(), choice, onTheBus);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(std::string("A Daxomer is plugged in (USB 1234:5678): VANTREL_SAMPLE_DEVICE=") + choice +
                              " is ignored and no device emulator is started.\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("device-emulator.sh:"), std::string::npos) << run.output;
    EXPECT_TRUE(run.programStarted);
    EXPECT_NE(run.download.find(kOurDevice), std::string::npos) << "the program read the real device: " << run.download;
    EXPECT_TRUE(fs::is_empty(devices_.Path())) << "an emulator was started";
    EXPECT_FALSE(fs::exists(home_ / "log" / "device-emulator.pid"));
  }
}

}  // namespace
