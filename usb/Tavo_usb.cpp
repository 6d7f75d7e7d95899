// The exported functions of Tavo_usb.
#include "Tavo_usb.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "CallerBuffer.h"
#include "DeviceAccess.h"
#include "DeviceTables.h"
#include "PageTransfer.h"
#include "TransferWorkers.h"

using namespace tavo;

namespace {

constexpr int32_t kVersionNumber = 420;
constexpr char kVersionText[5] = "4.20";

// An asynchronous start answers once the transfer has ended or after this
// long, whichever comes first.
constexpr auto kAsyncStartWait = std::chrono::milliseconds(100);
// The unload waits for running transfers up to the longest retry window
// and one more attempt after it: with every device closed a worker ends at
// its next request, so this is only reached by a device that hangs.
constexpr auto kUnloadWait = kUnlimitedRetryWindow + std::chrono::seconds(10);

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Loading the library sets its tables up; unloading closes every device and
// joins the workers, so that none outlives the code it runs.
// With every worker joined, the tables and the workers' state are let go of
// too; a worker that still runs (a hanging device) keeps them.
__attribute__((constructor)) void OnLoad() {
  InitDeviceTable();
  PrepareWorkers();
}
__attribute__((destructor)) void OnUnload() {
  CloseAllDevices();
  if (!JoinAllWorkers(std::chrono::steady_clock::now() + kUnloadWait)) return;
  ReleaseWorkers();
  ReleaseTables();
}

int32_t SendProtocolRequest(int32_t handle, uint8_t request) {
  const int slot = HandleToSlot(handle);
  if (!IsValidSlot(slot) || CheckNotReady(slot) != 0) return 0;
  return DeviceVendorRequest(slot, false, 0, request, 0, 0, 0, nullptr);
}

// Common start of a read or write: refuses an invalid or unready handle and
// a busy one, lets `setup` fill the transfer entry, starts the worker, then
// waits for the end (synchronous mode) or answers whether it started.
template <typename Setup>
int32_t StartTransfer(int32_t handle, TavoCompletion callback, int8_t asyncFlag, uint8_t* buffer, bool write,
                      Setup setup) {
  const int slot = HandleToSlot(handle);
  if (!IsValidSlot(slot) || CheckNotReady(slot) != 0) return 0;
  TransferEntry& t = Transfer(slot);
  int32_t idle = 0;
  if (!t.busy.compare_exchange_strong(idle, 1)) return 0;
  setup(t);
  TakeCallerBuffer(slot, buffer, t.length, write);
  t.result = 1;
  t.callback = callback;
  if (!(write ? StartWriteWorker(slot) : StartReadWorker(slot))) {
    t.callback = nullptr;
    t.result = 0;
    ReleaseCallerBuffer(slot);
    EndTransfer(slot);
    return 0;
  }
  if (!callback && asyncFlag == 0) {
    WaitForTransferEnd(slot);
    HandOverRead(slot);
    return t.result;
  }
  // The transfer runs on; its outcome comes from the status queries. The
  // answer says that it started, also when an attempt failed meanwhile and
  // a retry runs: the buffer must stay valid until a call sees the end.
  if (WaitForTransferEnd(slot, kAsyncStartWait)) HandOverRead(slot);
  return 1;
}

// A read starts a new ring-less, uncancelled transfer; a write leaves the
// area fields alone.
int32_t StartBlockTransfer(int32_t handle, TavoCompletion callback, int8_t asyncFlag, uint16_t startBlock,
                           uint8_t* buffer, uint16_t length, bool write) {
  if (!buffer) return 0;
  return StartTransfer(handle, callback, asyncFlag, buffer, write, [&](TransferEntry& t) {
    t.startBlock = startBlock;
    t.length = length;
    if (!write) {
      t.ringMode = 0;
      t.cancel = 0;
    }
  });
}

int32_t QueryStatus(int slot) {
  TransferEntry& t = Transfer(slot);
  if (t.busy) return TAVO_STATUS_RUNNING;
  HandOverRead(slot);
  if (TavoCompletion cb = t.callback.exchange(nullptr)) cb(t.result);
  return t.result == 1 ? TAVO_STATUS_SUCCEEDED : TAVO_STATUS_FAILED;
}

void WriteStoredAndLimit(int slot, int32_t* storedValue, int32_t* retryLimit) {
  if (storedValue) *storedValue = Device(slot).storedValue;
  if (retryLimit) *retryLimit = Device(slot).retryLimit;
}

}  // namespace

