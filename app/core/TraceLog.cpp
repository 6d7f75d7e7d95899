// The trace log: one line per call, appended to trace.log in LOG_PATH, with
// a program-wide level filter and a move-aside once the file passes 1 MiB.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/QVIniAccess.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "fs/NativePath.h"
#include "profile/ProfileFile.h"
#include "seams/Clock.h"
#include "seams/StateReset.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxTraceBytes = 1048576;
constexpr std::size_t kProcedureWidth = 20;

std::string& LogLevelText() {
  static std::string level;
  return level;
}

// Leading whole number after blanks; `fallback` when there is none.
std::int32_t LeadingNumber(const std::string& text, std::int32_t fallback) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return fallback;
  std::int64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    if (value < 100000000) value = value * 10 + (text[i] - '0');
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::string FitProcedureName(const std::string& name) {
  std::string out = platform::CutToChars(name, kProcedureWidth);
  std::size_t chars = 0;
  for (unsigned char c : out) chars += (c & 0xC0) != 0x80;
  out.append(kProcedureWidth - chars, ' ');
  return out;
}

// Seconds since local midnight as a single-precision number, at most seven
// significant digits, no trailing zeros: 45296.78, or 45296 at a whole second.
std::string SecondsSinceMidnight(const platform::LocalDateTime& t) {
  const float seconds =
      static_cast<float>(t.hour * 3600 + t.minute * 60 + t.second) + static_cast<float>(t.millisecond) / 1000.0f;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(seconds));
  return buf;
}

void MoveAsideWhenFull(const std::string& file, const platform::LocalDateTime& now) {
  if (IsFileExist(file) == kFalse) return;
  std::error_code ec;
  const fs::path path(GetAbsolutePath(file));
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size <= kMaxTraceBytes) return;
  const fs::path aside(path.string() + "." + SecondsSinceMidnight(now));
  fs::copy_file(path, aside, fs::copy_options::overwrite_existing, ec);
  if (ec) return;  // keep the old file rather than lose it
  fs::remove(path, ec);
}

}  // namespace

void SetLogLevel(const std::string& level) { LogLevelText() = level; }

namespace {
[[maybe_unused]] const bool kStateResetRegistered = platform::RegisterStateReset([] { LogLevelText().clear(); });
}  // namespace

std::int32_t GetLogLevel() { return LeadingNumber(LogLevelText(), 1); }

void WriteTraceLog(const std::string& level, const std::string& procedure, const std::string& message,
                   const std::string& file) {
  // Callers write trace lines from inside their own failure handling: this
  // must return whatever happens, so every failure is absorbed here.
  try {
    if (LeadingNumber(level, 0) < GetLogLevel()) return;
    std::string target = file;
    if (target.empty()) {
      std::string folder = Ini_GetLogPath();
      MakeFolder(folder);
      target = folder + "\\trace.log";
    }
    const platform::LocalDateTime now = platform::LocalNow();
    MoveAsideWhenFull(target, now);

    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d/%02d/%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    const std::string line =
        std::string(stamp) + "|" + level + "|" + FitProcedureName(procedure) + "|" + message + "\r\n";
    std::ofstream out(platform::NativePath(target), std::ios::binary | std::ios::app);
    out << line;
  } catch (...) {
  }
}
