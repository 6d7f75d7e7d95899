#pragma once
// What the CSV download reads from a device: the info block (model, pages,
// used slots) and the day records, decoded into the values the CSV layouts
// write.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tavo::csv {

constexpr size_t kInfoBytes = 992;
constexpr size_t kRecordBytes = 992;  // read buffer of one day: 496 used, or 992 in the METs form
constexpr size_t kMaxDays = 900;
constexpr int kTwoMinuteValues = 720;

// Model types of the CSV layouts.
enum ModelType { kNoModel = -1, kKrJapanese = 0, kKrEnglish = 1, kVeroJapanese = 2, kVeroEnglish = 3, kTq = 4, kZn = 5 };

struct InfoBlock {
  std::array<uint8_t, kInfoBytes> bytes{};

  int Model() const;
  // Day slots in the ring: 240, or 120 / 100 / 200 by model and METs logic.
  int RingSize() const;
  bool MetsLogic() const { return bytes[967] != 0; }
  bool LockMemory() const { return bytes[33] != 0; }
  uint16_t StartPage() const { return U16(39); }
  uint16_t EndPage() const { return U16(41); }
  uint16_t CurrentPage() const { return U16(43); }
  bool SlotUsed(int slot) const { return slot >= 1 && slot <= 900 && bytes[59 + slot] != 0; }
  char Cpu(int i) const { return static_cast<char>(bytes[7 + i]); }

 private:
  uint16_t U16(size_t at) const { return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8); }
};

// The used slots from the start page to the last page (the current page,
// or the end page when the current one lies outside the recording), in
// reading order
// (wrapping to slot 1 after the ring's end). Pages outside the ring come
// only from a damaged device: nothing is read then.
std::vector<int> SlotsToRead(const InfoBlock& info);
uint16_t SlotFirstBlock(int slot, bool metsLogic);
uint16_t SlotBytes(bool metsLogic);

// Moves the METs record's settings (84..99) and first 240 two-minute values
// (248..487) to where the short record keeps them. Every byte is taken from
// the record as read, so a move never reads a byte another move overwrote.
void RearrangeMetsRecord(std::array<uint8_t, kRecordBytes>& record);

struct EventTime {
  bool present = false;
  int hour = 0, minute = 0;
};

struct DayValues {
  int year = 0, month = 0, day = 0;
  int weekday = 0;  // 1 Monday .. 7 Sunday
  char gender = '?';
  int age = 0, heightCm = 0, weightKg = 0, weightDecimal = 0;
  int feet = 0, inches = 0, weightPounds = 0;
  int targetExercise = 0, totalEnergy = 0, activityEnergy = 0;
  long steps = 0;
  std::array<long, 10> epochs{};
  long microActivity = 0;
  std::array<EventTime, 10> events{};
  std::string exerciseText, distanceText;
  int lowerBound = 0, upperBound = 0, targetActivityTime = 0, activityTime = 0;
  bool averageMode = false;
  int stride = 0, targetSteps = 0;
  bool unitFlag = false;
  std::array<uint8_t, kTwoMinuteValues> values{};
};

// Decodes a record (after RearrangeMetsRecord for the METs form).
DayValues DecodeDay(const std::array<uint8_t, kRecordBytes>& record, bool metsLogic);

// "0" for 0, else the tenths as "%3.1f".
std::string TenthsText(long tenths);

}  // namespace tavo::csv
