#include "CircadianDay.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kStatusField = 0, kDateField = 1, kStepsField = 5, kEpochsField = 8;
constexpr int kActivityEnergyField = 11, kTotalEnergyField = 12, kFirstLevelField = 15;
constexpr int kFirstEventField = 54, kFirstValueField = 64, kTorokenField = 784, kExerciseField = 785;
constexpr double kEpochsPerMinute = 15.0;  // 4-second epochs

// The whole line split at every comma, line ends dropped; chart files
// never quote a field.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == ',') fields.emplace_back();
    else if (c != '\r' && c != '\n') fields.back() += c;
  }
  return fields;
}

int Integer(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }
double Number(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

std::string LevelMinutesText(const std::string& epochs) {
  const double minutes = Number(epochs) / kEpochsPerMinute;
  if (minutes < 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%-4.3f", minutes);
  return buf;
}

}  // namespace

CircadianDay ParseCircadianDayLine(const std::string& line) {
  const std::vector<std::string> fields = Fields(line);
  static const std::string kEmpty;
  auto field = [&](int i) -> const std::string& {
    return i < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(i)] : kEmpty;
  };
  CircadianDay day;
  day.present = true;
  day.status = Integer(field(kStatusField));
  day.date = field(kDateField);
  day.steps = Integer(field(kStepsField));
  day.activityEnergy = Integer(field(kActivityEnergyField));
  day.totalEnergy = Integer(field(kTotalEnergyField));
  day.activityMinutes = Number(field(kEpochsField)) / kEpochsPerMinute;
  for (int e = 0; e < CircadianDay::kEvents; ++e) day.events.push_back(field(kFirstEventField + e));
  for (int n = 0; n < CircadianDay::kLevels; ++n) day.levelMinutes.push_back(LevelMinutesText(field(kFirstLevelField + n)));
  for (int i = 0; i < CircadianDay::kValues; ++i) {
    const double v = Number(field(kFirstValueField + i));
    day.values[static_cast<std::size_t>(i)] = v >= 0 && v <= 9 ? v : 0;
  }
  day.torokenFlag = Integer(field(kTorokenField));
  // A line without an exercise field (a day without data) has no exercise.
  const std::string& exercise = field(kExerciseField);
  day.exercise = exercise.empty() ? -1.0f : static_cast<float>(Number(exercise));
  return day;
}

bool EventMinute(const std::string& event, int* minuteOfDay) {
  if (event.empty() || event == "0" || !std::isdigit(static_cast<unsigned char>(event[0]))) return false;
  const long n = std::strtol(event.c_str(), nullptr, 10);
  const long hours = n / 100, minutes = n % 100;
  if (hours > 23 || minutes > 59) return false;
  *minuteOfDay = static_cast<int>(60 * hours + minutes);
  return true;
}
