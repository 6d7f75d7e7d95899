#include "PageTransfer.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "DeviceAccess.h"
#include "DeviceTables.h"
#include "TransferWorkers.h"

namespace tavo {
namespace {

using Clock = std::chrono::steady_clock;

void Pause(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint8_t Checksum(const uint8_t* packet) {
  unsigned sum = packet[0];
  for (uint32_t i = 1; i <= kPacketData; ++i) sum += packet[i];
  return static_cast<uint8_t>(sum);
}

// Sends "R"/"W" for a block; a result other than exactly 1 counts as refused.
bool SendBlockRequest(int slot, uint8_t request, uint16_t block) {
  return DeviceVendorRequest(slot, false, 0, request, block, 0, 0, nullptr) == 1;
}

// Reads the four packets of one block into `block`. The block counts only
// when every packet is whole (64 bytes), the sequence numbers 1 to 4 each
// come exactly once, and every checksum holds.
bool ReadOneBlock(int64_t pipe, uint8_t* block, int attemptNumber) {
  bool seen[4] = {};
  for (int n = 0; n < 4; ++n) {
    uint8_t packet[kPacketBytes];
    uint32_t got = 0;
    if (!ReadPipe(pipe, packet, kPacketBytes, &got) || got != kPacketBytes) return false;
    const int sequence = packet[0];
    if (sequence < 1 || sequence > 4 || seen[sequence - 1]) return false;
    if (Checksum(packet) != packet[kPacketBytes - 1]) return false;
    seen[sequence - 1] = true;
    std::memcpy(block + (sequence - 1) * kPacketData, packet + 1, kPacketData);
    Pause(attemptNumber * 20);
  }
  return true;
}

// Block number after `block`, following the ring of an area read in ring
// mode: the block before the wrap point is followed by the restart block.
uint16_t NextBlock(const TransferEntry& t, uint16_t block) {
  const uint16_t next = static_cast<uint16_t>(block + 1);
  if (t.ringMode == 1 && next == t.wrapPoint) return t.ringRestartBlock;
  return next;
}

// Ends a failed attempt: closes its pipe (if it was opened) and tells a
// vanished device from any other failure.
Attempt FailedAttempt(int64_t pipe) {
  const bool gone = DeviceWentAway();
  ClosePipe(pipe);
  return gone ? Attempt::DeviceGone : Attempt::Failed;
}

template <Attempt (*Run)(int, int)>
void Worker(int slot) {
  TransferEntry& t = Transfer(slot);
  const auto started = Clock::now();
  int attemptNumber = 0;
  ResetRetry(slot);
  for (;;) {
    const Attempt outcome = Run(slot, attemptNumber);
    t.result = outcome == Attempt::Succeeded ? 1 : 0;
    if (outcome == Attempt::Succeeded) break;
    // A cancelled transfer, a closed handle or (without a retry limit) a
    // vanished device or an exhausted window end the retries.
    if (t.cancel || !IsValidSlot(slot)) break;
    if (Device(slot).retryLimit == 0 &&
        (outcome == Attempt::DeviceGone || Clock::now() - started > kUnlimitedRetryWindow))
      break;
    if (!CanRetry(slot)) break;
    if (attemptNumber < kLastAttemptNumber) ++attemptNumber;
  }
  EndTransfer(slot);  // last: from here on the bytes are the caller's calls' to hand over
}

}  // namespace

bool StartReadWorker(int slot) { return LaunchWorker(slot, Worker<ReadBlocks>); }
bool StartWriteWorker(int slot) { return LaunchWorker(slot, Worker<WriteBlocks>); }

Attempt ReadBlocks(int slot, int attemptNumber) {
  TransferEntry& t = Transfer(slot);
  ForgetDeviceFailure();
  uint16_t block = t.startBlock;
  uint32_t remaining = t.length;
  uint32_t offset = 0;
  const int64_t pipe = OpenPipe(slot, 0, 1);
  auto fail = [pipe] { return FailedAttempt(pipe); };
  if (pipe == kNoDevice) return fail();
  if (t.cancel) return fail();
  if (!SendBlockRequest(slot, kRequestRead, block)) return fail();
  for (;;) {
    if (t.cancel) return fail();
    uint8_t data[kBlockBytes];
    if (!ReadOneBlock(pipe, data, attemptNumber)) return fail();
    // Only the caller's length is written, also when it ends inside a block.
    if (offset < t.length) std::memcpy(t.bytes.data() + offset, data, std::min(kBlockBytes, t.length - offset));
    ++t.blocksDone;
    if (remaining <= kBlockBytes) break;
    remaining -= kBlockBytes;
    offset += kBlockBytes;
    block = NextBlock(t, block);
    if (!SendBlockRequest(slot, kRequestRead, block)) return fail();
  }
  ClosePipe(pipe);
  return Attempt::Succeeded;
}

Attempt WriteBlocks(int slot, int attemptNumber) {
  TransferEntry& t = Transfer(slot);
  ForgetDeviceFailure();
  uint16_t block = t.startBlock;
  uint32_t remaining = t.length;
  uint32_t offset = 0;
  bool sound = true;
  const int64_t pipe = OpenPipe(slot, 0, 0);
  auto fail = [pipe] { return FailedAttempt(pipe); };
  if (pipe == kNoDevice) return fail();
  if (!SendBlockRequest(slot, kRequestWrite, block)) return fail();
  for (;;) {
    // The block is taken from the caller's bytes only; past its length the
    // block is filled with zeros instead of reading beyond the buffer.
    uint8_t data[kBlockBytes] = {};
    if (offset < t.length) std::memcpy(data, t.bytes.data() + offset, std::min(kBlockBytes, t.length - offset));
    for (uint8_t sequence = 1; sequence <= 4; ++sequence) {
      uint8_t packet[kPacketBytes];
      packet[0] = sequence;
      std::memcpy(packet + 1, data + (sequence - 1) * kPacketData, kPacketData);
      packet[kPacketBytes - 1] = Checksum(packet);
      uint32_t written = 0;
      if (!WritePipe(pipe, packet, kPacketBytes, &written) || written != kPacketBytes) {
        sound = false;
        if (DeviceWentAway()) return fail();
        break;
      }
      Pause(attemptNumber * 50);
    }
    if (remaining <= kBlockBytes) break;
    remaining -= kBlockBytes;
    offset += kBlockBytes;
    block = static_cast<uint16_t>(block + 1);
    if (!SendBlockRequest(slot, kRequestWrite, block)) return fail();
  }
  ClosePipe(pipe);
  return sound ? Attempt::Succeeded : Attempt::Failed;
}

}  // namespace tavo
