// Decoders of the management area (KR and VERO layouts) and the model
// detection from its version text, version byte and logic flag.
#include "device/FlashManage.h"

#include "device/DXCommon.h"

namespace {

// Management-area offsets shared by both layouts.
enum : std::size_t {
  kVersionText = 0,
  kVersionNo = 5,
  kErrorCode = 6,
  kCpuNo = 7,
  kDeviceId = 13,
  kDate = 17,
  kTime = 21,
  kGender = 23,
  kTargetActivityCal = 27,
  kGroupNo = 29,
  kKeyLock = 31,
  kPageStart = 39,
  kPageEnd = 41,
  kPageNow = 43,
  kCurrentDate = 45,
  kCurrentTime = 48,
  kBatteryLow = 50,
  kMeasureStart = 51,
  kUnitFlag = 56,
  kWeightPound = 57,
  kWeightDecimal = 59,
  kRecordedFlagBase = 59,  // flag of slot n at 59 + n
  // VERO family only:
  kIntensityLower = 960,
  kTargetStep = 964,
  kDisplayItem = 966,
  kLogicSelect = 967,
  kTargetSelect = 968,
  kDailyWeightSelect = 969,
  kDailyWeightTime = 970,
};

std::int32_t Byte(ByteSpan bytes, std::size_t i) { return DataConvert_ByteAt(bytes, i); }

// Everything the two layouts share, from the version byte to the flags.
void DecodeCommon(ByteSpan bytes, FlashManageRecord& r) {
  r.VersionNo = static_cast<std::uint8_t>(Byte(bytes, kVersionNo));
  r.ErrorCode = static_cast<std::uint8_t>(Byte(bytes, kErrorCode));
  r.CPUNo = DataConvert_ByteArray2String(bytes, kCpuNo, 6);
  r.DeviceID = DataConvert_ByteArray2Long(bytes, kDeviceId);
  r.bcDate = DataConvert_BCD2Date(bytes, kDate);
  r.bcTime = DataConvert_BCD2Time(bytes, kTime);
  std::int32_t* const persons[] = {&r.Gender, &r.Age, &r.Height, &r.Weight};
  for (std::size_t k = 0; k < 4; ++k) *persons[k] = Byte(bytes, kGender + k);
  r.TargetActivityCal = DataConvert_ByteArray2Word(bytes, kTargetActivityCal);
  r.GroupNo = DataConvert_ByteArray2Word(bytes, kGroupNo);
  std::int32_t* const settings[] = {&r.KeyLock,         &r.FixedDisplayItem,          &r.MemorySetting,
                                    &r.MemoryDays,      &r.StandbySetting,            &r.ConsciousIntensitySetting,
                                    &r.ConsciousDurationSetting, &r.IntensityThreshold};
  for (std::size_t k = 0; k < 8; ++k) *settings[k] = Byte(bytes, kKeyLock + k);
  r.PageStart = DataConvert_ByteArray2Word(bytes, kPageStart);
  r.PageEnd = DataConvert_ByteArray2Word(bytes, kPageEnd);
  r.PageNow = DataConvert_ByteArray2Word(bytes, kPageNow);
  r.bcCurrentDate = DataConvert_BCD2ShortDate(bytes, kCurrentDate);
  r.bcCurrentTime = DataConvert_BCD2Time(bytes, kCurrentTime);
  r.BatteryLow = Byte(bytes, kBatteryLow);
  r.bcMeasureStart = DataConvert_BCD2DateTime(bytes, kMeasureStart);
  r.UnitFlag = Byte(bytes, kUnitFlag);
  r.WeightPound = DataConvert_ByteArray2Word(bytes, kWeightPound);
}

void DecodeRecordedFlags(ByteSpan bytes, FlashManageRecord& r) {
  for (std::size_t n = 1; n <= kRecordedFlagCount; ++n)
    r.RecordedFlags[n - 1] = static_cast<std::uint8_t>(Byte(bytes, kRecordedFlagBase + n));
}

}  // namespace