extern "C" {

int32_t Tavo_Open(void) {
  int slot = OpenFirstDevice(0, 0, 0, 0, 0, 0);
  if (slot < 0) {
    SleepMs(500);
    slot = OpenFirstDevice(0, 0, 0, 0, 0, 0);
  }
  return SlotToHandle(slot);
}

// Closing waits for a transfer that still runs on the handle: it ends at its
// next request (the handle is gone), its bytes are handed over, and only
// then is the caller's buffer free again.
int32_t Tavo_Close(int32_t handle) {
  const int slot = HandleToSlot(handle);
  if (!IsValidSlot(slot)) return 0;
  CloseDevice(slot);
  JoinWorker(slot);
  HandOverRead(slot);
  return 1;
}

int32_t Tavo_CloseAll(void) {
  CloseAllDevices();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    JoinWorker(slot);
    HandOverRead(slot);
  }
  return 1;
}

int32_t Tavo_Start(int32_t handle) { return SendProtocolRequest(handle, kRequestStart); }
int32_t Tavo_Finish(int32_t handle) { return SendProtocolRequest(handle, kRequestFinish); }
int32_t Tavo_Stop(int32_t handle) { return SendProtocolRequest(handle, kRequestCancel); }

int32_t Tavo_BRead(int32_t handle, TavoCompletion callback, int8_t asyncFlag, uint16_t startBlock, uint8_t* buffer,
                   uint16_t length) {
  return StartBlockTransfer(handle, callback, asyncFlag, startBlock, buffer, length, false);
}

int32_t Tavo_BWrite(int32_t handle, TavoCompletion callback, int8_t asyncFlag, uint16_t startBlock, uint8_t* buffer,
                    uint16_t length) {
  return StartBlockTransfer(handle, callback, asyncFlag, startBlock, buffer, length, true);
}

int32_t Tavo_AreaRead(int32_t handle, TavoCompletion callback, int8_t asyncFlag, uint16_t startBlock,
                      uint8_t* buffer, uint16_t blockCount, int32_t ringMode, uint16_t ringRestartBlock,
                      uint16_t wrapPoint) {
  if (!buffer) return 0;
  return StartTransfer(handle, callback, asyncFlag, buffer, false, [&](TransferEntry& t) {
    t.startBlock = startBlock;
    t.length = uint32_t(blockCount) * kBlockBytes;
    t.areaBlockCount = blockCount;
    t.areaStartBlock = startBlock;
    t.blocksDone = 0;
    t.cancel = 0;
    t.ringRestartBlock = ringRestartBlock;
    t.wrapPoint = wrapPoint;
    t.ringMode = ringMode;
  });
}

void Tavo_AreaCancel(int32_t handle) {
  const int slot = HandleToSlot(handle);
  if (IsValidSlot(slot)) Transfer(slot).cancel = 1;
}

int32_t Tavo_GetStatus(int32_t handle, int32_t* storedValue, int32_t* retryLimit) {
  const int slot = HandleToSlot(handle);
  if (!IsValidSlot(slot)) return TAVO_STATUS_BAD_HANDLE;
  WriteStoredAndLimit(slot, storedValue, retryLimit);
  return QueryStatus(slot);
}

int32_t Tavo_SetStatus(int32_t handle, int32_t storedValue, uint16_t retryLimit) {
  const int slot = HandleToSlot(handle);
  if (!IsValidSlot(slot)) return 0;
  Device(slot).storedValue = storedValue;
  Device(slot).retryLimit = retryLimit;
  return 1;
}

int32_t Tavo_AreaStatus(int32_t handle, int32_t* storedValue, int32_t* retryLimit, uint16_t* blockCount,
                        uint16_t* blocksDone) {
  const int slot = HandleToSlot(handle);
  if (!IsValidSlot(slot)) return TAVO_STATUS_BAD_HANDLE;
  TransferEntry& t = Transfer(slot);
  WriteStoredAndLimit(slot, storedValue, retryLimit);
  const bool running = t.busy != 0;
  if (blockCount) *blockCount = t.areaBlockCount;
  if (blocksDone) *blocksDone = t.blocksDone;
  if (running) return TAVO_STATUS_RUNNING;
  if (t.cancel) {
    HandOverRead(slot);
    return TAVO_STATUS_CANCELLED;
  }
  return QueryStatus(slot);
}

int32_t Tavo_DLLVersion(char* version) {
  if (version) std::memcpy(version, kVersionText, sizeof kVersionText);
  return kVersionNumber;
}

}  // extern "C"
