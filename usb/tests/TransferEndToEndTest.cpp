// Reads through the real library from the real emulator program, as the
// program makes them, with and without the faults a device can make.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "EmulatorProcess.h"
#include "Tavo_usb.h"
#include "TransferTestSupport.h"

using namespace vt::test;

namespace {

// Each piece passed in begins with a space, so the result can follow "S" directly: Repeat(" R0",
// 2) gives " R0 R0". A count of zero or less gives an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The folder is declared first and so destroyed last, after the emulator that was given it. The
// image is filled before the constructor body writes it out, and the same bytes later serve as the
// expected data.
struct Plugged {
  DeviceFolder folder;
  std::vector<uint8_t> image = TestImage(20);
  std::unique_ptr<EmulatorProcess> emulator;

  explicit Plugged(std::vector<std::string> faults = {}) {
    WriteImage(folder.File("image.bin"), image);
    emulator = std::make_unique<EmulatorProcess>(folder, folder.File("image.bin"), std::move(faults));
    if (!emulator->Start()) ADD_FAILURE() << "emulator did not start";
  }
  // There is no range check: from + count must stay within the image.
  std::vector<uint8_t> Bytes(size_t from, size_t count) const {
    return {image.begin() + long(from), image.begin() + long(from + count)};
  }
};

TEST(TransferEndToEnd, ManagementAreaReadAsTheProgramDoes) {
  Plugged device;
  const int32_t h = Tavo_Open();
  ASSERT_GT(h, 0);
  const auto r = ProgramRead(h, 0, 992);
  EXPECT_EQ(r.started, 1);
  EXPECT_EQ(r.accepted, 1);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.closed, 1);
  EXPECT_EQ(r.data, device.Bytes(0, 992));
  // 992 bytes are four blocks of 248, hence R0 to R3 between the start's S and the finish's E.
  EXPECT_EQ(Joined(device.emulator->Requests()), "S R0 R1 R2 R3 E");
  EXPECT_EQ(Tavo_Close(h), 1);
}

struct FaultCase {
  const char* name;
  std::vector<std::string> faults;
  int32_t started;   // Tavo_Start
  // Stays 99 when the start is refused, as ProgramRead then never polls.
  int32_t status;    // after the retries
  int32_t closed;    // Tavo_Finish / Tavo_Stop
  std::string requests;
  bool dataIsImage;
};

// Each fault the emulator can make, read as the program reads the
// management area (blocks 0-3) with the default retry limit of 5.
TEST(TransferEndToEnd, InjectedFaults) {
  // A retry goes back to the first block of the read, not to the one that failed: a fault in block
  // 2 costs R0 R1 R2 on every attempt.
  const std::string five01 = Repeat(" R0 R1", 5), five012 = Repeat(" R0 R1 R2", 5);
  // With times=2, two attempts fail at block 2 and the third passes: R0 R1 R2 three times, then R3
  // E. A read that runs out of attempts ends in C, from Tavo_Stop. When the device stops answering
  // or is unplugged, there is neither a second attempt nor a C, and the close result is 0.
  const FaultCase cases[] = {
      {"checksum once", {"bad-checksum:block=1:packet=2:times=1"}, 1, 0, 1, "S R0 R1 R0 R1 R2 R3 E", true},
      {"checksum always", {"bad-checksum:block=1:packet=2"}, 1, -2, 1, "S" + five01 + " C", false},
      {"sequence 5", {"wrong-sequence:block=2:packet=3"}, 1, -2, 1, "S" + five012 + " C", false},
      {"sequence 0", {"wrong-sequence:block=2:packet=3:value=0"}, 1, -2, 1, "S" + five012 + " C", false},
      {"sequence repeated", {"repeat-sequence:block=0:packet=2"}, 1, -2, 1, "S" + Repeat(" R0", 5) + " C", false},
      {"short packet", {"short-read:block=3:packet=4"}, 1, -2, 1, "S" + Repeat(" R0 R1 R2 R3", 5) + " C", false},
      {"empty packet", {"empty-read:block=0:packet=1"}, 1, -2, 1, "S" + Repeat(" R0", 5) + " C", false},
      {"read refused", {"refuse:block=2"}, 1, -2, 1, "S" + five012 + " C", false},
      {"read refused twice", {"refuse:block=2:times=2"}, 1, 0, 1, "S" + Repeat(" R0 R1 R2", 3) + " R3 E", true},
      {"packets out of order", {"reorder:block=1"}, 1, 0, 1, "S R0 R1 R2 R3 E", true},
      {"slow packets", {"slow:ms=20"}, 1, 0, 1, "S R0 R1 R2 R3 E", true},
      {"packet too late once", {"slow:block=1:packet=1:ms=1000:times=1"}, 1, 0, 1, "S R0 R1 R0 R1 R2 R3 E", true},
      {"stops answering", {"stop:block=2:packet=1"}, 1, -2, 0, "S R0 R1 R2", false},
      {"unplugged inside a block", {"unplug:block=1:packet=3"}, 1, -2, 0, "S R0 R1", false},
      {"not ready", {"not-ready"}, 0, 99, 0, "", false},
      {"start refused", {"refuse:request=S"}, 0, 99, 0, "S", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plugged device(c.faults);
    const int32_t h = Tavo_Open();
    ASSERT_GT(h, 0);
    const auto r = ProgramRead(h, 0, 992);
    EXPECT_EQ(r.started, c.started);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.closed, c.closed);
    EXPECT_TRUE(r.guardIntact);
    // Compared as a bool so that failing rows also check that the buffer does not hold the
    // complete image.
    EXPECT_EQ(r.data == device.Bytes(0, 992), c.dataIsImage);
    EXPECT_EQ(Joined(device.emulator->Requests()), c.requests);
    // The handles belong to the library, not to device, so they are closed before this row's
    // emulator is destroyed and the next row opens its own.
    Tavo_CloseAll();
  }
}

