#include "CsvDayRecord.h"

#include <cstdio>
#include <cstring>

namespace tavo::csv {
namespace {

int Bcd(uint8_t b) { return (b >> 4) * 10 + (b & 0x0F); }
int U16(const std::array<uint8_t, kRecordBytes>& r, size_t at) { return r[at] | r[at + 1] << 8; }

}  // namespace

int InfoBlock::Model() const {
  const std::string code(reinterpret_cast<const char*>(bytes.data()), 5);
  const int version = bytes[5];
  if (code == "12820") return version == 0 ? kNoModel : version < 50 ? kKrJapanese : kKrEnglish;
  if (code == "14613") return kVeroJapanese;
  if (code == "26169") return kVeroEnglish;
  if (code == "zn200") return kTq;
  if (code == "zn014") return kZn;
  return kNoModel;
}

int InfoBlock::RingSize() const {
  const int model = Model();
  if (model == kVeroJapanese && MetsLogic()) return 120;
  if (model == kVeroEnglish) return MetsLogic() ? 100 : 200;
  return 240;
}

std::vector<int> SlotsToRead(const InfoBlock& info) {
  const int ring = info.RingSize();
  const int start = info.StartPage(), end = info.EndPage(), now = info.CurrentPage();
  int last;
  // A current page below the start page, with the end page at or past the
  // start, is a ring that wrapped: its newest days lie from slot 1 to the
  // current page and are read too (stopping at the end page would lose them).
  if (start < end)
    last = (start <= now && now <= end) || (now >= 1 && now < start) ? now : end;
  else
    last = (now >= start || now <= end) ? now : end;
  std::vector<int> slots;
  if (start < 1 || start > ring || last < 1 || last > ring) return slots;
  const bool wraps = last < start;
  for (int t = start;; t = (wraps && t == ring) ? 1 : t + 1) {
    if (info.SlotUsed(t)) slots.push_back(t);
    if (t == last) break;
  }
  return slots;
}

uint16_t SlotFirstBlock(int slot, bool metsLogic) {
  return static_cast<uint16_t>(metsLogic ? 4 * slot + 5 : 2 * slot + 7);
}

uint16_t SlotBytes(bool metsLogic) { return metsLogic ? 992 : 496; }

void RearrangeMetsRecord(std::array<uint8_t, kRecordBytes>& record) {
  const auto read = record;
  for (int k = 0; k < 15; ++k) record[481 + k] = read[84 + k];
  record[480] = read[99];
  std::memcpy(record.data() + 84, read.data() + 248, 240);
}

std::string TenthsText(long tenths) {
  if (tenths == 0) return "0";
  char text[32];
  std::snprintf(text, sizeof text, "%3.1f", tenths / 10.0);
  return text;
}

DayValues DecodeDay(const std::array<uint8_t, kRecordBytes>& r, bool metsLogic) {
  DayValues d;
  d.year = Bcd(r[17]) * 100 + Bcd(r[18]);
  d.month = Bcd(r[19]);
  d.day = Bcd(r[20]);
  d.weekday = r[21];
  d.gender = r[22] == 0 ? 'M' : r[22] == 1 ? 'F' : '?';
  d.age = r[23];
  d.heightCm = r[24];
  d.weightKg = r[25];
  d.targetExercise = U16(r, 26);
  d.totalEnergy = U16(r, 30);
  d.activityEnergy = U16(r, 32);
  d.steps = Bcd(r[34]) * 10000L + Bcd(r[35]) * 100L + Bcd(r[36]);
  for (int k = 0; k < 10; ++k) d.epochs[k] = U16(r, 37 + 2 * k);
  d.microActivity = U16(r, 57);
  for (int k = 0; k < 10; ++k) {
    const uint8_t h = r[64 + 2 * k], m = r[65 + 2 * k];
    d.events[k] = {h != 0xFF && m != 0xFF, Bcd(h), Bcd(m)};
  }
  d.exerciseText = TenthsText(U16(r, 475));
  d.weightDecimal = r[480];
  d.lowerBound = r[482];
  d.upperBound = r[483];
  d.targetActivityTime = r[484];
  d.activityTime = U16(r, 485);
  d.distanceText = TenthsText(Bcd(r[487]) * 100L + Bcd(r[488]));
  d.averageMode = r[489] != 0;
  d.stride = r[490];
  d.targetSteps = U16(r, 491);
  d.unitFlag = r[493] != 0;
  d.weightPounds = U16(r, 494);
  const int totalInches = static_cast<int>(d.heightCm * 0.39370078740157477 + 0.5);
  d.feet = totalInches / 12;
  d.inches = totalInches % 12;
  if (metsLogic) {
    for (int i = 0; i < kTwoMinuteValues; ++i) {
      static constexpr size_t kFrom[3] = {84, 496, 744};
      d.values[i] = r[kFrom[i / 240] + i % 240];
    }
  } else {
    for (int j = 0; j < kTwoMinuteValues / 2; ++j) {
      d.values[2 * j] = r[84 + j] >> 4;
      d.values[2 * j + 1] = r[84 + j] & 0x0F;
    }
  }
  return d;
}

}  // namespace tavo::csv
