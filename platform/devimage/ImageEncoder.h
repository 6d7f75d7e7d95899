#pragma once
// Writes the Daxomer's memory structures from plain values: the management
// area and one day record of each layout. Written from the device's memory
// tables on its own, so that a decoder that reads an offset wrongly is not
// matched by the same mistake here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace devimage {

enum class Kind { KR, VeroNormal, VeroMets, VeroTQ, VeroZN };
enum class Language { Japanese, English };

using Bytes = std::vector<std::uint8_t>;

constexpr int kBlockBytes = 248;
constexpr int kManagementBytes = 992;
constexpr int kFirstDayBlock = 9;
constexpr int kMemoryBlocks = 489;  // blocks 0..488, the largest ring's last block

// A calendar date and a time of day as the device writes them in packed
// decimal. Values are written as given: hour 24 or month 13 end up in the
// bytes just the same (the damaged images use that).
struct Date {
  int year = 2000, month = 1, day = 1;
};
struct TimeOfDay {
  int hour = 0, minute = 0;
};

struct ManagementContent {
  std::string versionText;  // 5 characters
  std::uint8_t versionNo = 0;
  std::uint8_t errorCode = 0;
  std::string cpuNo;  // 6 characters
  std::int32_t deviceId = 0;
  Date date;
  TimeOfDay time;
  std::uint8_t gender = 0, age = 0, height = 0, weight = 0;
  std::uint16_t targetActivityCal = 0, groupNo = 0;
  std::uint8_t keyLock = 0, fixedDisplayItem = 0, memorySetting = 0, memoryDays = 0, standbySetting = 0,
               consciousIntensitySetting = 0, consciousDurationSetting = 0, intensityThreshold = 0;
  std::uint16_t pageStart = 0, pageEnd = 0, pageNow = 0;
  Date currentDate;  // written with a two-digit year
  TimeOfDay currentTime;
  std::uint8_t batteryLow = 0;
  Date measureStartDate;  // two-digit year
  TimeOfDay measureStartTime;
  std::uint8_t unitFlag = 0;
  std::uint16_t weightPound = 0;
  std::uint8_t weightDecimal = 0;            // VERO family
  std::array<std::uint8_t, 900> recorded{};  // [n-1]: slot n holds a day
  // VERO family only:
  std::uint8_t intensityLower = 0, intensityUpper = 0, targetTime = 0, pace = 0;
  std::uint16_t targetStep = 0;
  std::uint8_t displayItem = 0, logicSelect = 0, targetSelect = 0;
  // TQ and ZN only:
  std::uint8_t dailyWeightSelect = 0;
  TimeOfDay dailyWeightTime;
};

struct DayContent {
  std::uint8_t versionNo = 0;
  std::int32_t deviceId = 0;
  std::string cpuNo;
  std::uint8_t sentFlag = 0, settingChanged = 0, batteryReplaced = 0, clearKey = 0;
  std::uint16_t recordTime = 0;
  Date date;  // four-digit year
  std::uint8_t weekDay = 0, gender = 0, age = 0, height = 0, weight = 0;
  std::uint16_t targetActivityCal = 0, groupNo = 0, totalCal = 0, activityCal = 0;
  std::uint32_t steps = 0;  // six packed digits
  std::array<std::uint16_t, 10> levelCounts{};
  std::uint16_t microActivity = 0;
  std::uint8_t consciousIntensity = 0, consciousDuration = 0, consciousCount = 0;
  std::uint16_t lowBatteryDays = 0;
  // Event times; an event with hour < 0 is empty and written as FF FF.
  std::array<TimeOfDay, 10> events{};
  // 720 two-minute values: 0..15 for the half-byte layouts, 0..255 for METs.
  std::array<std::uint8_t, 720> values{};
  // VERO family:
  std::uint8_t weightDecimal = 0, targetSelect = 0, intensityLower = 0, intensityUpper = 0, targetTime = 0;
  std::uint16_t accumulationTime = 0;
  std::uint16_t distance = 0;  // tenths of a km, four packed digits
  std::uint8_t logicSelect = 0, pace = 0;
  std::uint16_t targetStep = 0;
  std::uint8_t unitFlag = 0;
  std::uint16_t weightPound = 0;
  // TQ and ZN:
  std::uint16_t exercise = 0;
  std::uint8_t dailyWeightSelect = 0;
  TimeOfDay dailyWeightTime;
};

constexpr TimeOfDay kNoEvent{-1, -1};

Bytes EncodeManagement(Kind kind, const ManagementContent& content);
// 496 bytes, or 992 for VERO METs.
Bytes EncodeDay(Kind kind, const DayContent& content);
int DayRecordBytes(Kind kind);
int RingSlots(Kind kind, Language language);
// First block of day slot n (from 1).
int SlotFirstBlock(Kind kind, int slot);

std::uint8_t PackedByte(int value);  // 0..99 as two decimal digits

}  // namespace devimage
