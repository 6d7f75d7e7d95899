#include "CircadianDay.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double kEpochsPerMinute = 15.0;  // 4-second epochs

// Where a day line keeps each value, and how its level fields read.
struct DayLineLayout {
  int status, date, steps, activityEnergy, totalEnergy, epochs;
  int firstLevel;
  bool levelsInEpochs;  // true: epochs shown as "%-4.3f" minutes; false: the text as it stands
  int firstEvent, firstValue, toroken, exercise;
};

// A type-5 chart interface file.
constexpr DayLineLayout kWeekFileLayout{0, 1, 5, 11, 12, 8, 15, true, 54, 64, 784, 785};
// A file of several weeks.
constexpr DayLineLayout kWeeksFileLayout{1, 0, 2, 3, 4, 8, 5, false, 14, 24, 744, 785};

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

CircadianDay ParseDayLine(const std::string& line, const DayLineLayout& at) {
  const std::vector<std::string> fields = Fields(line);
  static const std::string kEmpty;
  auto field = [&](int i) -> const std::string& {
    return i < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(i)] : kEmpty;
  };
  CircadianDay day;
  day.present = true;
  day.status = Integer(field(at.status));
  day.date = field(at.date);
  day.steps = Integer(field(at.steps));
  day.activityEnergy = Integer(field(at.activityEnergy));
  day.totalEnergy = Integer(field(at.totalEnergy));
  day.activityMinutes = Number(field(at.epochs)) / kEpochsPerMinute;
  for (int e = 0; e < CircadianDay::kEvents; ++e) day.events.push_back(field(at.firstEvent + e));
  for (int n = 0; n < CircadianDay::kLevels; ++n) {
    const std::string& level = field(at.firstLevel + n);
    day.levelMinutes.push_back(at.levelsInEpochs ? LevelMinutesText(level) : Integer(level) < 0 ? "0" : level);
  }
  for (int i = 0; i < CircadianDay::kValues; ++i) {
    const double v = Number(field(at.firstValue + i));
    day.values[static_cast<std::size_t>(i)] = v >= 0 && v <= 9 ? v : 0;
  }
  day.torokenFlag = Integer(field(at.toroken));
  // A line without an exercise field (a day without data) has no exercise.
  const std::string& exercise = field(at.exercise);
  day.exercise = exercise.empty() ? -1.0f : static_cast<float>(Number(exercise));
  return day;
}

}  // namespace

CircadianDay ParseCircadianDayLine(const std::string& line) { return ParseDayLine(line, kWeekFileLayout); }

CircadianDay ParseWeeksDayLine(const std::string& line) { return ParseDayLine(line, kWeeksFileLayout); }

bool EventMinute(const std::string& event, int* minuteOfDay) {
  if (event.empty() || event == "0" || !std::isdigit(static_cast<unsigned char>(event[0]))) return false;
  const long n = std::strtol(event.c_str(), nullptr, 10);
  const long hours = n / 100, minutes = n % 100;
  if (hours > 23 || minutes > 59) return false;
  *minuteOfDay = static_cast<int>(60 * hours + minutes);
  return true;
}
