/*
 * Carries a device reading into and out of the shared state and measures page spans on its ring.
 */
#include "device/RecvDeviceReading.h"

#include "device/DXCommon.h"

std::int32_t RingSizeOf(const RecvDeviceReading& device) { return DX_RingSizeFor(device.kind, device.lang); }

// Both ends count, so 5 to 9 is 5 pages. An end that has wrapped below the start is left to
// WrapPageCount.
std::int16_t PageSpanOf(const RecvDeviceReading& device, std::int32_t start, std::int32_t end) {
  return WrapPageCount(static_cast<std::int16_t>(end - start + 1), RingSizeOf(device));
}

RecvDeviceReading StoredDeviceReading() {
  return {DX_GetFlashManage(), DX_GetFlashDataStart(), DX_GetKind(), DX_GetLang()};
}

void StoreDeviceReading(const RecvDeviceReading& device, bool whole) {
  if (!device.kind.empty()) DX_SetKind(device.kind);
  if (!device.lang.empty()) DX_SetLang(device.lang);
  if (!whole) return;
  DX_SetFlashManage(device.manage);
  DX_SetFlashDataStart(device.startDay);
}
