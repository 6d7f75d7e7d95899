// Handles, status values, synchronous and callback transfers, area reads
// and writes of the exported interface, when a read's bytes reach the
// caller's buffer, and transfers of length 0, against the emulator program.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

#include "EmulatorProcess.h"
#include "Tavo_usb.h"
#include "TransferTestSupport.h"

using namespace vt::test;

namespace {

struct Device {
  DeviceFolder folder;
  std::vector<uint8_t> image = TestImage(40);
  EmulatorProcess emulator;
  explicit Device(std::vector<std::string> faults = {}) : emulator(folder, folder.File("image.bin"), faults) {
    WriteImage(folder.File("image.bin"), image);
    if (!emulator.Start()) ADD_FAILURE() << "emulator did not start";
  }
  std::vector<uint8_t> Blocks(size_t first, size_t count) const {
    return {image.begin() + long(first * 248), image.begin() + long((first + count) * 248)};
  }
};

std::atomic<int> g_calls{0};
std::atomic<int> g_lastResult{-1};
int32_t CountingCallback(int32_t result) {
  ++g_calls;
  g_lastResult = result;
  return 0;
}

TEST(ExportedInterface, NoDeviceAndBadHandles) {
  DeviceFolder empty;
  EXPECT_EQ(Tavo_Open(), 0);
  uint8_t buffer[248];
  int32_t stored = 5, limit = 5;
  EXPECT_EQ(Tavo_GetStatus(0, &stored, &limit), -1);
  EXPECT_EQ(stored, 5);  // outputs untouched for a bad handle
  for (int32_t h : {0, 1, 256, 257, -3}) {
    EXPECT_EQ(Tavo_GetStatus(h, nullptr, nullptr), -1) << h;
    EXPECT_EQ(Tavo_Close(h), 0) << h;
    EXPECT_EQ(Tavo_Start(h), 0) << h;
    EXPECT_EQ(Tavo_SetStatus(h, 1, 1), 0) << h;
    EXPECT_EQ(Tavo_BRead(h, nullptr, 0, 0, buffer, 248), 0) << h;
  }
  EXPECT_EQ(Tavo_CloseAll(), 1);
  char version[5];
  EXPECT_EQ(Tavo_DLLVersion(version), 420);
  EXPECT_EQ(std::memcmp(version, "4.20", 5), 0);
}

TEST(ExportedInterface, FreshHandleDefaultsAndSlotReuse) {
  Device device;
  const int32_t a = Tavo_Open(), b = Tavo_Open(), c = Tavo_Open();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);  // every open takes a new entry, also for the same device
  EXPECT_EQ(c, 3);
  int32_t stored = 0, limit = 0;
  EXPECT_EQ(Tavo_GetStatus(c, &stored, &limit), -2);  // no transfer has run yet
  EXPECT_EQ(stored, 1000);
  EXPECT_EQ(limit, 5);
  EXPECT_EQ(Tavo_SetStatus(c, 42, 3), 1);
  EXPECT_EQ(Tavo_Close(c), 1);
  EXPECT_EQ(Tavo_Close(c), 0);
  EXPECT_EQ(Tavo_Open(), c);  // lowest free entry, with what was set on it
  EXPECT_EQ(Tavo_GetStatus(c, &stored, &limit), -2);
  EXPECT_EQ(stored, 42);
  EXPECT_EQ(limit, 3);
}

TEST(ExportedInterface, TableHoldsTwoHundredFiftySixDevices) {
  Device device;
  ASSERT_EQ(Tavo_CloseAll(), 1);  // an empty table, whatever earlier tests of this process left open
  for (int i = 1; i <= 256; ++i) ASSERT_EQ(Tavo_Open(), i);
  EXPECT_EQ(Tavo_Open(), 0);
  EXPECT_EQ(Tavo_Close(100), 1);
  EXPECT_EQ(Tavo_Open(), 100);
  EXPECT_EQ(Tavo_CloseAll(), 1);
  EXPECT_EQ(Tavo_GetStatus(1, nullptr, nullptr), -1);
}

TEST(ExportedInterface, SynchronousReadAndBusyRefusal) {
  Device device({"slow:ms=5"});  // 40 blocks then take about a second
  const int32_t h = Tavo_Open();
  std::vector<uint8_t> buffer(496);
  EXPECT_EQ(Tavo_BRead(h, nullptr, 0, 9, buffer.data(), 496), 1);
  EXPECT_EQ(buffer, device.Blocks(9, 2));
  EXPECT_EQ(Tavo_GetStatus(h, nullptr, nullptr), 0);
  EXPECT_EQ(Joined(device.emulator.Requests()), "R9 R10");

  std::vector<uint8_t> big(40 * 248), other(248);
  ASSERT_EQ(Tavo_BRead(h, nullptr, -1, 0, big.data(), static_cast<uint16_t>(big.size())), 1);
  EXPECT_EQ(Tavo_BRead(h, nullptr, -1, 0, other.data(), 248), 0);  // refused, not queued
  EXPECT_EQ(WaitForStatus(h), 0);
  EXPECT_EQ(big, device.Blocks(0, 40));
}