TEST(TransferEndToEnd, UnplugDuringATransferFailsItAndThePlugIsSeenAgain) {
  Plugged device({"slow:ms=100"});  // 16 packets: about 1.6 s for 992 bytes
  const int32_t h = Tavo_Open();
  ASSERT_GT(h, 0);
  std::vector<uint8_t> buffer(992);
  ASSERT_EQ(Tavo_Start(h), 1);
  ASSERT_EQ(Tavo_BRead(h, nullptr, -1, 0, buffer.data(), 992), 1);
  EXPECT_EQ(Tavo_GetStatus(h, nullptr, nullptr), TAVO_STATUS_RUNNING);
  device.emulator->Stop();
  EXPECT_EQ(WaitForStatus(h), TAVO_STATUS_FAILED);
  EXPECT_EQ(Tavo_Stop(h), 0);
  Tavo_CloseAll();

  // Without a device Tavo_Open gives 0. The complete read further down shows that the new handle
  // works after the earlier failure, not just that it opens.
  EXPECT_EQ(Tavo_Open(), 0);
  ASSERT_TRUE(device.emulator->Start());
  const int32_t again = Tavo_Open();
  EXPECT_GT(again, 0);
  EXPECT_EQ(ProgramRead(again, 0, 992).status, 0);
}

TEST(TransferEndToEnd, LengthInsideABlockWritesOnlyThatLength) {
  Plugged device;
  const int32_t h = Tavo_Open();
  ASSERT_GT(h, 0);
  for (uint16_t length : {1, 300, 496}) {
    const auto r = ProgramRead(h, 5, length);
    EXPECT_EQ(r.status, 0) << length;
    // For 300 bytes, block 6 supplies only 52 of its 248; the remaining 196 must not spill past
    // the requested length.
    EXPECT_TRUE(r.guardIntact) << length;
    EXPECT_EQ(r.data, device.Bytes(5 * 248, length)) << length;
  }
  // 1 byte still moves block 5; 300 bytes blocks 5 and 6; 496 bytes two blocks.
  EXPECT_EQ(Joined(device.emulator->Requests()), "S R5 E S R5 R6 E S R5 R6 E");
}

TEST(TransferEndToEnd, AFailingFirstAttemptStillReportsTheStart) {
  Plugged device({"refuse:block=0:times=1"});
  const int32_t h = Tavo_Open();
  std::vector<uint8_t> buffer(496);
  ASSERT_EQ(Tavo_Start(h), 1);
  // Acceptance says only that the read has begun: the refused first attempt is retried in the
  // background and shows in neither result.
  EXPECT_EQ(Tavo_BRead(h, nullptr, -1, 0, buffer.data(), 496), 1);
  EXPECT_EQ(WaitForStatus(h), 0);
  EXPECT_EQ(buffer, device.Bytes(0, 496));
}

