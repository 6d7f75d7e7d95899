#include "ChartFileFixtures.h"

#include <cstdlib>
#include <filesystem>

#include "TempTree.h"

namespace chartfix {

ChartDayRecord StoredDay(const std::string& ymd, int steps, const std::string& receiveId, int seq) {
  const ChartDate d = ChartDate::Parse(ymd);
  const int k = d.days % 97;
  ChartDayRecord r;
  r.RECEIVE_ID = receiveId;
  r.SEQ_NUM = std::to_string(seq);
  r.MEASUREMENT_DAY = d.ToYmd();
  r.WEEK_DAY = GetWeekdayNo(d.ToSlashYmd());
  r.STEP_COUNT = std::to_string(steps);
  r.TARGET_STEP = "8000";
  r.StepTargetFlag = "0";
  r.ACTIVITY = std::to_string(150 + k);
  r.TARGET_CAL = "200";
  r.CalTargetFlag = "1";
  r.ACCUMULATION_TIME = std::to_string(600 + 7 * k);
  r.TARGET_TIME = "30";
  r.TimeTargetFlag = "1";
  r.ENERGY_EXPENDITURE = std::to_string(1800 + 3 * k);
  r.SELECT_UNIT = r.DisplayUnit = "0";
  r.WEIGHT_KG = r.DisplayWeight = std::to_string(60 + k % 5) + "." + std::to_string(k % 10);
  r.WEIGHT_PAUND = "135";
  r.HEIGHT_CM = r.DisplayHeight = "170";
  r.HEIGHT_FEET = "5";
  r.HEIGHT_INCH = "7";
  r.MEASUREMENT_MODE = "0";
  r.DAXOMER = "1";
  r.GENDAR = "0";
  r.AGE = "45";
  r.DISTANCE_KM = r.DisplayDistance = std::to_string(steps / 1400) + "." + std::to_string(k % 10);
  r.DISTANCE_MILE = "1.5";
  r.LOWER_BOUND = "4";
  r.UPPER_BOUND = "7";
  for (int i = 1; i <= 9; ++i) r.Level(i) = std::to_string((10 - i) * (40 + k) + i);
  r.EVENT_1 = "0930";
  r.EVENT_2 = "1215";
  r.LatestOfDay = kTrue;
  r.DayStatus = "0";
  r.EXERCISE = std::to_string(k % 4) + "." + std::to_string((k * 3) % 10);
  return r;
}

SimulationData Plan(const char* start, const char* goal, const char* startWeight, const char* target) {
  SimulationData p;
  p.DietStart = start;
  p.DietEnd = goal;
  p.StartWeight = startWeight;
  p.TargetWeight = target;
  return p;
}

std::vector<ChartDayRecord> CalendarDays(const std::string& from, const std::string& to,
                                         const std::vector<ChartDayRecord>& stored) {
  std::vector<ChartDayRecord> days;
  const ChartDate first = ChartDate::Parse(from);
  for (ChartDate d = first; d <= ChartDate::Parse(to); d = d + 1) {
    ChartDayRecord r;
    r.MEASUREMENT_DAY = d.ToYmd();
    r.WEEK_DAY = GetWeekdayNo(d.ToSlashYmd());
    r.DayStatus = "1";
    for (const auto& s : stored) {
      if (s.MEASUREMENT_DAY == r.MEASUREMENT_DAY) r = s;
    }
    days.push_back(r);
  }
  return days;
}

std::string CompareGolden(const std::string& name, const std::string& actual) {
  const auto path = vt::test::SourceDir() / "app" / "chartdata" / "tests" / "data" / name;
  if (std::getenv("VT_UPDATE_GOLDEN") != nullptr) {
    vt::test::WriteFile(path, actual);
    return {};
  }
  if (!std::filesystem::exists(path)) return "missing golden file " + path.string();
  const std::string expected = vt::test::ReadFile(path);
  if (expected == actual) return {};
  std::size_t i = 0;
  while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
  return name + " differs at byte " + std::to_string(i) + ": expected \"" + expected.substr(i, 40) + "\", got \"" +
         actual.substr(i, 40) + "\"";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto e = text.find("\r\n", pos);
    if (e == std::string::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, e - pos));
    pos = e + 2;
  }
  return lines;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> f;
  std::size_t pos = 0;
  for (;;) {
    const auto c = line.find(',', pos);
    f.push_back(line.substr(pos, c == std::string::npos ? std::string::npos : c - pos));
    if (c == std::string::npos) return f;
    pos = c + 1;
  }
}

}  // namespace chartfix
