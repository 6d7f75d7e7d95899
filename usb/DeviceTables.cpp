#include "DeviceTables.h"

#include <cstring>
#include <mutex>

#include "usbdev/DeviceServices.h"

namespace tavo {
namespace {

DeviceEntry g_devices[kSlotCount];
TransferEntry g_transfers[kSlotCount];
std::mutex g_lock;  // registering and closing devices

bool InRange(int slot) { return slot >= 0 && slot < kSlotCount; }

}  // namespace

DeviceEntry& Device(int slot) { return g_devices[slot]; }
TransferEntry& Transfer(int slot) { return g_transfers[slot]; }

void InitDeviceTable() {
  std::lock_guard<std::mutex> lock(g_lock);
  for (DeviceEntry& d : g_devices) {
    d.path[0] = '\0';
    d.handle = kNoDevice;
    d.storedValue = kDefaultStoredValue;
    d.retryLimit = kDefaultRetryLimit;
    d.reserved = 0;
    d.retryCounter = kNoTransferYet;
  }
  InitTransferTable();
}

void InitTransferTable() {
  for (TransferEntry& t : g_transfers) {
    t.busy = 0;
    t.result = 0;
    t.callback = nullptr;
    t.areaBlockCount = 0;
    t.areaStartBlock = 0;
    t.blocksDone = 0;
  }
}

int RegisterDevice(const std::string& path, int64_t deviceHandle) {
  std::lock_guard<std::mutex> lock(g_lock);
  // A path the entry cannot hold whole is not taken: a cut path would name
  // another device.
  if (deviceHandle == kNoDevice || path.size() >= kPathChars) return -1;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    DeviceEntry& d = g_devices[slot];
    if (d.handle != kNoDevice) continue;
    std::memcpy(d.path, path.c_str(), path.size() + 1);
    d.handle = deviceHandle;
    return slot;
  }
  return -1;
}

void CloseDevice(int slot) {
  if (!InRange(slot)) return;
  std::lock_guard<std::mutex> lock(g_lock);
  DeviceEntry& d = g_devices[slot];
  const int64_t h = d.handle.exchange(kNoDevice);
  if (h != kNoDevice) platform::usbdev::CloseDeviceFile(h);
  d.path[0] = '\0';
}

void CloseAllDevices() {
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (g_devices[slot].handle != kNoDevice) CloseDevice(slot);
}

bool IsValidSlot(int slot) { return InRange(slot) && g_devices[slot].handle != kNoDevice; }

int64_t DeviceHandleOf(int slot) { return InRange(slot) ? g_devices[slot].handle.load() : kNoDevice; }

bool DevicePathOf(int slot, std::string& path) {
  if (!InRange(slot)) return false;
  std::lock_guard<std::mutex> lock(g_lock);
  if (g_devices[slot].handle == kNoDevice) return false;
  path = g_devices[slot].path;
  return true;
}

void ResetRetry(int slot) {
  g_devices[slot].reserved = 0;
  g_devices[slot].retryCounter = 0;
}

bool CanRetry(int slot) {
  DeviceEntry& d = g_devices[slot];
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