TEST(ExportedInterface, CallbackRunsOnceOnTheQueryingThread) {
  Device device;
  const int32_t h = Tavo_Open();
  std::vector<uint8_t> buffer(992);
  g_calls = 0;
  ASSERT_EQ(Tavo_BRead(h, CountingCallback, 0, 0, buffer.data(), 992), 1);  // a callback makes it asynchronous
  EXPECT_EQ(WaitForStatus(h), 0);
  EXPECT_EQ(Tavo_GetStatus(h, nullptr, nullptr), 0);
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(g_lastResult, 1);
}

TEST(ExportedInterface, AreaReadCountsBlocksAndCanBeCancelled) {
  Device device;
  const int32_t h = Tavo_Open();
  std::vector<uint8_t> buffer(2 * 248);
  uint16_t count = 0, done = 0;
  ASSERT_EQ(Tavo_AreaRead(h, nullptr, 0, 7, buffer.data(), 2, 0, 0, 0), 1);
  EXPECT_EQ(Tavo_AreaStatus(h, nullptr, nullptr, &count, &done), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(buffer, device.Blocks(7, 2));

  // Ring mode: from block 37 to the wrap point 39, then on from block 3.
  std::vector<uint8_t> ring(4 * 248);
  ASSERT_EQ(Tavo_AreaRead(h, nullptr, 0, 37, ring.data(), 4, 1, 3, 39), 1);
  std::vector<uint8_t> expected = device.Blocks(37, 2);
  const auto tail = device.Blocks(3, 2);
  expected.insert(expected.end(), tail.begin(), tail.end());
  EXPECT_EQ(ring, expected);

  std::vector<uint8_t> all(40 * 248);
  ASSERT_EQ(Tavo_AreaRead(h, nullptr, -1, 0, all.data(), 40, 0, 0, 0), 1);
  Tavo_AreaCancel(h);
  int32_t status;
  while ((status = Tavo_AreaStatus(h, nullptr, nullptr, &count, &done)) == TAVO_STATUS_RUNNING) {
  }
  EXPECT_EQ(status, TAVO_STATUS_CANCELLED);
  EXPECT_EQ(Tavo_AreaStatus(h, nullptr, nullptr, &count, &done), TAVO_STATUS_CANCELLED);
  EXPECT_LT(done, 40 + 2 + 4);
}

TEST(ExportedInterface, WrittenBlocksReadBack) {
  Device device;
  const int32_t h = Tavo_Open();
  std::vector<uint8_t> data(300);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(255 - i);
  ASSERT_EQ(Tavo_BWrite(h, nullptr, 0, 12, data.data(), 300), 1);
  std::vector<uint8_t> back(496);
  ASSERT_EQ(Tavo_BRead(h, nullptr, 0, 12, back.data(), 496), 1);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), back.begin()));
  // Past the caller's 300 bytes the second block was filled with zeros.
  EXPECT_TRUE(std::all_of(back.begin() + 300, back.end(), [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(Joined(device.emulator.Requests()), "W12 W13 R12 R13");
}

// What a read stopped part-way hands over: the whole blocks it read (as
// many as `got` starts with), then the zeros its copy started from.
std::vector<uint8_t> BlocksThenZeros(const std::vector<uint8_t>& blocks, const std::vector<uint8_t>& got) {
  size_t whole = 0;
  while ((whole + 1) * 248 <= got.size() &&
         std::equal(blocks.begin() + long(whole * 248), blocks.begin() + long((whole + 1) * 248),
                    got.begin() + long(whole * 248)))
    ++whole;
  std::vector<uint8_t> expected(got.size(), 0);
  std::copy_n(blocks.begin(), whole * 248, expected.begin());
  return expected;
}

// How a read's end is met by the caller's calls.
enum class Seen { BySynchronousRead, ByStatusQuery, ByNextStart, ByClose, Never };

struct HandOverCase {
  const char* name;
  Seen seen;
};

// The read's bytes reach the caller's buffer only from the caller's own call
// that finds the read ended; before that call, even long after the end, the
// buffer holds what the caller left in it.
TEST(ExportedInterface, ReadBytesReachTheBufferWhenACallSeesTheEnd) {
  const HandOverCase cases[] = {
      {"synchronous read", Seen::BySynchronousRead},
      {"status query", Seen::ByStatusQuery},
      {"next start on the handle: the unseen read is dropped", Seen::ByNextStart},
      {"close while it runs", Seen::ByClose},
      {"no call after the start", Seen::Never},
  };
  constexpr uint8_t kLeftByCaller = 0x55;
  const auto pastTheEnd = std::chrono::milliseconds(600);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Device device({"slow:ms=40"});  // 8 packets: the read outlasts an asynchronous start's wait
    const int32_t h = Tavo_Open();
    ASSERT_GT(h, 0);
    std::vector<uint8_t> buffer(496, kLeftByCaller);
    const std::vector<uint8_t> untouched = buffer;
    const int8_t async = c.seen == Seen::BySynchronousRead ? 0 : -1;
    ASSERT_EQ(Tavo_BRead(h, nullptr, async, 9, buffer.data(), 496), 1);
    if (c.seen == Seen::BySynchronousRead) {
      EXPECT_EQ(buffer, device.Blocks(9, 2));
    } else if (c.seen == Seen::ByClose) {
      EXPECT_EQ(buffer, untouched);
      ASSERT_EQ(Tavo_Close(h), 1);
      EXPECT_EQ(buffer, BlocksThenZeros(device.Blocks(9, 2), buffer));
    } else {
      std::this_thread::sleep_for(pastTheEnd);
      EXPECT_EQ(buffer, untouched);
      if (c.seen == Seen::ByStatusQuery) {
        EXPECT_EQ(WaitForStatus(h), TAVO_STATUS_SUCCEEDED);
        EXPECT_EQ(buffer, device.Blocks(9, 2));
      } else if (c.seen == Seen::ByNextStart) {
        std::vector<uint8_t> next(496);
        EXPECT_EQ(Tavo_BRead(h, nullptr, 0, 11, next.data(), 496), 1);
        EXPECT_EQ(next, device.Blocks(11, 2));
        EXPECT_EQ(WaitForStatus(h), TAVO_STATUS_SUCCEEDED);
        EXPECT_EQ(buffer, untouched);
      }
    }
    Tavo_CloseAll();
  }
}

// A page the process may neither read nor write: any touch of it stops the
// test with a fault, in every build.
struct NoAccessPage {
  static constexpr size_t kBytes = 4096;
  void* page = mmap(nullptr, kBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ~NoAccessPage() { munmap(page, kBytes); }
  uint8_t* Bytes() const { return static_cast<uint8_t*>(page); }
};

struct ZeroLengthCase {
  const char* name;
  std::function<int32_t(int32_t handle, uint8_t* buffer)> start;
  std::string requests;
  std::optional<uint16_t> blocksDone;  // area reads only
};

// A transfer of length 0 still moves one block and ends as a success, but
// touches neither the caller's buffer nor the library's copy of it.
TEST(ExportedInterface, TransfersOfLengthZeroTouchNoBuffer) {
  const ZeroLengthCase cases[] = {
      {"synchronous read", [](int32_t h, uint8_t* b) { return Tavo_BRead(h, nullptr, 0, 5, b, 0); }, "R5", {}},
      {"asynchronous read", [](int32_t h, uint8_t* b) { return Tavo_BRead(h, nullptr, -1, 5, b, 0); }, "R5", {}},
      {"area read of no blocks", [](int32_t h, uint8_t* b) { return Tavo_AreaRead(h, nullptr, 0, 5, b, 0, 0, 0, 0); },
       "R5", 1},
      {"synchronous write", [](int32_t h, uint8_t* b) { return Tavo_BWrite(h, nullptr, 0, 5, b, 0); }, "W5", {}},
      {"asynchronous write", [](int32_t h, uint8_t* b) { return Tavo_BWrite(h, nullptr, -1, 5, b, 0); }, "W5", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Device device;
    const int32_t h = Tavo_Open();
    ASSERT_GT(h, 0);
    NoAccessPage buffer;
    ASSERT_NE(buffer.page, MAP_FAILED);
    EXPECT_EQ(c.start(h, buffer.Bytes()), 1);
    EXPECT_EQ(WaitForStatus(h), TAVO_STATUS_SUCCEEDED);
    if (c.blocksDone) {
      uint16_t count = 1, done = 0;
      EXPECT_EQ(Tavo_AreaStatus(h, nullptr, nullptr, &count, &done), TAVO_STATUS_SUCCEEDED);
      EXPECT_EQ(count, 0);
      EXPECT_EQ(done, *c.blocksDone);
    }
    EXPECT_EQ(Joined(device.emulator.Requests()), c.requests);
    Tavo_CloseAll();
  }
}

}  // namespace
