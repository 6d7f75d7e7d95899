#pragma once
// The decoded management area of the device, as the database stores it.
#include <array>
#include <cstdint>
#include <string>

#include "DeviceLayout.h"
#include "records/DataConvert.h"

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
