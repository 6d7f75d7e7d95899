#pragma once
// The program's side of the device: the open handle, the records of the
// running download, the model kind and device language, the page ring, and
// the two reads of a download (management area, one day slot).
#include <cstdint>
#include <string>

#include "DeviceLayout.h"
#include "core/VbTypes.h"
#include "records/DxKinds.h"
#include "device/DxRecvStatus.h"
#include "device/FlashData.h"
#include "device/FlashManage.h"


// The largest read: the management area or a four-block day slot.
inline constexpr std::int32_t kDxReadBufferSize = static_cast<std::int32_t>(dxlayout::kReadBufferBytes);

// Result codes of the reads, as numbers.
inline constexpr std::int32_t kDxTransferNotStarted = DxStatusCode(DxRecvStatus::TransferNotStarted);
inline constexpr std::int32_t kDxRecvDataTrap = DxStatusCode(DxRecvStatus::RecvDataTrap);

// ---- stored state ----------------------------------------------------------
void DX_SetKind(const std::string& kind);
std::string DX_GetKind();  // empty before any management area was decoded
void DX_SetLang(const std::string& lang);
std::string DX_GetLang();
void DX_SetFlashManage(const FlashManageRecord& record);
FlashManageRecord DX_GetFlashManage();
void DX_SetFlashData(const FlashDataRecord& record);
FlashDataRecord DX_GetFlashData();
void DX_SetFlashDataStart(const FlashDataRecord& record);
FlashDataRecord DX_GetFlashDataStart();
void DX_SetRecvFinish(Flag finished);
Flag DX_GetRecvFinish();
std::int32_t DX_GetHandle();  // hUSB: 0 for none

// Puts kind, language, handle, records and flag back to their start values.
void DX_ResetStateForTests();

// ---- page ring ---------------------------------------------------------------
// Slots in the ring of the stored kind and language (240, 200, 120 or 100).
std::int32_t DX_GetRingSize();
// The same for a given kind and language.
std::int32_t DX_RingSizeFor(const std::string& kind, const std::string& lang);
// n when n >= 0, else n plus the ring size (added once).
std::int16_t DX_WrapPageCount(std::int16_t n);
// First block and length in bytes of day slot `page` (from 1) for `kind`;
// false for a kind that is none of the five.
bool DX_SlotLocation(const std::string& kind, std::int32_t page, std::int32_t& firstBlock, std::int32_t& length);

// ---- device connection and reads (bound to Tavo_usb by name) ----------------
// Tavo_CloseAll, a pause of 100 ms, Tavo_Open: the handle (0: no device).
// A missing library throws tavo_usb::TavoUsbBindingError to the caller.
std::int32_t DX_OpenUSB();
// Tavo_Close of the handle; the handle keeps its value.
Flag DX_CloseUSB();

// What a read of the management area gave. The kind and the language are
// those the model detection settled (empty when it did not get so far): a
// failed read may still have settled them. The record is whole only on Ok.
struct DxManageRead {
  DxRecvStatus status = DxRecvStatus::Ok;
  FlashManageRecord record;
  std::string kind;
  std::string lang;
};
// Reads and decodes the management area through the open `handle`; the raw
// file (empty path: none) starts with it. Statuses: TransferNotStarted,
// UnsupportedDevice, the library's status, LibraryMissing, ExportMissing, or
// a decoder's code. A raw file that cannot be written throws DxRuntimeError
// to the caller.
DxManageRead DX_ReadManage(std::int32_t handle, const std::string& rawFilePath);

// What a read of one day slot gave; the day is whole only on Ok.
struct DxDayRead {
  DxRecvStatus status = DxRecvStatus::Ok;
  FlashDataRecord day;
};
// Reads and decodes, through the open `handle`, day slot `page` (from 1; 0 or
// less reads nothing and decodes zeros) of a device of model `kind` (where the slot lies and how it
// decodes); the raw file gets the read appended. Statuses as above, and
// RecvDataTrap for any other failure inside.
DxDayRead DX_ReadDay(std::int32_t handle, const std::string& kind, std::int16_t page, const std::string& rawFilePath);

// DX_ReadManage with the stored handle, storing what it settled: on 0 the
// record; the kind and the language as soon as the detection settled them.
std::int32_t DX_RecvManage(const std::string& rawFilePath);
// DX_ReadDay with the stored handle and kind; on 0 the day is stored.
std::int32_t DX_RecvData(std::int16_t page, const std::string& rawFilePath);
// True (non-zero) when the device's language is not the one the program is
// set up for.
Flag DX_IsEditionMismatch(const std::string& kind, const FlashManageRecord& record);
