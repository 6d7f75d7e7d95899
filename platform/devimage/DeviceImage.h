#pragma once
// A whole Daxomer memory image built from a short description: the device's
// model, person and settings, a run of recorded days placed on the slot ring,
// realistic steps and intensities from a seed, and optional damage.
//
// Image file: the device memory verbatim, block b at bytes b*248 .. b*248+247,
// kMemoryBlocks blocks; bytes never written by the device are 0xFF.
#include <cstdint>
#include <string>
#include <vector>

#include "ImageEncoder.h"

namespace devimage {

struct Description {
  Kind kind = Kind::VeroNormal;
  Language language = Language::Japanese;
  std::string cpuNo = "DX0001";
  std::int32_t deviceId = 100001;
  int versionNo = -1;  // -1: 10 for a Japanese KR device, 200 for an English one, else 1
  Date startDate{2026, 11, 1};
  int days = 14;
  int startSlot = 1;        // slot of the first recorded day
  bool wrapRing = false;    // place the days so that they run across the ring's end
  bool lockMemory = false;  // memory setting 1: recording stops when the ring is full
  std::uint32_t seed = 1;
  TimeOfDay clock{18, 30};  // device clock on the last (current) day
  std::uint8_t gender = 0, age = 35, height = 170, weight = 65;
  std::uint8_t unitFlag = 0;
  // Damage, by day number counted from 1 among the days on the device.
  std::vector<int> erasedDays;
  std::vector<int> badBcdDays;
  std::vector<int> badEventDays;
  bool unknownVersion = false;
  bool wrongLogicByte = false;
};

// One recorded day as placed on the device.
struct PlacedDay {
  int slot = 0;
  DayContent content;
  bool erased = false;
};

struct BuiltImage {
  Bytes memory;  // kMemoryBlocks * kBlockBytes
  ManagementContent management;
  std::vector<PlacedDay> days;  // oldest first
};

BuiltImage BuildImage(const Description& description);

// The version text a device of this kind and language carries.
std::string VersionTextFor(Kind kind, Language language);

// "key=value" settings, one per argument or line: kind, lang, cpu, id,
// version, start (yyyy-mm-dd), days, slot, wrap, lock, seed, clock (hh:mm),
// gender, age, height, weight, unit, erase, badbcd, badevents (comma lists of
// day numbers), unknownversion, badlogic. Throws std::invalid_argument.
void ApplySetting(Description& description, const std::string& keyValue);
Description ParseDescription(const std::string& text);

// The sample devices written by the build, one per kind (and both rings of
// English devices).
struct Sample {
  std::string name;
  Description description;
};
std::vector<Sample> SampleDescriptions();

bool WriteImageFile(const std::string& path, const Bytes& memory);

}  // namespace devimage
