/*
 * Finds which file a setting should be read from, then reads it as text or as a number. Both read
 * methods pass through ChartSettingSource, which checks the whole file first, then the key, and
 * falls back to the shipped copy. Problems go through LogOnce, whose set of texts is shared by all
 * readers in the process and guarded by a mutex.
 */
#include "CIniReader.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>

#include "GraphLog.h"
#include "GraphText.h"
#include "fs/NativePath.h"
#include "profile/ProfileFile.h"

namespace {
constexpr int kBufferChars = 10000;

// What is wrong with a settings file as a whole, or "" when it is sound.
std::string FileProblem(const std::string& file) {
  std::ifstream in(platform::NativePath(file), std::ios::binary);
  if (!in) return "missing or unreadable";
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file saved as UTF-16 also ends up here, since its plain Latin letters carry zero bytes.
  if (text.find('\0') != std::string::npos) return "damaged (binary bytes)";
  std::size_t line = 0;
  while (line < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t", line);
    const std::size_t end = text.find('\n', line);
    // The bracket must be the first thing on its line apart from blanks: "  [A]" counts as a
    // section, "x=[1]" does not. On a last line without a line feed, end is npos, which is greater
    // than any position found, so the comparisons still hold.
    if (start != std::string::npos && start < end && text[start] == '[' &&
        text.find(']', start) < end)
      return "";
    if (end == std::string::npos) break;
    line = end + 1;
  }
  return "damaged (no section)";
}

// Each problem goes to the graph log once per run.
void LogOnce(const std::string& text) {
  static std::mutex mu;
  static std::set<std::string> told;
  std::lock_guard<std::mutex> lock(mu);
  // insert reports true only for a text not yet in the set, so two different problems with one key
  // are both logged, while a repeat is dropped.
  if (told.insert(text).second) writeLog(kGraphLogPath, "%s", text.c_str());
}

std::string FileName(const std::string& file) {
  return std::filesystem::path(platform::NativePath(file)).filename().string();
}

}  // namespace

std::string ChartSettingsDefaults(const std::string& file) {
  const std::filesystem::path native(platform::NativePath(file));
  return (native.parent_path().parent_path() / "app" / "defaults" / native.filename()).string();
}

void LogChartSetting(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& problem) {
  LogOnce(FileName(file) + ": [" + section + "] " + key + problem);
}

std::string ChartSettingSource(const std::string& file, const std::string& section, const std::string& key) {
  // The file is examined again for each key, so one that is repaired or damaged during a run is
  // treated accordingly from the next read on.
  const std::string problem = FileProblem(file);
  if (problem.empty() && platform::ProfileHasKey(file, section, key)) return file;
  const std::string defaults = ChartSettingsDefaults(file);
  const bool shipped = defaults != platform::NativePath(file) && platform::ProfileHasKey(defaults, section, key);
  if (!problem.empty()) {
    // A problem with the file as a whole is logged in place of the single keys, so a missing file
    // gives one entry and not one for each setting.
    LogOnce(platform::NativePath(file) + ": " + problem);
  } else if (shipped || !std::filesystem::exists(defaults)) {
    // A key the shipped copy lacks as well is an optional one: not a fault.
    LogChartSetting(file, section, key, " missing");
  }
  return shipped ? defaults : file;
}

std::string CIniReader::ReadString(const std::string& file, const std::string& section,
                                   const std::string& key, const std::string& defaultText) const {
  const std::string& f = file.empty() ? path_ : file;
  std::string value =
      platform::ProfileGetString(ChartSettingSource(f, section, key), section, key, defaultText, kBufferChars);
  // The replacement runs on whatever came back, so a marker in the caller's default text is turned
  // into a line feed as well.
  ReplaceAll(value, "__YN__", "\n");
  return value;
}

int CIniReader::ReadStringToInt(const std::string& file, const std::string& section,
                                const std::string& key, int defaultNumber) const {
  const std::string& f = file.empty() ? path_ : file;
  const long value = platform::ProfileGetInt(ChartSettingSource(f, section, key), section, key, defaultNumber);
  // Matters where long is wider than int: 3000000000 becomes 2147483647, while a bare cast would
  // typically give -1294967296.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
