#pragma once
// The library's state: the devices it opened and the transfer that runs or
// last ran on each, 256 entries each, indexed by slot (handle - 1).
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Tavo_usb.h"

namespace tavo {

constexpr int kSlotCount = 256;
constexpr size_t kPathChars = 260;  // 259 characters and the terminator
constexpr int64_t kNoDevice = -1;
constexpr int32_t kDefaultStoredValue = 1000;
constexpr uint16_t kDefaultRetryLimit = 5;
constexpr uint16_t kNoTransferYet = 999;  // retry counter of an entry that never ran a transfer

struct DeviceEntry {
  char path[kPathChars] = {};  // under the lock
  std::atomic<int64_t> handle{kNoDevice};
  std::atomic<int32_t> storedValue{kDefaultStoredValue};
  std::atomic<uint16_t> retryLimit{kDefaultRetryLimit};  // 0: no limit
  std::atomic<int32_t> reserved{0};
  std::atomic<uint16_t> retryCounter{kNoTransferYet};
};

struct TransferEntry {
  std::atomic<int32_t> busy{0};
  std::atomic<int32_t> result{0};  // 1 success, 0 failure
  // Set by the start call that won the entry (busy 0 -> 1), before the
  // worker starts; read only by that worker.
  uint16_t startBlock = 0;
  uint32_t length = 0;
  std::vector<uint8_t> bytes;  // the transfer's bytes, moved by the worker
  uint16_t ringRestartBlock = 0;
  uint16_t wrapPoint = 0;
  int32_t ringMode = 0;
  std::atomic<TavoCompletion> callback{nullptr};
  std::atomic<uint16_t> areaBlockCount{0};
  std::atomic<uint16_t> areaStartBlock{0};
  std::atomic<uint16_t> blocksDone{0};
  std::atomic<int32_t> cancel{0};
  // The caller's buffer and whether a read's bytes still wait to be copied
  // into it: touched only by the caller's calls (see CallerBuffer.h).
  std::mutex handOverLock;
  uint8_t* buffer = nullptr;
  bool readPending = false;
};

// The tables are not destroyed while the program ends, since a worker may
// still run then; the library's unload lets go of them once every worker is
// joined.
DeviceEntry& Device(int slot);
TransferEntry& Transfer(int slot);

void InitDeviceTable();
void ReleaseTables();
void InitTransferTable();
int RegisterDevice(const std::string& path, int64_t deviceHandle);
void CloseDevice(int slot);
void CloseAllDevices();
bool IsValidSlot(int slot);
inline int SlotToHandle(int slot) { return slot + 1; }
inline int HandleToSlot(int handle) { return handle - 1; }

int64_t DeviceHandleOf(int slot);
// The path of a used entry; false when the slot is not valid.
bool DevicePathOf(int slot, std::string& path);
void ResetRetry(int slot);
bool CanRetry(int slot);

}  // namespace tavo
