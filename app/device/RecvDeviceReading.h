#pragma once
// What the management step read of the device, handed on through the
// download's dialogs to the day download: the management record, the day in
// the start slot, and the model kind and device language.
#include <cstdint>
#include <string>

#include "device/FlashData.h"
#include "device/FlashManage.h"

struct RecvDeviceReading {
  FlashManageRecord manage;
  FlashDataRecord startDay;
  std::string kind;
  std::string lang;
};

// Slots in the device's page ring.
std::int32_t RingSizeOf(const RecvDeviceReading& device);
// The count of pages from `start` to `end` along the device's ring.
std::int16_t PageSpanOf(const RecvDeviceReading& device, std::int32_t start, std::int32_t end);

// The reading as the shared state holds it (DX_GetFlashManage,
// DX_GetFlashDataStart, DX_GetKind, DX_GetLang).
RecvDeviceReading StoredDeviceReading();
// Puts a reading into the shared state: the kind and the language when they
// were settled, the records when `whole`.
void StoreDeviceReading(const RecvDeviceReading& device, bool whole);