std::int32_t FlashManage_ConvertByteArray2Struct(ByteSpan bytes, FlashManageRecord& record) {
  return DataConvert_Trap([&] {
    record.VersionText = DataConvert_ByteArray2String(bytes, kVersionText, 5);
    // The KR record always carries the KR version text, whatever the device holds.
    record.VersionText = "12820";
    DecodeCommon(bytes, record);
    DecodeRecordedFlags(bytes, record);
  });
}

std::int32_t FlashManage_ConvertByteArray2Struct_Vero(ByteSpan bytes, FlashManageRecord& record) {
  return DataConvert_Trap([&] {
    record.VersionText = DataConvert_ByteArray2String(bytes, kVersionText, 5);
    DecodeCommon(bytes, record);
    record.WeightDecimal = Byte(bytes, kWeightDecimal);
    DecodeRecordedFlags(bytes, record);
    record.IntensityLower = Byte(bytes, kIntensityLower);
    record.IntensityUpper = Byte(bytes, kIntensityLower + 1);
    record.TargetTime = Byte(bytes, kIntensityLower + 2);
    record.Pace = Byte(bytes, kIntensityLower + 3);
    record.TargetStep = DataConvert_ByteArray2Word(bytes, kTargetStep);
    record.DisplayItem = Byte(bytes, kDisplayItem);
    record.LogicSelect = Byte(bytes, kLogicSelect);
    record.TargetSelect = Byte(bytes, kTargetSelect);
    const std::string kind = DX_GetKind();
    if (kind == DXKIND_VERO_ZN || kind == DXKIND_VERO_TQ) {
      record.DailyWeightSelect = Byte(bytes, kDailyWeightSelect);
      record.bcDailyWeightTime = DataConvert_BCD2Time(bytes, kDailyWeightTime);
    }
  });
}

namespace {

// An empty setting names no device: the version text is never empty.
bool Names(const std::string& setting, const std::string& text) { return !setting.empty() && setting == text; }
}  // namespace

DxKindDetection FlashManage_DetectDXKind(ByteSpan bytes, const DxVersionSettings& s) {
  DxKindDetection out;
  out.code = DataConvert_Trap([&] {
    const std::string text = DataConvert_ByteArray2String(bytes, kVersionText, 5);
    if (Names(s.kr, text)) {
      out.kind = DXKIND_KR;
    } else if (Names(s.veroEng, text) || Names(s.veroJpn, text)) {
      const std::uint8_t logic = DataConvert_ByteAt(bytes, kLogicSelect);
      if (logic > 1) {
        out.traceText = "DXLogicSelectionFlagVersion ERROR";
        throw DxRuntimeError(kDxUnsupportedDevice, out.traceText);
      }
      out.kind = logic == 0 ? DXKIND_VERO_NORMAL : DXKIND_VERO_METS;
    } else if (Names(s.zn200, text)) {
      out.kind = DXKIND_VERO_TQ;
    } else if (Names(s.zn014, text)) {
      out.kind = DXKIND_VERO_ZN;
    } else {
      out.traceText = "DXSoftVersion ERROR,Not KR or VERO";
      throw DxRuntimeError(kDxUnsupportedDevice, out.traceText);
    }
    // The kind is settled from here on, even when the language fails.
    if (Names(s.kr, text)) {
      const std::int32_t valid = DataConvert_TextToLong(s.validVersionNumber);
      out.lang = DataConvert_ByteAt(bytes, kVersionNo) >= valid ? DXLANG_ENG : DXLANG_JPN;
    } else if (Names(s.veroJpn, text)) {
      out.lang = DXLANG_JPN;
    } else if (Names(s.veroEng, text)) {
      out.lang = DXLANG_ENG;
    } else {
      out.lang = DXLANG_JPN;  // TQ and ZN exist in the Japanese edition only
    }
  });
  return out;
}

