#pragma once
// One decoded day slot of the device, as the database stores it.
#include <array>
#include <cstdint>
#include <string>

#include "DeviceLayout.h"
#include "records/DataConvert.h"

inline constexpr std::size_t kDayValueCount = dxlayout::day::kValueCount;  // one value per two minutes
inline constexpr std::size_t kActivityLevelCount = dxlayout::day::kLevelCount;
inline constexpr std::size_t kEventCount = dxlayout::day::kEventCount;

using DayValues = std::array<std::uint8_t, kDayValueCount>;

// The decoded day. Only one of the three value arrays is filled, by model:
// LevelKR for DXKIND_KR; LevelVero for VERO normal, TQ and ZN; LevelMets for
// VERO METs. Arrays are 0-based: element i is the two-minute value starting
// at 00:00 + 2*i minutes. Fields a decoder does not fill stay empty.
struct FlashDataRecord {
  std::uint8_t VersionNo = 0;
  std::int32_t DeviceID = 0;
  std::string CPUNo;
  std::uint8_t SentFlag = 0;
  std::uint8_t SettingChanged = 0;
  std::uint8_t BatteryReplaced = 0;
  std::uint8_t ClearKey = 0;
  std::int32_t RecordTime = 0;
  DxDateTime bcDate;
  std::uint8_t WeekDay = 0;
  std::uint8_t Gender = 0;
  std::uint8_t Age = 0;
  std::uint8_t Height = 0;
  std::uint8_t Weight = 0;
  std::int32_t TargetActivityCal = 0;
  std::int32_t GroupNo = 0;
  std::int32_t TotalCal = 0;
  std::int32_t ActivityCal = 0;
  std::int32_t StepCount = 0;
  std::array<std::int32_t, kActivityLevelCount> ActivityLevel{};  // levels 0..9
  std::int32_t MicroActivity = 0;
  std::uint8_t ConsciousIntensity = 0;
  std::uint8_t ConsciousDuration = 0;
  std::uint8_t ConsciousCount = 0;
  std::int32_t LowBatteryDays = 0;
  std::array<DxDateTime, kEventCount> bcEvent{};  // events 1..10 at [0..9]
  DayValues LevelKR{};
  std::uint8_t UnitFlag = 0;
  std::int32_t WeightPound = 0;
  DayValues LevelVero{};
  DayValues LevelMets{};
  std::int32_t Exercise = 0;
  std::uint8_t DailyWeightSelect = 0;
  DxDateTime bcDailyWeightTime;
  std::uint8_t WeightDecimal = 0;
  std::uint8_t TargetSelect = 0;
  std::uint8_t IntensityLower = 0;
  std::uint8_t IntensityUpper = 0;
  std::uint8_t TargetTime = 0;
  std::int32_t AccumulationTime = 0;
  std::int32_t Distance = 0;  // tenths of a kilometre
  std::uint8_t LogicSelect = 0;
  std::uint8_t Pace = 0;
  std::int32_t TargetStep = 0;

  friend bool operator==(const FlashDataRecord&, const FlashDataRecord&) = default;
};
