#pragma once
// The device's management area (blocks 0 to 3, 992 bytes): model detection
// and its two decoders (KR and the VERO family).
#include <array>
#include <cstdint>
#include <string>

#include "device/DxRecvStatus.h"
#include "records/FlashManageRecord.h"

// Result code for a version text no setting names, or a bad logic flag.
inline constexpr std::int32_t kDxUnsupportedDevice = DxStatusCode(DxRecvStatus::UnsupportedDevice);

// The version settings of config.cnf that recognise the models.
struct DxVersionSettings {
  std::string kr;        // DXKR_NUMBER
  std::string veroJpn;   // DXVERO_JPN_NUMBER
  std::string veroEng;   // DXVERO_ENG_NUMBER
  std::string zn200;     // DXVERO_ZN200_NUMBER (TQ)
  std::string zn014;     // DXVERO_ZN014_NUMBER (ZN)
  std::string validVersionNumber;  // VALID_VERSION_NUMBER
};
DxVersionSettings FlashManage_ReadVersionSettings();

// Outcome of the model detection: the code FlashManage_SetDXKind gives, the
// kind and language it settles (empty when not settled) and its trace text.
struct DxKindDetection {
  std::int32_t code = 0;
  std::string kind;
  std::string lang;
  std::string traceText;
};
// The detection alone, from the bytes and the settings; changes nothing.
DxKindDetection FlashManage_DetectDXKind(ByteSpan bytes, const DxVersionSettings& settings);

// The detection with the settings of config.cnf; the refusal of a device
// (-40001) is traced under "FlashManage_SetDXKind". Stores nothing.
DxKindDetection FlashManage_DetectConfiguredDXKind(ByteSpan bytes);
// Settles the model kind and device language from the version text, the
// version byte and the logic flag (DX_SetKind / DX_SetLang). 0, -40001, or a
// run-time error's number.
std::int32_t FlashManage_SetDXKind(ByteSpan bytes);
// KR layout. 0 or a run-time error's number (record then partly filled).
std::int32_t FlashManage_ConvertByteArray2Struct(ByteSpan bytes, FlashManageRecord& record);
// VERO family layout (normal, METs, TQ, ZN); the daily weight fields are
// read for the `kind` TQ and ZN only.
std::int32_t FlashManage_ConvertByteArray2Struct_Vero(ByteSpan bytes, const std::string& kind,
                                                      FlashManageRecord& record);
// The same for the stored model kind (DX_GetKind).
std::int32_t FlashManage_ConvertByteArray2Struct_Vero(ByteSpan bytes, FlashManageRecord& record);
