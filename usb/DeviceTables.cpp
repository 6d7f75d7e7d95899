#include "DeviceTables.h"

#include <cstring>
#include <mutex>

#include "usbdev/DeviceServices.h"

namespace tavo {
namespace {

struct Tables {
  DeviceEntry devices[kSlotCount];
  TransferEntry transfers[kSlotCount];
  std::mutex lock;  // registering and closing devices
};

// Made by the load code (or at first use) and let go of by the unload code
// once every worker is joined; constant-initialised, so the load code finds
// it whatever the order of static initialisation.
Tables* g_tables = nullptr;

Tables& State() {
  if (!g_tables) g_tables = new Tables;
  return *g_tables;
}

bool InRange(int slot) { return slot >= 0 && slot < kSlotCount; }

}  // namespace

DeviceEntry& Device(int slot) { return State().devices[slot]; }
TransferEntry& Transfer(int slot) { return State().transfers[slot]; }

void InitDeviceTable() {
  std::lock_guard<std::mutex> lock(State().lock);
  for (DeviceEntry& d : State().devices) {
    d.path[0] = '\0';
    d.handle = kNoDevice;
    d.storedValue = kDefaultStoredValue;
    d.retryLimit = kDefaultRetryLimit;
    d.reserved = 0;
    d.retryCounter = kNoTransferYet;
  }
  InitTransferTable();
}

void ReleaseTables() {
  delete g_tables;
  g_tables = nullptr;
}

void InitTransferTable() {
  for (TransferEntry& t : State().transfers) {
    t.busy = 0;
    t.result = 0;
    t.callback = nullptr;
    t.areaBlockCount = 0;
    t.areaStartBlock = 0;
    t.blocksDone = 0;
  }
}

int RegisterDevice(const std::string& path, int64_t deviceHandle) {
  std::lock_guard<std::mutex> lock(State().lock);
  // A path the entry cannot hold whole is not taken: a cut path would name
  // another device.
  if (deviceHandle == kNoDevice || path.size() >= kPathChars) return -1;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    DeviceEntry& d = Device(slot);
    if (d.handle != kNoDevice) continue;
    std::memcpy(d.path, path.c_str(), path.size() + 1);
    d.handle = deviceHandle;
    return slot;
  }
  return -1;
}

void CloseDevice(int slot) {
  if (!InRange(slot)) return;
  std::lock_guard<std::mutex> lock(State().lock);
  DeviceEntry& d = Device(slot);
  const int64_t h = d.handle.exchange(kNoDevice);
  if (h != kNoDevice) platform::usbdev::CloseDeviceFile(h);
  d.path[0] = '\0';
}

void CloseAllDevices() {
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (Device(slot).handle != kNoDevice) CloseDevice(slot);
}

bool IsValidSlot(int slot) { return InRange(slot) && Device(slot).handle != kNoDevice; }

int64_t DeviceHandleOf(int slot) { return InRange(slot) ? Device(slot).handle.load() : kNoDevice; }

bool DevicePathOf(int slot, std::string& path) {
  if (!InRange(slot)) return false;
  std::lock_guard<std::mutex> lock(State().lock);
  if (Device(slot).handle == kNoDevice) return false;
  path = Device(slot).path;
  return true;
}

void ResetRetry(int slot) {
  Device(slot).reserved = 0;
  Device(slot).retryCounter = 0;
}

bool CanRetry(int slot) {
  DeviceEntry& d = Device(slot);
  if (d.retryCounter == kNoTransferYet) return false;
  // The stored count skips the value that marks an entry without a transfer:
  // otherwise the 999th failure would end retries that have no limit (or a
  // limit above it). Past the skipped value the count reads one high.
  uint16_t stored = static_cast<uint16_t>(d.retryCounter + 1);
  if (stored == kNoTransferYet) ++stored;
  d.retryCounter = stored;
  const uint16_t failed = stored > kNoTransferYet ? stored - 1 : stored;
  const uint16_t limit = d.retryLimit;
  return limit == 0 || failed < limit;
}

}  // namespace tavo
