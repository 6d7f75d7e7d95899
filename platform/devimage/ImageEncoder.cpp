/*
 * Lays out plain values at fixed byte offsets, for the management area and for the day record of
 * each kind. Both encoders fill a zeroed Writer, so a field that a kind lacks stays 0. Counts are
 * little-endian, while dates, times, steps and distance are packed decimal with the highest digits
 * first. The slot functions tell where on the ring a record belongs; copying it there is left to
 * the caller.
 */
#include "ImageEncoder.h"

#include <algorithm>

namespace devimage {
namespace {

// Every write ends in U8, whose at() throws std::out_of_range when an offset lies beyond the size
// given at construction.
class Writer {
 public:
  explicit Writer(std::size_t size, std::uint8_t fill = 0) : bytes_(size, fill) {}
  void U8(std::size_t at, std::uint8_t v) { bytes_.at(at) = v; }
  void U16(std::size_t at, std::uint16_t v) {
    U8(at, static_cast<std::uint8_t>(v & 0xFF));
    U8(at + 1, static_cast<std::uint8_t>(v >> 8));
  }
  void S32(std::size_t at, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    // Lowest byte first: 100001 is 0x000186A1 and becomes A1 86 01 00. Going through unsigned
    // keeps the shifts well defined for negative ids.
    for (int i = 0; i < 4; ++i) U8(at + i, static_cast<std::uint8_t>(u >> (8 * i)));
  }
  void Text(std::size_t at, const std::string& text, std::size_t width) {
    // Pads short text with spaces and cuts long text at the width, so the next field is never
    // overwritten.
    for (std::size_t i = 0; i < width; ++i) U8(at + i, i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0x20);
  }
  // Packed decimal, most significant byte first.
  void Packed(std::size_t at, std::uint32_t value, std::size_t width) {
    // Fills from the last byte back, two digits at a time: 12345 in three bytes is 01 23 45.
    // Digits beyond the width are dropped from the top, so callers must cap the value first.
    for (std::size_t i = width; i-- > 0;) {
      U8(at + i, PackedByte(static_cast<int>(value % 100)));
      value /= 100;
    }
  }
  void LongDate(std::size_t at, const Date& d) {  // YYYY MM DD
    Packed(at, static_cast<std::uint32_t>(d.year), 2);
    U8(at + 2, PackedByte(d.month));
    U8(at + 3, PackedByte(d.day));
  }
  void ShortDate(std::size_t at, const Date& d) {  // YY MM DD
    U8(at, PackedByte(d.year % 100));
    U8(at + 1, PackedByte(d.month));
    U8(at + 2, PackedByte(d.day));
  }
  void Time(std::size_t at, const TimeOfDay& t) {  // hh mm
    // Without this branch PackedByte would fold -1 to 99 and an empty event would be written as 99
    // 99.
    if (t.hour < 0) {
      U8(at, 0xFF);
      U8(at + 1, 0xFF);
      return;
    }
    U8(at, PackedByte(t.hour));
    U8(at + 1, PackedByte(t.minute));
  }
  Bytes Take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

bool IsVero(Kind k) { return k != Kind::KR; }

// The day's VERO settings: at the end of the 496-byte record, right after
// the event times in the METs record.
struct VeroSpots {
  std::size_t weightDecimal, targetSelect, intensityLower, intensityUpper, targetTime, accumulationTime, distance,
      logicSelect, pace, targetStep, unitFlag, weightPound;
};
// Both tables feed WriteVeroSettings, so a new field needs an offset in each. The METs settings
// start at 84, where the other records keep their two-minute values.
constexpr VeroSpots kShortRecord{480, 481, 482, 483, 484, 485, 487, 489, 490, 491, 493, 494};
constexpr VeroSpots kMetsRecord{99, 84, 85, 86, 87, 88, 90, 92, 93, 94, 96, 97};

void WriteVeroSettings(Writer& w, const VeroSpots& at, const DayContent& c) {
  w.U8(at.weightDecimal, c.weightDecimal);
  w.U8(at.targetSelect, c.targetSelect);
  w.U8(at.intensityLower, c.intensityLower);
  w.U8(at.intensityUpper, c.intensityUpper);
  w.U8(at.targetTime, c.targetTime);
  w.U16(at.accumulationTime, c.accumulationTime);
  w.Packed(at.distance, c.distance, 2);
  w.U8(at.logicSelect, c.logicSelect);
  w.U8(at.pace, c.pace);
  w.U16(at.targetStep, c.targetStep);
  w.U8(at.unitFlag, c.unitFlag);
  w.U16(at.weightPound, c.weightPound);
}
bool HasDailyWeight(Kind k) { return k == Kind::VeroTQ || k == Kind::VeroZN; }

}  // namespace

std::uint8_t PackedByte(int value) {
  // Folds into 0 to 99, negative values included, so both half-bytes are valid digits: 59 gives
  // 0x59 and 101 gives 0x01.
  value = ((value % 100) + 100) % 100;
  return static_cast<std::uint8_t>(((value / 10) << 4) | (value % 10));
}

int DayRecordBytes(Kind kind) { return kind == Kind::VeroMets ? 992 : 496; }

int RingSlots(Kind kind, Language language) {
  // METs records are twice as long, so their rings have half the slots of the normal ones: 120 to
  // 240 here, 100 to 200 on English devices.
  if (language == Language::Japanese) return kind == Kind::VeroMets ? 120 : 240;
  if (kind == Kind::VeroNormal) return 200;
  if (kind == Kind::VeroMets) return 100;
  return 240;
}

// Slot 1 starts at block 9; slot 2 at block 11, or 13 for METs. Slot 240 of the short records and
// slot 120 of METs both end at block 488, the last in memory.
int SlotFirstBlock(Kind kind, int slot) { return kFirstDayBlock + (slot - 1) * (DayRecordBytes(kind) / kBlockBytes); }

Bytes EncodeManagement(Kind kind, const ManagementContent& c) {
  Writer w(kManagementBytes);
  w.Text(0, c.versionText, 5);
  w.U8(5, c.versionNo);
  w.U8(6, c.errorCode);
  w.Text(7, c.cpuNo, 6);
  w.S32(13, c.deviceId);
  w.LongDate(17, c.date);
  w.Time(21, c.time);
  w.U8(23, c.gender);
  w.U8(24, c.age);
  w.U8(25, c.height);
  w.U8(26, c.weight);
  w.U16(27, c.targetActivityCal);
  w.U16(29, c.groupNo);
  w.U8(31, c.keyLock);
  w.U8(32, c.fixedDisplayItem);
  w.U8(33, c.memorySetting);
  w.U8(34, c.memoryDays);
  w.U8(35, c.standbySetting);
  w.U8(36, c.consciousIntensitySetting);
  w.U8(37, c.consciousDurationSetting);
  w.U8(38, c.intensityThreshold);
  w.U16(39, c.pageStart);
  w.U16(41, c.pageEnd);
  w.U16(43, c.pageNow);
  w.ShortDate(45, c.currentDate);
  w.Time(48, c.currentTime);
  w.U8(50, c.batteryLow);
  w.ShortDate(51, c.measureStartDate);
  w.Time(54, c.measureStartTime);
  w.U8(56, c.unitFlag);
  w.U16(57, c.weightPound);
  if (IsVero(kind)) w.U8(59, c.weightDecimal);
  // Slot n sits at 59 + n, so the flags fill bytes 60 to 959, between weightDecimal and the VERO
  // settings.
  for (int n = 1; n <= 900; ++n) w.U8(59 + n, c.recorded[n - 1]);
  if (IsVero(kind)) {
    w.U8(960, c.intensityLower);
    w.U8(961, c.intensityUpper);
    w.U8(962, c.targetTime);
    w.U8(963, c.pace);
    w.U16(964, c.targetStep);
    w.U8(966, c.displayItem);
    w.U8(967, c.logicSelect);
    w.U8(968, c.targetSelect);
  }
  if (HasDailyWeight(kind)) {
    w.U8(969, c.dailyWeightSelect);
    w.Time(970, c.dailyWeightTime);
  }
  return w.Take();
}

Bytes EncodeDay(Kind kind, const DayContent& c) {
  Writer w(static_cast<std::size_t>(DayRecordBytes(kind)));
  w.U8(0, c.versionNo);
  w.S32(1, c.deviceId);
  w.Text(5, c.cpuNo, 6);
  w.U8(11, c.sentFlag);
  w.U8(12, c.settingChanged);
  w.U8(13, c.batteryReplaced);
  w.U8(14, c.clearKey);
  w.U16(15, c.recordTime);
  w.LongDate(17, c.date);
  w.U8(21, c.weekDay);
  w.U8(22, c.gender);
  w.U8(23, c.age);
  w.U8(24, c.height);
  w.U8(25, c.weight);
  w.U16(26, c.targetActivityCal);
  w.U16(28, c.groupNo);
  w.U16(30, c.totalCal);
  w.U16(32, c.activityCal);
  w.Packed(34, c.steps, 3);
  for (int k = 0; k < 10; ++k) w.U16(37 + 2 * k, c.levelCounts[k]);
  w.U16(57, c.microActivity);
  w.U8(59, c.consciousIntensity);
  w.U8(60, c.consciousDuration);
  w.U8(61, c.consciousCount);
  w.U16(62, c.lowBatteryDays);
  for (int k = 0; k < 10; ++k) w.Time(64 + 2 * k, c.events[k]);

  if (kind == Kind::VeroMets) {
    // The METs record ends in this branch. Its block 0 holds the header and settings; value 240
    // opens block 2 at byte 496, and the last 8 bytes of each value block stay 0.
    WriteVeroSettings(w, kMetsRecord, c);
    // One value per byte, 240 in each of blocks 1 to 3.
    for (int i = 0; i < 720; ++i) w.U8(static_cast<std::size_t>(248 * (1 + i / 240) + i % 240), c.values[i]);
    return w.Take();
  }

  // Two values share a byte, the earlier in the upper half: 5 and then 15 give 0x5F. The 720
  // values fill bytes 84 to 443.
  for (int j = 0; j < 360; ++j)
    w.U8(84 + j, static_cast<std::uint8_t>((c.values[2 * j] & 0x0F) << 4 | (c.values[2 * j + 1] & 0x0F)));
  if (HasDailyWeight(kind)) {
    w.U16(475, c.exercise);
    w.U8(477, c.dailyWeightSelect);
    w.Time(478, c.dailyWeightTime);
  }
  if (IsVero(kind)) {
    WriteVeroSettings(w, kShortRecord, c);
  } else {
    // KR has these two fields at the same offsets as kShortRecord, but none of the other VERO
    // settings.
    w.U8(493, c.unitFlag);
    w.U16(494, c.weightPound);
  }
  return w.Take();
}

}  // namespace devimage
