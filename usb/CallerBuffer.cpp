#include "CallerBuffer.h"

#include <cstring>
#include <mutex>

#include "DeviceTables.h"

namespace tavo {
namespace {

// The caller's buffer must hold the read's bytes; held by the hand-over's lock.
void HandOverLocked(TransferEntry& t) {
  if (!t.readPending) return;
  std::memcpy(t.buffer, t.bytes.data(), t.bytes.size());
  t.readPending = false;
}

}  // namespace

void TakeCallerBuffer(int slot, uint8_t* buffer, uint32_t length, bool write) {
  TransferEntry& t = Transfer(slot);
  std::lock_guard<std::mutex> lock(t.handOverLock);
  t.buffer = buffer;
  if (write) t.bytes.assign(buffer, buffer + length);
  else t.bytes.assign(length, 0);
  // A read of length 0 has nothing to hand over: its copy is empty (with no
  // storage to copy from) and the caller's buffer is left alone.
  t.readPending = !write && length > 0;
}

void ReleaseCallerBuffer(int slot) {
  TransferEntry& t = Transfer(slot);
  std::lock_guard<std::mutex> lock(t.handOverLock);
  t.buffer = nullptr;
  t.readPending = false;
}

void HandOverRead(int slot) {
  TransferEntry& t = Transfer(slot);
  std::lock_guard<std::mutex> lock(t.handOverLock);
  if (t.busy == 0) HandOverLocked(t);
}

}  // namespace tavo
