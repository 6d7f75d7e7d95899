/*
 * Turns key=value text into a Description and a Description into a full memory image. BuildImage
 * works out which days the ring still holds, simulates each one, encodes it, applies the requested
 * damage and copies the bytes to the day's slot. Along the way it marks the slot in the management
 * content, which is encoded last because it needs those marks and the page numbers. The result
 * keeps the plain contents beside the bytes, so that a decoder's output can be compared with them.
 */
#include "DeviceImage.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ActivitySimulator.h"

namespace devimage {
namespace {

bool Listed(const std::vector<int>& days, int dayNumber) {
  return std::find(days.begin(), days.end(), dayNumber) != days.end();
}

int DefaultVersionNo(const Description& d) {
  if (d.kind == Kind::KR) return d.language == Language::English ? 200 : 10;
  return 1;
}

// Packed-decimal fields that no device writes: half-bytes above 9 in the
// day's month and in the steps and distance.
void SpoilPackedDecimals(Kind kind, Bytes& day) {
  // The offsets repeat the layout in ImageEncoder.cpp and must change with it: the month follows
  // the two year bytes at 17, steps start at 34, distance at 90 in the METs record and 487 in the
  // shorter VERO one. KR has no distance field.
  day[19] = 0x1A;  // month
  day[34] = 0x0F;  // steps, highest byte
  day[35] = 0xAF;
  if (kind == Kind::VeroMets) {
    day[90] = 0xFA;  // distance
  } else if (kind != Kind::KR) {
    day[487] = 0xFA;
  }
}

}  // namespace

std::string VersionTextFor(Kind kind, Language language) {
  switch (kind) {
    case Kind::KR:
      return "12820";
    case Kind::VeroTQ:
      return "zn200";
    case Kind::VeroZN:
      return "zn014";
    default:
      // VeroNormal and VeroMets share these texts; what tells them apart in the management area is
      // logicSelect, 0 or 1.
      return language == Language::English ? "26169" : "14613";
  }
}

BuiltImage BuildImage(const Description& input) {
  Description d = input;
  if (d.versionNo < 0) d.versionNo = DefaultVersionNo(d);
  const int ring = RingSlots(d.kind, d.language);
  const int total = std::max(0, d.days);
  const int kept = std::min(total, ring);
  // Loop memory keeps the newest days; locked memory stops when it is full.
  const int firstKept = d.lockMemory ? 0 : total - kept;
  int startSlot = std::clamp(d.startSlot, 1, ring);
  // Overrides the slot setting and puts half the days before the ring's end: 30 days on 100 slots
  // start at slot 86, reach 100 with the fifteenth day and go on from 1 to 15. A single day can't
  // cross the end, hence the test for two.
  if (d.wrapRing && kept >= 2) startSlot = ring - kept / 2 + 1;
  // Takes the index from startDate, not from the first kept day, so days that were overwritten
  // still advance the slot. With 130 days on 120 slots from slot 1, the oldest kept day, index 10,
  // is in slot 11.
  auto slotOf = [&](int dayIndex) { return (startSlot - 1 + dayIndex) % ring + 1; };

  BuiltImage out;
  out.memory.assign(static_cast<std::size_t>(kMemoryBlocks) * kBlockBytes, 0xFF);
  ManagementContent& m = out.management;
  m.versionText = d.unknownVersion ? "00000" : VersionTextFor(d.kind, d.language);
  m.versionNo = static_cast<std::uint8_t>(d.versionNo);
  m.cpuNo = d.cpuNo;
  m.deviceId = d.deviceId;
  m.date = d.startDate;
  m.time = TimeOfDay{9, 0};
  m.gender = d.gender;
  m.age = d.age;
  m.height = d.height;
  m.weight = d.weight;
  m.targetActivityCal = 300;
  m.groupNo = 1;
  m.memorySetting = d.lockMemory ? 1 : 0;
  m.memoryDays = static_cast<std::uint8_t>(ring);
  m.consciousIntensitySetting = 4;
  m.consciousDurationSetting = 10;
  m.intensityThreshold = 4;
  // The last simulated day, even when locked memory filled up before it; with no days it is
  // startDate.
  const Date today = AddDays(d.startDate, std::max(0, total - 1));
  m.currentDate = today;
  m.currentTime = d.clock;
  m.measureStartDate = AddDays(d.startDate, firstKept);
  m.measureStartTime = TimeOfDay{0, 0};
  m.unitFlag = d.unitFlag;
  m.weightPound = static_cast<std::uint16_t>(d.weight * 22046 / 10000);
  if (d.kind != Kind::KR) {
    m.weightDecimal = 5;
    m.intensityLower = 4;
    m.intensityUpper = 9;
    m.targetTime = 60;
    m.pace = 70;
    m.targetStep = 8000;
    m.displayItem = 1;
    // Damage value 2 differs from both values used otherwise. KR skips this block, so the setting
    // has no effect there.
    m.logicSelect = d.wrongLogicByte ? 2 : (d.kind == Kind::VeroMets ? 1 : 0);
    m.targetSelect = 0;
  }
  if (d.kind == Kind::VeroTQ || d.kind == Kind::VeroZN) {
    m.dailyWeightSelect = 1;
    m.dailyWeightTime = TimeOfDay{7, 0};
  }

  for (int i = firstKept; i < firstKept + kept; ++i) {
    // Damage lists count kept days from 1, so after an overrun day 1 is the oldest day still on
    // the ring, not startDate.
    const int dayNumber = i - firstKept + 1;
    // Only the last simulated day ends at the clock. A locked ring that filled up earlier holds
    // nothing but full days.
    const bool current = i == total - 1;
    PlacedDay placed;
    placed.slot = slotOf(i);
    placed.content = SimulateDay(d, i, current ? d.clock.hour * 60 + d.clock.minute : 1440);
    if (Listed(d.badEventDays, dayNumber)) {
      const TimeOfDay bad[] = {{24, 0}, {12, 60}, {25, 61}, {99, 99}};
      // Changed before encoding, so the kept content and the bytes agree on these times.
      for (int k = 0; k < 4; ++k) placed.content.events[k] = bad[k];
    }
    Bytes bytes = EncodeDay(d.kind, placed.content);
    // Done on the bytes after encoding, because PackedByte can't produce a half-byte above 9. The
    // kept content still has the original month, steps and distance.
    if (Listed(d.badBcdDays, dayNumber)) SpoilPackedDecimals(d.kind, bytes);
    if (Listed(d.erasedDays, dayNumber)) {
      // Comes last, so erasing wins over other damage to the same day. The slot is still marked as
      // recorded below, and the content stays as simulated, with the erased flag set.
      std::fill(bytes.begin(), bytes.end(), 0xFF);
      placed.erased = true;
    }
    const std::size_t at = static_cast<std::size_t>(SlotFirstBlock(d.kind, placed.slot)) * kBlockBytes;
    std::copy(bytes.begin(), bytes.end(), out.memory.begin() + static_cast<std::ptrdiff_t>(at));
    m.recorded[placed.slot - 1] = 1;
    out.days.push_back(std::move(placed));
  }
  if (kept > 0) {
    m.pageStart = static_cast<std::uint16_t>(slotOf(firstKept));
    m.pageNow = static_cast<std::uint16_t>(slotOf(firstKept + kept - 1));
    // When the days cross the ring's end, pageNow is below pageStart and pageEnd is the last slot:
    // start 86, now 15, end 100. Otherwise it equals pageNow. With no days all three stay 0.
    m.pageEnd = m.pageNow < m.pageStart ? static_cast<std::uint16_t>(ring) : m.pageNow;
  }
  // Fills blocks 0 to 3. Blocks 4 to 8, before the first day slot, keep their 0xFF.
  const Bytes management = EncodeManagement(d.kind, m);
  std::copy(management.begin(), management.end(), out.memory.begin());
  return out;
}

namespace {

// An empty value gives an empty list, but an empty item, as in "1,,3", makes std::stoi throw.
// Order and duplicates don't matter, since the lists are only searched.
std::vector<int> DayList(const std::string& value) {
  std::vector<int> out;
  std::stringstream in(value);
  std::string item;
  while (std::getline(in, item, ',')) out.push_back(std::stoi(item));
  return out;
}

Kind ParseKind(std::string v) {
  if (v.rfind("DXKIND_", 0) == 0) v = v.substr(7);
  if (v == "KR") return Kind::KR;
  if (v == "VERO_NORMAL") return Kind::VeroNormal;
  if (v == "VERO_METS") return Kind::VeroMets;
  if (v == "VERO_TQ") return Kind::VeroTQ;
  if (v == "VERO_ZN") return Kind::VeroZN;
  throw std::invalid_argument("unknown kind: " + v);
}

// Other text, a misspelt "yes" included, means off and raises no error.
bool Switch(const std::string& v) { return v == "1" || v == "yes" || v == "true"; }

}  // namespace

void ApplySetting(Description& d, const std::string& keyValue) {
  const auto eq = keyValue.find('=');
  if (eq == std::string::npos) throw std::invalid_argument("expected key=value: " + keyValue);
  const std::string key = keyValue.substr(0, eq);
  const std::string value = keyValue.substr(eq + 1);
  try {
    if (key == "kind") {
      d.kind = ParseKind(value);
    } else if (key == "lang") {
      if (value != "JPN" && value != "ENG") throw std::invalid_argument("lang is JPN or ENG");
      d.language = value == "ENG" ? Language::English : Language::Japanese;
    } else if (key == "cpu") {
      d.cpuNo = value;
    } else if (key == "id") {
      d.deviceId = std::stoi(value);
    } else if (key == "version") {
      d.versionNo = std::stoi(value);
    } else if (key == "start") {
      char dash1 = 0, dash2 = 0;
      // Reading an int stops at the dash, which then lands in dash1 or dash2. So 2026/11/01 reads
      // without a stream error but fails the dash test.
      std::stringstream in(value);
      in >> d.startDate.year >> dash1 >> d.startDate.month >> dash2 >> d.startDate.day;
      if (!in || dash1 != '-' || dash2 != '-') throw std::invalid_argument("start is yyyy-mm-dd");
    } else if (key == "days") {
      d.days = std::stoi(value);
    } else if (key == "slot") {
      d.startSlot = std::stoi(value);
    } else if (key == "wrap") {
      d.wrapRing = Switch(value);
    } else if (key == "lock") {
      d.lockMemory = Switch(value);
    } else if (key == "seed") {
      d.seed = static_cast<std::uint32_t>(std::stoul(value));
    } else if (key == "clock") {
      const auto colon = value.find(':');
      if (colon == std::string::npos) throw std::invalid_argument("clock is hh:mm");
      d.clock = TimeOfDay{std::stoi(value.substr(0, colon)), std::stoi(value.substr(colon + 1))};
    } else if (key == "gender") {
      d.gender = static_cast<std::uint8_t>(std::stoi(value));
    } else if (key == "age") {
      d.age = static_cast<std::uint8_t>(std::stoi(value));
    } else if (key == "height") {
      d.height = static_cast<std::uint8_t>(std::stoi(value));
    } else if (key == "weight") {
      d.weight = static_cast<std::uint8_t>(std::stoi(value));
    } else if (key == "unit") {
      d.unitFlag = static_cast<std::uint8_t>(std::stoi(value));
    } else if (key == "erase") {
      d.erasedDays = DayList(value);
    } else if (key == "badbcd") {
      d.badBcdDays = DayList(value);
    } else if (key == "badevents") {
      d.badEventDays = DayList(value);
    } else if (key == "unknownversion") {
      d.unknownVersion = Switch(value);
    } else if (key == "badlogic") {
      d.wrongLogicByte = Switch(value);
    } else {
      throw std::invalid_argument("unknown setting: " + key);
    }
  } catch (const std::logic_error& e) {
    // std::invalid_argument and std::out_of_range from std::stoi are both logic errors, so a bad
    // number, a bad value and an unknown key all leave as one type with the key in front.
    throw std::invalid_argument(key + ": " + e.what());
  }
}

Description ParseDescription(const std::string& text) {
  Description d;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    // "#" starts a comment only at the beginning of a line; later in the line it is part of the
    // value. Settings apply in order over the defaults, so a repeated key keeps its last value.
    if (first == std::string::npos || line[first] == '#') continue;
    ApplySetting(d, line.substr(first));
  }
  return d;
}

