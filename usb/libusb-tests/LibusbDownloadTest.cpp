// The libusb back end, the path of a real Daxomer, on a mocked USB bus:
// libusb and the back end run unchanged, and the device that answers them is
// the emulated Daxomer the emulator program plays, with the same memory and
// the same faults. Each download is made through the emulator and through
// libusb, and both must end alike: same result, same file, same requests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "DaxomerDevice.h"
#include "DeviceImage.h"
#include "EmulatorProcess.h"
#include "MockedUsbBus.h"
#include "Tavo_usb.h"
#include "TempTree.h"
#include "usbdev/DeviceServices.h"
#include "usbdev/RequestBlock.h"

using namespace vt::test;

namespace {

constexpr uint16_t kVendorId = 0x1234;
constexpr uint16_t kProductId = 0x5678;

void UseEmulator() { setenv("VANTREL_USB_BACKENDS", "emulator", 1); }

void UseLibusb(const char* vendor = "0x1234", const char* product = "0x5678") {
  setenv("VANTREL_USB_BACKENDS", "usb", 1);
  setenv("VANTREL_USB_VENDOR_ID", vendor, 1);
  setenv("VANTREL_USB_PRODUCT_ID", product, 1);
}

std::vector<std::string> VendorRequests(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (const auto& l : log)
    if (!l.empty() && l[0] != '!') out.push_back(l);
  return out;
}

// What one download left: its result, the file and the device's requests.
struct Outcome {
  int32_t result = 1;
  std::string file;
  std::vector<std::string> requests;
};

class LibusbOnMockedBus : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv("VANTREL_USB_VENDOR_ID");
    unsetenv("VANTREL_USB_PRODUCT_ID");
  }

  static devimage::Bytes Image(const std::vector<std::string>& settings) {
    devimage::Description d;
    d.days = 3;
    d.startDate = {2026, 11, 4};
    for (const auto& s : settings) devimage::ApplySetting(d, s);
    return devimage::BuildImage(d).memory;
  }

  // Runs `download` with the image played by the emulator program.
  template <typename Fn>
  Outcome ThroughEmulator(const devimage::Bytes& image, const std::vector<std::string>& faults, Fn download) {
    UseEmulator();
    devimage::WriteImageFile(folder_.File("device.img"), image);
    std::filesystem::remove(folder_.File("daxomer.log"));  // the log of the previous run
    EmulatorProcess emulator(folder_, folder_.File("device.img"), faults);
    EXPECT_TRUE(emulator.Start());
    Outcome o = download(folder_.File("emulator.csv"));
    o.requests = emulator.Requests();
    return o;
  }

  // Runs `download` with the same image on the mocked USB bus.
  template <typename Fn>
  Outcome ThroughLibusb(const devimage::Bytes& image, const std::vector<std::string>& faults, Fn download) {
    UseLibusb();
    auto device = std::make_shared<emulator::DaxomerDevice>(image, emulator::DeviceIdentity{kVendorId, kProductId});
    for (const auto& f : faults) device->AddFault(*emulator::ParseFault(f, nullptr));
    bus_.Plug(device);
    Outcome o = download(folder_.File("libusb.csv"));
    o.requests = VendorRequests(device->Log());
    bus_.Unplug();
    return o;
  }

  static Outcome SaveCsv(const std::string& path) {
    Outcome o;
    o.result = Tavo_SaveCSV(path.c_str(), 0);
    o.file = ReadFile(path);
    return o;
  }

  DeviceFolder folder_;  // first: it picks the emulator and a 300 ms device timeout
  MockedUsbBus bus_;
};

TEST_F(LibusbOnMockedBus, WholeDeviceDownloadedIntoTheSameFile) {
  for (const auto& settings : std::vector<std::vector<std::string>>{{"kind=VERO_TQ", "lang=JPN"},
                                                                     {"kind=KR", "lang=ENG", "unit=1"},
                                                                     {"kind=VERO_METS", "lang=ENG", "days=5", "wrap=1"}}) {
    SCOPED_TRACE(settings[0]);
    const devimage::Bytes image = Image(settings);
    const Outcome emulated = ThroughEmulator(image, {}, SaveCsv);
    const Outcome real = ThroughLibusb(image, {}, SaveCsv);
    ASSERT_EQ(emulated.result, 0);
    EXPECT_EQ(real.result, 0);
    EXPECT_GT(emulated.file.size(), 10000u);
    EXPECT_TRUE(real.file == emulated.file) << "the files differ";
    EXPECT_EQ(Joined(real.requests), Joined(emulated.requests));
  }
}

