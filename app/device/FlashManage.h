#pragma once
// The device's management area (blocks 0 to 3, 992 bytes): model detection
// and its two decoders (KR and the VERO family).
#include <array>
#include <cstdint>
#include <string>

#include "DeviceLayout.h"
#include "device/DataConvert.h"
#include "device/DxRecvStatus.h"

inline constexpr std::size_t kRecordedFlagCount = dxlayout::kSlotFlagCount;

// The decoded management area. Fields a model's decoder does not fill keep
// their empty value (0, empty text, the zero date).
struct FlashManageRecord {
  std::string VersionText;
  std::uint8_t VersionNo = 0;
  std::uint8_t ErrorCode = 0;
  std::string CPUNo;
  std::int32_t DeviceID = 0;
  DxDateTime bcDate;
  DxDateTime bcTime;
  std::int32_t Gender = 0;
  std::int32_t Age = 0;
  std::int32_t Height = 0;
  std::int32_t Weight = 0;
  std::int32_t TargetActivityCal = 0;
  std::int32_t GroupNo = 0;
  std::int32_t KeyLock = 0;
  std::int32_t FixedDisplayItem = 0;
  std::int32_t MemorySetting = 0;
  std::int32_t MemoryDays = 0;
  std::int32_t StandbySetting = 0;
  std::int32_t ConsciousIntensitySetting = 0;
  std::int32_t ConsciousDurationSetting = 0;
  std::int32_t IntensityThreshold = 0;
  std::int32_t PageStart = 0;
  std::int32_t PageEnd = 0;
  std::int32_t PageNow = 0;
  DxDateTime bcCurrentDate;
  DxDateTime bcCurrentTime;
  std::int32_t BatteryLow = 0;
  DxDateTime bcMeasureStart;
  std::int32_t UnitFlag = 0;
  std::int32_t WeightPound = 0;
  std::int32_t WeightDecimal = 0;
  // RecordedFlags[n - 1] belongs to day slot n (n from 1 to 900).
  std::array<std::uint8_t, kRecordedFlagCount> RecordedFlags{};
  std::int32_t IntensityLower = 0;
  std::int32_t IntensityUpper = 0;
  std::int32_t TargetTime = 0;
  std::int32_t Pace = 0;
  std::int32_t TargetStep = 0;
  std::int32_t DisplayItem = 0;
  std::int32_t LogicSelect = 0;
  std::int32_t TargetSelect = 0;
  std::int32_t DailyWeightSelect = 0;
  DxDateTime bcDailyWeightTime;

  friend bool operator==(const FlashManageRecord&, const FlashManageRecord&) = default;
};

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
