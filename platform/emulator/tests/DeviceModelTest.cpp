// The device model driven through the device services of the platform layer
// (in-process back end): enumeration, the driver's control codes, the
// packets of a block, the request log and the faults.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <thread>

#include "DaxomerDevice.h"
#include "usbdev/DeviceServices.h"
#include "usbdev/InProcessBackend.h"
#include "usbdev/RequestBlock.h"

namespace ud = platform::usbdev;
using emulator::DaxomerDevice;

namespace {

// Byte i is (13 * i + 1) modulo 256. As 13 is odd, values repeat only every 256 bytes, so swapped
// packets or blocks show up: block 0 starts with 1, block 1 with 153.
std::vector<uint8_t> Image(size_t bytes) {
  std::vector<uint8_t> m(bytes);
  for (size_t i = 0; i < bytes; ++i) m[i] = static_cast<uint8_t>(i * 13 + 1);
  return m;
}

// Plugs devices into the in-process back end under names the tests choose, and remembers the names
// for the clean-up. The short timeout keeps a read that the device meets with silence from slowing
// the tests.
struct InProcess : ::testing::Test {
  void SetUp() override {
    setenv("VANTREL_USB_BACKENDS", "inprocess", 1);
    setenv("VANTREL_USB_TIMEOUT_MS", "50", 1);
  }
  // The image has 844 bytes: blocks 0 to 2 are full and block 3 has 100 bytes of its own. Fault
  // texts must be valid, as the parse result is used without a check. The returned pointer lets a
  // test read the log even after the device is unplugged.
  std::shared_ptr<DaxomerDevice> Plug(const std::string& name, std::vector<std::string> faults = {}) {
    auto d = std::make_shared<DaxomerDevice>(Image(3 * 248 + 100), emulator::DeviceIdentity{0x1234, 0x5678, 0x0002});
    for (const auto& f : faults) d->AddFault(*emulator::ParseFault(f, nullptr));
    ud::PlugInProcessDevice(name, d);
    plugged_.push_back(name);
    return d;
  }
  void TearDown() override {
    // The names outlive a single test, so a device left plugged in would turn up in the next
    // test's enumeration. Some names were already unplugged by the test or by a fault.
    for (const auto& n : plugged_) ud::UnplugInProcessDevice(n);
  }
  // Sends a vendor request without data and tells whether the device accepted it. Fields of the
  // request block not named here keep their defaults.
  static bool Vendor(ud::DeviceHandle h, uint8_t request, uint16_t value) {
    const std::vector<uint8_t> block = ud::PackRequestBlock({.request = request, .value = value});
    return ud::DeviceIoControl(h, ud::kIoctlVendorOut, block.data(), static_cast<uint32_t>(block.size()), nullptr, 0,
                               nullptr);
  }
  std::vector<std::string> plugged_;
};

TEST_F(InProcess, PresentDevicesAreEnumeratedInOrderAndVanishWhenUnplugged) {
  // Plugged in as b, a but expected as a, b: the order follows the names, not the time of plugging
  // in.
  Plug("b");
  Plug("a");
  EXPECT_EQ(ud::GetDeviceInterfacePath(ud::kDaxomerInterfaceClass, 0), "mem:a");
  EXPECT_EQ(ud::GetDeviceInterfacePath("{69910468-8802-11d3-abc7-a756b2fdfb29}", 1), "mem:b");
  EXPECT_FALSE(ud::GetDeviceInterfacePath(ud::kDaxomerInterfaceClass, 2));
  EXPECT_FALSE(ud::GetDeviceInterfacePath("{00000000-0000-0000-0000-000000000000}", 0));
  const ud::DeviceHandle h = ud::OpenDeviceFile("mem:a");
  ASSERT_NE(h, ud::kInvalidDeviceHandle);
  // The handle opened before this outlives the device: requests through it fail as Gone, yet it
  // can still be closed, once.
  ud::UnplugInProcessDevice("a");
  EXPECT_EQ(ud::GetDeviceInterfacePath(ud::kDaxomerInterfaceClass, 0), "mem:b");
  uint32_t ready = 0;
  EXPECT_FALSE(ud::DeviceIoControl(h, ud::kIoctlIsReady, nullptr, 0, &ready, 4, nullptr));
  EXPECT_EQ(ud::LastDeviceError(), ud::DeviceError::Gone);
  EXPECT_TRUE(ud::CloseDeviceFile(h));
  EXPECT_FALSE(ud::CloseDeviceFile(h));
  EXPECT_EQ(ud::OpenDeviceFile("mem:a"), ud::kInvalidDeviceHandle);
}

TEST_F(InProcess, ReadRequestServesTheBlockAsFourCheckedPackets) {
  auto device = Plug("d");
  const ud::DeviceHandle h = ud::OpenDeviceFile("mem:d");
  uint32_t ready = 0, got = 0;
  ASSERT_TRUE(ud::DeviceIoControl(h, ud::kIoctlIsReady, nullptr, 0, &ready, 4, &got));
  EXPECT_EQ(ready, 1u);
  uint8_t descriptor[18] = {};
  // The first byte asks for descriptor type 1, the device descriptor. Its bytes 8 to 13 hold
  // vendor, product and release, low byte first.
  const uint8_t in[4] = {1, 0, 0, 0};
  ASSERT_TRUE(ud::DeviceIoControl(h, ud::kIoctlGetDescriptor, in, 4, descriptor, 18, &got));
  EXPECT_EQ(got, 18u);
  EXPECT_EQ(descriptor[8] | descriptor[9] << 8, 0x1234);
  EXPECT_EQ(descriptor[10] | descriptor[11] << 8, 0x5678);
  EXPECT_EQ(descriptor[12] | descriptor[13] << 8, 0x0002);

  // Pipe 1 carries data from the device; the requests themselves go through the device handle.
  const ud::DeviceHandle pipe = ud::OpenDeviceFile("mem:d\\if000pipe001");
  ASSERT_NE(pipe, ud::kInvalidDeviceHandle);
  for (uint16_t block : {1, 3}) {  // block 3 lies partly past the image: 0xFF there
    ASSERT_TRUE(Vendor(h, 'R', block));
    std::vector<uint8_t> assembled(248);
    for (int n = 1; n <= 4; ++n) {
      uint8_t packet[64];
      ASSERT_TRUE(ud::ReadDeviceFile(pipe, packet, 64, &got));
      ASSERT_EQ(got, 64u);
      EXPECT_EQ(packet[0], n);
      unsigned sum = packet[0];
      for (int i = 1; i <= 62; ++i) sum += packet[i];
      EXPECT_EQ(packet[63], sum % 256);
      // Packet n fills 62 bytes from (n - 1) * 62 on, so packet 4 covers 186 to 247 and completes
      // the 248 bytes.
      std::memcpy(assembled.data() + (n - 1) * 62, packet + 1, 62);
    }
    EXPECT_EQ(assembled, device->Block(block));
    uint8_t extra[64];
    EXPECT_FALSE(ud::ReadDeviceFile(pipe, extra, 64, &got));  // nothing asked for: silence
    EXPECT_EQ(ud::LastDeviceError(), ud::DeviceError::Timeout);
  }
  const auto block3 = device->Block(3);
  // Byte 99 of block 3 is image byte 843, the last one; the next byte is already filler.
  EXPECT_EQ(block3[99], static_cast<uint8_t>((3 * 248 + 99) * 13 + 1));
  EXPECT_EQ(block3[100], 0xFF);
  EXPECT_TRUE(Vendor(h, 'S', 0));
  EXPECT_FALSE(Vendor(h, 'Z', 0));
  // The refused 'Z' is logged too, while the ready query, the descriptor read and the packet reads
  // leave no line.
  EXPECT_EQ(device->Log(), (std::vector<std::string>{"R1", "R3", "S", "Z"}));
}

TEST_F(InProcess, PacketFaultsAndUnplug) {
  // Each fault is tied to one packet, so packet 1 of block 0 stays intact and serves as the
  // control.
  auto device = Plug("f", {"bad-checksum:block=0:packet=2", "wrong-sequence:block=0:packet=3:value=7",
                           "short-read:block=0:packet=4:value=10", "unplug:block=1:packet=2"});
  const ud::DeviceHandle h = ud::OpenDeviceFile("mem:f");
  const ud::DeviceHandle pipe = ud::OpenDeviceFile("mem:f\\if000pipe001");
  ASSERT_TRUE(Vendor(h, 'R', 0));
  uint8_t p[4][64];
  uint32_t got[4];
  for (int n = 0; n < 4; ++n) ASSERT_TRUE(ud::ReadDeviceFile(pipe, p[n], 64, &got[n]));
  EXPECT_EQ(p[0][0], 1);
  EXPECT_EQ(p[1][0], 2);
  // The checksum is worked out again from the data that arrived, so a mismatch shows that the
  // checksum byte itself is off.
  EXPECT_NE(p[1][63], emulator::MakePacket(2, p[1] + 1)[63]);
  EXPECT_EQ(p[2][0], 7);
  EXPECT_EQ(p[2][63], emulator::MakePacket(7, p[2] + 1)[63]);  // only the sequence is wrong
  EXPECT_EQ(got[3], 10u);

  ASSERT_TRUE(Vendor(h, 'R', 1));
  ASSERT_TRUE(ud::ReadDeviceFile(pipe, p[0], 64, &got[0]));
  // The first packet of block 1 still arrives; the device goes away on the second read, not on the
  // request that asked for the block.
  EXPECT_FALSE(ud::ReadDeviceFile(pipe, p[1], 64, &got[1]));
  EXPECT_EQ(ud::LastDeviceError(), ud::DeviceError::Gone);
  EXPECT_FALSE(ud::GetDeviceInterfacePath(ud::kDaxomerInterfaceClass, 0));
  const auto log = device->Log();
  EXPECT_EQ(log.back(), "! unplug block=1 packet=2");
}

TEST_F(InProcess, AHeldOpenIsAnsweredOnlyOnceTheDeviceIsReleased) {
  // The first open passes, the second is held, the third passes again.
  auto device = Plug("h", {"hold-open:after=1:times=1"});
  const ud::DeviceHandle h = ud::OpenDeviceFile("mem:h");
  // Reads the descriptor as an open would, and is true only for a full 18-byte answer.
  auto readDescriptor = [h] {
    uint8_t descriptor[18] = {};
    const uint8_t in[4] = {1, 0, 0, 0};
    uint32_t got = 0;
    return ud::DeviceIoControl(h, ud::kIoctlGetDescriptor, in, 4, descriptor, 18, &got) && got == 18;
  };
  device->Release();  // a release before the hold does not let it pass
  EXPECT_TRUE(readDescriptor());
  // The held call blocks, so it needs a thread of its own while the test goes on to release the
  // device.
  auto held = std::async(std::launch::async, readDescriptor);
  while (device->Log().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The log line shows that the second open has reached the fault. Releasing before that could
  // come too early to count, and the open would stay held.
  EXPECT_EQ(device->Log(), (std::vector<std::string>{"! hold-open"}));
  EXPECT_EQ(held.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  device->Release();
  EXPECT_TRUE(held.get());
  EXPECT_TRUE(readDescriptor());
  // Still one line: with times=1 the fault is used up, so the last open neither waits nor logs.
  EXPECT_EQ(device->Log().size(), 1u);
}

TEST_F(InProcess, AHeldReadIsAnsweredOnlyOnceTheDeviceIsReleased) {
  // The second packet of block 1 is held; the block's other packets pass.
  auto device = Plug("r", {"hold-read:block=1:packet=2:times=1"});
  const ud::DeviceHandle h = ud::OpenDeviceFile("mem:r");
  const ud::DeviceHandle pipe = ud::OpenDeviceFile("mem:r\\if000pipe001");
  // Gives the sequence number of a full packet, or -1 when the read fails or comes up short.
  auto readPacket = [pipe] {
    uint8_t packet[64];
    uint32_t got = 0;
    return ud::ReadDeviceFile(pipe, packet, 64, &got) && got == 64 ? int(packet[0]) : -1;
  };
  ASSERT_TRUE(Vendor(h, 'R', 1));
  EXPECT_EQ(readPacket(), 1);
  auto held = std::async(std::launch::async, readPacket);
  while (device->Log().size() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Two lines are awaited because the block request logs "R1" before the fault adds its own.
  EXPECT_EQ(device->Log(), (std::vector<std::string>{"R1", "! hold-read block=1 packet=2"}));
  EXPECT_EQ(held.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  device->Release();
  // Holding delays the packet but does not drop it: number 2 arrives after the release, and 3
  // follows in order.
  EXPECT_EQ(held.get(), 2);
  EXPECT_EQ(readPacket(), 3);
}

// The refused texts cover an unknown kind, a value that is no number, a packet outside 1..4 and an
// unknown key.
TEST(FaultPlan, Parsing) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"bad-checksum", true},  {"refuse:request=S:times=2", true}, {"slow:ms=200:block=3", true},
      {"stop:block=2:packet=4", true}, {"unplug", true},         {"nonsense", false},
      {"hold-open:after=1", true}, {"hold-read:block=4:packet=1", true}, {"slow:ms=abc", false},  {"bad-checksum:packet=5", false},   {"refuse:colour=red", false},
  };
  for (const auto& c : cases) {
    // Fresh for each case, since a successful parse leaves the message untouched and an old one
    // would spoil the check for emptiness.
    std::string error;
    EXPECT_EQ(emulator::ParseFault(c.text, &error).has_value(), c.ok) << c.text;
    EXPECT_EQ(error.empty(), c.ok) << c.text;
  }
  // The message pointer may be null. With no options given, refuse falls back to read requests and
  // fires without limit.
  const auto refuse = emulator::ParseFault("refuse", nullptr);
  EXPECT_EQ(refuse->request, 'R');
  EXPECT_EQ(refuse->times, -1);
}

}  // namespace
