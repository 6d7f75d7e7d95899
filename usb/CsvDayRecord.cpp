#include "CsvDayRecord.h"

#include <cstdio>

namespace tavo::csv {
namespace {

// KR devices from this version byte on write the English layout.
constexpr int kKrEnglishVersion = 50;

}  // namespace

InfoBlock InfoBlock::Read(const std::array<uint8_t, kInfoBytes>& bytes) {
  InfoBlock info;
  info.fields = dxlayout::ReadManage(bytes);
  info.metsLogic = dxlayout::ReadVeroManage(bytes).logicSelect != 0;
  return info;
}

int InfoBlock::Model() const {
  const dxlayout::Model* model = dxlayout::FindModel(fields.ModelCode());
  if (!model) return kNoModel;
  switch (model->family) {
    case dxlayout::Family::Kr:
      return fields.versionNo == 0 ? kNoModel : fields.versionNo < kKrEnglishVersion ? kKrJapanese : kKrEnglish;
    case dxlayout::Family::Vero:
      return model->language == dxlayout::Language::English ? kVeroEnglish : kVeroJapanese;
    case dxlayout::Family::Tq:
      return kTq;
    case dxlayout::Family::Zn:
      return kZn;
  }
  return kNoModel;
}

int InfoBlock::RingSize() const {
  const dxlayout::Model* model = dxlayout::FindModel(fields.ModelCode());
  if (!model) return dxlayout::RingSlots(dxlayout::Family::Kr, false, DayForm());
  return dxlayout::RingSlots(model->family, model->language == dxlayout::Language::English, DayForm());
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

std::string TenthsText(long tenths) {
  if (tenths == 0) return "0";
  char text[32];
  std::snprintf(text, sizeof text, "%3.1f", tenths / 10.0);
  return text;
}

DayValues DecodeDay(const std::array<uint8_t, kRecordBytes>& record, dxlayout::DayForm form) {
  DayValues d;
  d.f = dxlayout::ReadDay(record, form);
  d.gender = d.f.gender == 0 ? 'M' : d.f.gender == 1 ? 'F' : '?';
  const int totalInches = static_cast<int>(d.f.heightCm * 0.39370078740157477 + 0.5);
  d.feet = totalInches / 12;
  d.inches = totalInches % 12;
  for (size_t k = 0; k < d.events.size(); ++k)
    d.events[k] = {!d.f.events[k].Unrecorded(), d.f.events[k].Hour(), d.f.events[k].Minute()};
  d.exerciseText = TenthsText(d.f.exercise);
  d.distanceText = TenthsText(d.f.distance);
  return d;
}

}  // namespace tavo::csv
