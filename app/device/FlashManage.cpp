// Decoders of the management area (KR and VERO layouts).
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