std::vector<Sample> SampleDescriptions() {
  auto make = [](const char* name, Kind kind, Language lang, const char* cpu, int days, std::uint32_t seed) {
    Sample s;
    s.name = name;
    s.description.kind = kind;
    s.description.language = lang;
    s.description.cpuNo = cpu;
    s.description.deviceId = static_cast<std::int32_t>(seed) * 1000 + 7;
    s.description.days = days;
    // Counts back from a fixed last day, so the samples all end on the same date whatever their
    // length.
    s.description.startDate = AddDays(Date{2026, 12, 16}, -(days - 1));
    s.description.seed = seed;
    return s;
  };
  std::vector<Sample> out = {
      make("kr-jpn", Kind::KR, Language::Japanese, "KR0001", 21, 11),
      make("vero-normal-jpn", Kind::VeroNormal, Language::Japanese, "VN0001", 28, 12),
      make("vero-mets-jpn", Kind::VeroMets, Language::Japanese, "VM0001", 28, 13),
      make("vero-tq", Kind::VeroTQ, Language::Japanese, "TQ0001", 14, 14),
      make("vero-zn", Kind::VeroZN, Language::Japanese, "ZN0001", 14, 15),
      make("vero-normal-eng", Kind::VeroNormal, Language::English, "VE0001", 21, 16),
      make("vero-mets-eng", Kind::VeroMets, Language::English, "ME0001", 30, 17),
  };
  // Relies on the English METs sample being the last in the list.
  out.back().description.wrapRing = true;  // a ring that has run past its end
  return out;
}

bool WriteImageFile(const std::string& path, const Bytes& memory) {
  // Binary mode keeps the bytes unchanged on platforms that translate line ends. A path that can't
  // be opened throws nothing: the write does nothing and the function returns false.
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(memory.data()), static_cast<std::streamsize>(memory.size()));
  return static_cast<bool>(f);
}

}  // namespace devimage