TEST(TransferEndToEnd, ClosingARunningTransferEndsItBeforeTheBufferIsHandedBack) {
  Plugged device({"slow:ms=100"});
  const int32_t h = Tavo_Open();
  std::vector<uint8_t> buffer(992, 0x55);
  ASSERT_EQ(Tavo_BRead(h, nullptr, -1, 0, buffer.data(), 992), 1);
  EXPECT_EQ(Tavo_Close(h), 1);
  const auto atClose = buffer;
  // At 100 ms a packet and four packets a block, 800 ms is time for two more blocks, so a transfer
  // still running would change the buffer after the copy.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  EXPECT_EQ(buffer, atClose);
  // The slot's next handle sees the closed transfer as failed.
  const int32_t again = Tavo_Open();
  EXPECT_EQ(again, h);
  EXPECT_EQ(Tavo_GetStatus(again, nullptr, nullptr), TAVO_STATUS_FAILED);
}

TEST(TransferEndToEnd, RetryLimits) {
  {
    SCOPED_TRACE("limit 1: one attempt");
    Plugged device({"bad-checksum:block=1"});
    const int32_t h = Tavo_Open();
    // Selector 7 sets the retry limit, which counts attempts including the first, so 1 allows no
    // repeat.
    ASSERT_EQ(Tavo_SetStatus(h, 7, 1), 1);
    EXPECT_EQ(ProgramRead(h, 0, 992).status, -2);
    EXPECT_EQ(Joined(device.emulator->Requests()), "S R0 R1 C");
    Tavo_CloseAll();
  }
  {
    SCOPED_TRACE("limit 0: retries until the handle is closed");
    Plugged device({"bad-checksum:block=0:packet=4"});  // later attempts pause after each good packet
    const int32_t h = Tavo_Open();
    ASSERT_EQ(Tavo_SetStatus(h, 7, 0), 1);
    std::vector<uint8_t> buffer(992);
    ASSERT_EQ(Tavo_BRead(h, nullptr, -1, 0, buffer.data(), 992), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_EQ(Tavo_GetStatus(h, nullptr, nullptr), TAVO_STATUS_RUNNING);
    // Each attempt fails in block 0 and logs one R0, with no S because Tavo_Start is not called.
    // More than five entries therefore means more attempts than the default limit of 5.
    EXPECT_GT(device.emulator->Requests().size(), 5u);
    EXPECT_EQ(Tavo_Close(h), 1);
    // A request sent just before may still reach the log within the device
    // timeout; after that nothing more comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const size_t afterClose = device.emulator->Requests().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(device.emulator->Requests().size(), afterClose);
    Tavo_CloseAll();
  }
  {
    SCOPED_TRACE("limit 0: a thousand failed attempts do not end it");
    Plugged device({"bad-checksum:block=0:packet=1"});  // every attempt fails at once, without pauses
    const int32_t h = Tavo_Open();
    ASSERT_EQ(Tavo_SetStatus(h, 7, 0), 1);
    std::vector<uint8_t> buffer(992);
    ASSERT_EQ(Tavo_BRead(h, nullptr, -1, 0, buffer.data(), 992), 1);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(50);  // inside the retry window
    // Leaves on whichever comes first: an ended transfer, more than 1000 logged requests or the
    // deadline. The two checks below tell which it was.
    while (Tavo_GetStatus(h, nullptr, nullptr) == TAVO_STATUS_RUNNING &&
           device.emulator->Requests().size() <= 1000 && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Tavo_GetStatus(h, nullptr, nullptr), TAVO_STATUS_RUNNING);
    EXPECT_GT(device.emulator->Requests().size(), 1000u);
    // The transfer is still running and buffer goes out of scope at the end of this block, so it
    // must be closed first.
    Tavo_CloseAll();
  }
  {
    SCOPED_TRACE("limit 0: ends when the device goes away");
    Plugged device({"bad-checksum:block=0:packet=4"});
    const int32_t h = Tavo_Open();
    ASSERT_EQ(Tavo_SetStatus(h, 7, 0), 1);
    std::vector<uint8_t> buffer(992);
    ASSERT_EQ(Tavo_BRead(h, nullptr, -1, 0, buffer.data(), 992), 1);
    device.emulator->Stop();
    // With no limit on attempts, losing the device has to end the retries; otherwise WaitForStatus
    // would poll for its full minute and fail the test.
    EXPECT_EQ(WaitForStatus(h), TAVO_STATUS_FAILED);
  }
}

}  // namespace