TEST_F(LibusbOnMockedBus, WholeImageInOneAreaReadIsTheDeviceMemory) {
  constexpr int kBlocks = 489;  // the management area and the largest ring of day slots
  const std::vector<uint8_t> image = TestImage(kBlocks);
  auto areaRead = [&](const std::string&) {
    Outcome o;
    std::vector<uint8_t> buffer(image.size());
    const int32_t h = Tavo_Open();
    o.result = Tavo_AreaRead(h, nullptr, 0, 0, buffer.data(), kBlocks, 0, 0, 0);
    Tavo_CloseAll();
    o.file.assign(buffer.begin(), buffer.end());
    return o;
  };
  const Outcome emulated = ThroughEmulator(image, {}, areaRead);
  const Outcome real = ThroughLibusb(image, {}, areaRead);
  EXPECT_EQ(real.result, 1);
  EXPECT_EQ(real.result, emulated.result);
  EXPECT_TRUE(real.file == std::string(image.begin(), image.end())) << "libusb read other bytes";
  EXPECT_TRUE(real.file == emulated.file);
}

TEST_F(LibusbOnMockedBus, DownloadFaultsEndAsThroughTheEmulatorWithNothingStored) {
  const struct {
    const char* name;
    std::vector<std::string> faults;
    bool sameRequests = true;
  } cases[] = {
      {"unplugged in the middle of a page", {"unplug:block=10:packet=2"}},
      {"short read", {"short-read:block=10:packet=3"}},
      {"empty read", {"empty-read:block=2:packet=1"}},
      {"device silent: the read times out", {"stop:block=10:packet=1"}},
      // The emulator serves each opened pipe on a connection of its own, so
      // a retry on a pipe opened again is not held back by the late packet;
      // on a USB bus the endpoint is one, and the retries go otherwise.
      {"packet later than the timeout", {"slow:block=10:packet=2:ms=700"}, false},
      {"block request refused", {"refuse:request=R"}},
      {"start refused", {"refuse:request=S"}},
  };
  const devimage::Bytes image = Image({"kind=VERO_NORMAL", "lang=ENG"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome emulated = ThroughEmulator(image, c.faults, SaveCsv);
    const Outcome real = ThroughLibusb(image, c.faults, SaveCsv);
    EXPECT_NE(emulated.result, 0);
    EXPECT_EQ(real.result, emulated.result);
    EXPECT_EQ(real.file, "") << "nothing stored";
    EXPECT_EQ(emulated.file, "");
    if (c.sameRequests) {
      EXPECT_EQ(Joined(real.requests), Joined(emulated.requests));
    }
    EXPECT_EQ(Tavo_GetStatus(1, nullptr, nullptr), -1) << "every device closed";
  }
}

// One session at the device services' level, written down call by call:
// each call's answer, the error it left and a digest of the bytes read. The
// back end's own choices (endpoints, lengths, how a libusb error is told)
// show here directly.
std::string DeviceSession() {
  namespace ud = platform::usbdev;
  std::string out;
  auto note = [&](const std::string& call, bool ok, uint32_t count, const uint8_t* data = nullptr) {
    static const char* const kErrors[] = {"none",    "not-found",      "gone",          "timeout",
                                          "refused", "access-denied", "invalid-handle", "invalid-argument"};
    out += call + (ok ? " ok " + std::to_string(count) : std::string(" ") + kErrors[int(ud::LastDeviceError())]);
    unsigned sum = 0;
    for (uint32_t i = 0; data && ok && i < count; ++i) sum = sum * 31 + data[i];
    if (data && ok) out += " #" + std::to_string(sum);
    out += "\n";
  };
  const auto path = ud::GetDeviceInterfacePath(ud::kDaxomerInterfaceClass, 0);
  if (!path) return "no device";
  const ud::DeviceHandle device = ud::OpenDeviceFile(*path);
  const ud::DeviceHandle in = ud::OpenDeviceFile(*path + "\\if000pipe001");
  const ud::DeviceHandle outPipe = ud::OpenDeviceFile(*path + "\\if000pipe000");
  auto vendor = [&](uint8_t request, uint16_t value) {
    const std::vector<uint8_t> block = ud::PackRequestBlock({.request = request, .value = value});
    note(std::string(1, char(request)) + std::to_string(value),
         ud::DeviceIoControl(device, ud::kIoctlVendorOut, block.data(), static_cast<uint32_t>(block.size()), nullptr, 0,
                             nullptr),
         0);
  };
  auto readBlock = [&] {
    for (int p = 1; p <= 4; ++p) {
      uint8_t packet[64] = {};
      uint32_t got = 0;
      const bool ok = ud::ReadDeviceFile(in, packet, 64, &got);
      note("read", ok, got, packet);
    }
  };
  uint32_t ready = 0, got = 0;
  const bool answered = ud::DeviceIoControl(device, ud::kIoctlIsReady, nullptr, 0, &ready, 4, &got);
  note("ready", answered, ready);
  vendor('S', 0);
  vendor('R', 10);
  readBlock();
  // A block written, then read back.
  vendor('W', 3);
  for (uint8_t s = 1; s <= 4; ++s) {
    uint8_t data[62];
    for (int i = 0; i < 62; ++i) data[i] = static_cast<uint8_t>(s * 62 + i);
    const auto packet = emulator::MakePacket(s, data);
    uint32_t written = 0;
    const bool ok = ud::WriteDeviceFile(outPipe, packet.data(), 64, &written);
    note("write", ok, written);
  }
  vendor('R', 3);
  readBlock();
  vendor('E', 0);
  for (ud::DeviceHandle h : {outPipe, in, device}) ud::CloseDeviceFile(h);
  return out;
}

TEST_F(LibusbOnMockedBus, DeviceServicesAnswerAlikeCallByCall) {
  const struct {
    const char* name;
    std::vector<std::string> faults;
  } cases[] = {
      {"sound device", {}},
      {"unplugged in the middle of a page", {"unplug:block=10:packet=2"}},
      {"short read", {"short-read:block=10:packet=3:value=20"}},
      {"device silent", {"stop:block=10:packet=2"}},
      {"packet later than the timeout", {"slow:block=10:packet=1:ms=700"}},
      {"block request refused", {"refuse:request=R:times=1"}},
  };
  const devimage::Bytes image = Image({});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto session = [](const std::string&) {
      Outcome o;
      o.file = DeviceSession();
      return o;
    };
    const Outcome emulated = ThroughEmulator(image, c.faults, session);
    const Outcome real = ThroughLibusb(image, c.faults, session);
    EXPECT_NE(emulated.file.find("read ok 64"), std::string::npos) << emulated.file;
    EXPECT_EQ(real.file, emulated.file);
  }
}

