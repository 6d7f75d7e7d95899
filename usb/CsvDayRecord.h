#pragma once
// What the CSV download reads from a device: the info block (model, pages,
// used slots) and the day records, decoded into the values the CSV layouts
// write.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "DeviceRecords.h"

namespace tavo::csv {

constexpr size_t kInfoBytes = dxlayout::kManageBytes;
constexpr size_t kRecordBytes = dxlayout::kReadBufferBytes;  // read buffer of one day, in either form
constexpr size_t kMaxDays = 900;
constexpr int kTwoMinuteValues = static_cast<int>(dxlayout::day::kValueCount);

// Model types of the CSV layouts.
enum ModelType { kNoModel = -1, kKrJapanese = 0, kKrEnglish = 1, kVeroJapanese = 2, kVeroEnglish = 3, kTq = 4, kZn = 5 };

// The info block (the management area) as the download uses it.
struct InfoBlock {
  dxlayout::ManageFields fields;
  bool metsLogic = false;  // the four-block (METs) day record

  static InfoBlock Read(const std::array<uint8_t, kInfoBytes>& bytes);

  int Model() const;
  // Day slots in the ring: 240, or 120 / 100 / 200 by model and METs logic.
  int RingSize() const;
  bool MetsLogic() const { return metsLogic; }
  dxlayout::DayForm DayForm() const { return metsLogic ? dxlayout::DayForm::FourBlock : dxlayout::DayForm::TwoBlock; }
  bool LockMemory() const { return fields.MemorySetting() != 0; }
  uint16_t StartPage() const { return fields.pageStart; }
  uint16_t EndPage() const { return fields.pageEnd; }
  uint16_t CurrentPage() const { return fields.pageNow; }
  bool SlotUsed(int slot) const {
    return slot >= 1 && slot <= int(fields.slotFlags.size()) && fields.slotFlags[slot - 1] != 0;
  }
  char Cpu(int i) const { return static_cast<char>(fields.cpuNo[i]); }
};

// The used slots from the start page to the last page (the current page,
// or the end page when the current one lies outside the recording), in
// reading order
// (wrapping to slot 1 after the ring's end). Pages outside the ring come
// only from a damaged device: nothing is read then.
std::vector<int> SlotsToRead(const InfoBlock& info);

struct EventTime {
  bool present = false;
  int hour = 0, minute = 0;
};

// One day as the layouts write it: its fields as stored, and what the
// layouts work out from them.
struct DayValues {
  dxlayout::DayFields f;
  char gender = '?';  // "M" for 0, "F" for 1
  int feet = 0, inches = 0;
  std::array<EventTime, dxlayout::day::kEventCount> events{};
  std::string exerciseText, distanceText;
};

// Decodes a record of the given form through the shared day layout.
DayValues DecodeDay(const std::array<uint8_t, kRecordBytes>& record, dxlayout::DayForm form);

// "0" for 0, else the tenths as "%3.1f".
std::string TenthsText(long tenths);

}  // namespace tavo::csv