TEST_F(LibusbOnMockedBus, UnpluggedDeviceLeavesTheBus) {
  UseLibusb();
  auto device = std::make_shared<emulator::DaxomerDevice>(Image({}), emulator::DeviceIdentity{kVendorId, kProductId});
  device->AddFault(*emulator::ParseFault("unplug:block=10:packet=2", nullptr));
  bus_.Plug(device);
  ASSERT_EQ(platform::usbdev::GetDeviceInterfacePath(platform::usbdev::kDaxomerInterfaceClass, 0),
            MockedUsbBus::kDevicePath);
  EXPECT_NE(Tavo_SaveCSV(folder_.File("days.csv").c_str(), 0), 0);
  EXPECT_FALSE(bus_.Plugged());
  EXPECT_EQ(Tavo_SaveCSV(folder_.File("days.csv").c_str(), 0), -200) << "no device any more";
}

TEST_F(LibusbOnMockedBus, DeviceFoundOnlyByItsIdentifiers) {
  namespace ud = platform::usbdev;
  bus_.Plug(std::make_shared<emulator::DaxomerDevice>(Image({}), emulator::DeviceIdentity{kVendorId, kProductId}));
  const struct {
    const char *vendor, *product;
    bool found;
  } cases[] = {
      {"0x1234", "0x5678", true},
      {"4660", "22136", true},  // the same, in decimal
      {"0x1235", "0x5678", false},
      {"0x1234", "0x5679", false},
      {"0x5678", "0x1234", false},
      {"0", "0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.vendor) + ":" + c.product);
    UseLibusb(c.vendor, c.product);
    const auto path = ud::GetDeviceInterfacePath(ud::kDaxomerInterfaceClass, 0);
    EXPECT_EQ(path.has_value(), c.found);
    if (c.found) {
      EXPECT_EQ(*path, MockedUsbBus::kDevicePath);
    } else {
      EXPECT_EQ(Tavo_SaveCSV(folder_.File("days.csv").c_str(), 0), -200);
    }
  }
  // Without the environment, the identifiers come from conf/usbdevice.ini.
  TempTree tree;
  unsetenv("VANTREL_USB_VENDOR_ID");
  unsetenv("VANTREL_USB_PRODUCT_ID");
  EXPECT_FALSE(ud::GetDeviceInterfacePath(ud::kDaxomerInterfaceClass, 0)) << "the shipped file names no device";
  tree.Write("conf/usbdevice.ini", "[DEVICE]\r\nVENDOR_ID=0x1234\r\nPRODUCT_ID=0x5678\r\n");
  EXPECT_EQ(ud::GetDeviceInterfacePath(ud::kDaxomerInterfaceClass, 0), MockedUsbBus::kDevicePath);
}

}  // namespace
