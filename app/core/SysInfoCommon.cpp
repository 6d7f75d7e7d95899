/*
 * Turns the locale's short date pattern and separator into four date formats, stores them in
 * config.cnf, and prints dates from such formats. InitProgramDateFormat drives the storing: it
 * checks that the locale has date formats of its own, then lets GetProgramDateFormat split the
 * pattern at the separator and translate the three parts. A pattern that cannot be translated
 * leaves the month-day-year defaults. Separator and pattern come from g_source while one is set,
 * but FormatDateByPattern takes month and weekday names from the system locale in either case.
 */
#include "core/SysInfoCommon.h"

#include <QLocale>
#include <vector>

#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "seams/StateReset.h"

namespace {

// Not owned: the source must stay alive until it is replaced or set back to null. Null means the
// system locale.
const LocaleDateSource* g_source = nullptr;

// Qt gives no separator setting of its own: the separator is the first
// character of the short pattern that is neither a field letter nor a quote.
bool SystemSeparator(std::string& out) {
  // "dd.MM.yyyy" gives "."; a pattern of letters and quotes alone gives false.
  const QString pattern = QLocale::system().dateFormat(QLocale::ShortFormat);
  for (const QChar c : pattern) {
    if (!c.isLetter() && c != QLatin1Char('\'')) {
      out = QString(c).toStdString();
      return true;
    }
  }
  return false;
}

bool SystemPattern(std::string& out) {
  const QString pattern = QLocale::system().dateFormat(QLocale::ShortFormat);
  if (pattern.isEmpty()) return false;
  out = pattern.toStdString();
  return true;
}

// The C locale's short pattern ("d MMM yyyy", blanks between) is Qt's
// stand-in, not a format anyone chose.
std::string SystemFormatless() {
  const QLocale locale = QLocale::system();
  return locale.language() == QLocale::C ? locale.name().toStdString() : std::string();
}

std::string FormatlessLocaleName() {
  if (!g_source) return SystemFormatless();
  return g_source->formatless ? g_source->formatless() : std::string();
}

// Keeps empty parts, so a separator at the end of the pattern adds a fourth part and
// GetProgramDateFormat refuses it.
std::vector<std::string> SplitAll(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  // An empty separator is found at every position without moving on, so the loop below would never
  // end.
  if (separator.empty()) return {text};
  std::size_t start = 0;
  for (std::size_t pos; (pos = text.find(separator, start)) != std::string::npos; start = pos + separator.size())
    parts.push_back(text.substr(start, pos - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The same four texts GetProgramDateFormat builds from the pattern "M/d/yyyy" with the separator
// "/".
constexpr const char* kDefaultPicker = "MM/dd/yyyy";
constexpr const char* kDefaultScreen = "MM\\/dd\\/yyyy";
constexpr const char* kDefaultChartYmd = "%m/%d/%Y";
constexpr const char* kDefaultChartMda = "%m/%d(%a)";

std::string CurrentSeparator() {
  std::string separator;
  // A source whose function is not set counts as a failed read; calling an empty std::function
  // would throw.
  const bool ok = g_source ? g_source->separator && g_source->separator(separator) : SystemSeparator(separator);
  return ok && !separator.empty() ? separator : "/";
}

// Pads only: a value already wider than the width keeps all its digits.
std::string ZeroPadded(int value, int width) {
  std::string s = std::to_string(value);
  while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
  return s;
}

}  // namespace

// On kFalse the outputs are not restored: the separator may already be filled when reading the
// pattern fails.
Flag GetSystemLocaleDateInfo(std::string& separator, std::string& pattern) {
  const bool sepOk = g_source ? g_source->separator && g_source->separator(separator) : SystemSeparator(separator);
  if (!sepOk) {
    WriteTraceLog("1", "GetSystemLocaleDateInfo", "GetLocaleInfo LOCALE_SDATE Err");
    return kFalse;
  }
  const bool patOk =
      g_source ? g_source->shortDatePattern && g_source->shortDatePattern(pattern) : SystemPattern(pattern);
  if (!patOk) {
    WriteTraceLog("1", "GetSystemLocaleDateInfo", "GetLocaleInfo LOCALE_SSHORTDATE Err");
    return kFalse;
  }
  // The locale query hands back a NUL-terminated buffer.
  separator = TrimNullChar(separator);
  pattern = TrimNullChar(pattern);
  return kTrue;
}

// Appends to its outputs, so they must come in empty, and on kFalse they may hold half-built
// formats. For "d/M/yyyy" and "/" the results are "dd/MM/yyyy", "dd\/MM\/yyyy", "%d/%m/%Y" and
// "%d/%m(%a)".
Flag GetProgramDateFormat(std::string& picker, std::string& screen, std::string& chartYmd,
                          std::string& chartMda) {
  std::string separator, pattern;
  if (!GetSystemLocaleDateInfo(separator, pattern)) {
    WriteTraceLog("1", "GetProgramDateFormat", "GetSystemLocaleDateInfo Err");
    return kFalse;
  }
  const std::vector<std::string> parts = SplitAll(pattern, separator);
  if (parts.size() != 3) {
    WriteTraceLog("1", "GetProgramDateFormat", "DateSeparator Err");
    return kFalse;
  }
  bool monthDaySeparated = false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Only the first letter decides the field, so "d" and "dd" both become two-digit days. An
    // empty part falls to the default case.
    const char first = parts[i].empty() ? '\0' : parts[i][0];
    bool monthOrDay = true;
    switch (first) {
      case 'y':
      case 'Y':
        picker += "yyyy";
        screen += "yyyy";
        chartYmd += "%Y";
        monthOrDay = false;
        break;
      case 'm':
      case 'M':
        picker += "MM";
        screen += "MM";
        chartYmd += "%m";
        chartMda += "%m";
        break;
      case 'd':
      case 'D':
        picker += "dd";
        screen += "dd";
        chartYmd += "%d";
        chartMda += "%d";
        break;
      // A part that starts with a blank also ends here, such as " M" from "d. M. yyyy" split at
      // ".".
      default:
        WriteTraceLog("1", "GetSystemShortDateFormat", "Other than YMD LOCALE_SSHORTDATE:" + pattern);
        return kFalse;
    }
    if (i < 2) {
      picker += separator;
      chartYmd += separator;
      // The backslash makes FormatDateByPattern copy the separator as it stands; a bare "/" would
      // be looked up in the locale again.
      screen += "\\" + separator;
      // The month-day format leaves out the year, so it takes one separator, after whichever of
      // month and day comes first. "yyyy-MM-dd" adds nothing after the year and gives "%m-%d(%a)".
      if (monthOrDay && !monthDaySeparated) {
        chartMda += separator;
        monthDaySeparated = true;
      }
    }
  }
  chartMda += "(%a)";
  return kTrue;
}

namespace {

// These names must match the keys InitProgramDateFormat writes, or the check would look at other
// settings than the ones it protects.
constexpr const char* kDateKeys[] = {"LOCALE_SHORTDATE", "DATESCREEN_YMD", "DATEGRAPH_YMD", "DATEGRAPH_MDA"};

bool AllDateKeysConfigured(const std::string& config) {
  for (const char* key : kDateKeys)
    if (GetIniString(config, "SYSTEM", key).find_first_not_of(" \t") == std::string::npos) return false;
  return true;
}

}  // namespace

// Under a locale with date formats the four keys are rewritten on each call, so values edited by
// hand do not last there.
void InitProgramDateFormat() {
  const std::string formatless = FormatlessLocaleName();
  if (!formatless.empty()) {
    const bool configured = AllDateKeysConfigured(GetConfigPath());
    WriteTraceLog("1", "InitProgramDateFormat",
                  "Locale " + formatless + " has no short date format: " +
                      (configured ? "the date formats of config.cnf are used"
                                  : "the default date formats are written to config.cnf"));
    if (configured) return;
  }
  std::string picker = kDefaultPicker, screen = kDefaultScreen, chartYmd = kDefaultChartYmd,
              chartMda = kDefaultChartMda;
  // Built into separate texts because a failed build can leave partial ones; the defaults are
  // replaced only when all four are complete.
  std::string p, s, y, m;
  if (formatless.empty() && GetProgramDateFormat(p, s, y, m)) {
    picker = p;
    screen = s;
    chartYmd = y;
    chartMda = m;
  }
  const std::string config = GetConfigPath();
  WriteIniString(config, "SYSTEM", "LOCALE_SHORTDATE", picker);
  WriteIniString(config, "SYSTEM", "DATESCREEN_YMD", screen);
  WriteIniString(config, "SYSTEM", "DATEGRAPH_YMD", chartYmd);
  WriteIniString(config, "SYSTEM", "DATEGRAPH_MDA", chartMda);
}

// Walks the pattern once, taking an escape, a run of one field letter, or a single character at a
// time. "dd\/MM\/yyyy" gives "05/03/2024" for 5 March 2024.
std::string FormatDateByPattern(const QDate& date, const std::string& pattern) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    // Tested before the field letters, so an escaped "d" stays a letter. A backslash at the very
    // end prints nothing.
    if (c == '\\') {
      if (i + 1 < pattern.size()) out += pattern[i + 1];
      i += 2;
      continue;
    }
    const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    if (lower == 'y' || lower == 'm' || lower == 'd') {
      // The run goes on across upper and lower case, so "Mm" is one two-digit month and not two
      // fields.
      std::size_t run = 1;
      while (i + run < pattern.size() && (pattern[i + run] == c || pattern[i + run] == lower ||
                                          pattern[i + run] == static_cast<char>(lower - ('a' - 'A'))))
        ++run;
      const QLocale locale = QLocale::system();
      const QLocale::FormatType nameForm = run >= 4 ? QLocale::LongFormat : QLocale::ShortFormat;
      // One or two letters give the last two digits of the year, three or more the year padded to
      // four.
      if (lower == 'y')
        out += run >= 3 ? ZeroPadded(date.year(), 4) : ZeroPadded(date.year() % 100, 2);
      else if (lower == 'm')
        out += run >= 3   ? locale.monthName(date.month(), nameForm).toStdString()
               : run == 2 ? ZeroPadded(date.month(), 2)
                          : std::to_string(date.month());
      else
        out += run >= 3   ? locale.dayName(date.dayOfWeek(), nameForm).toStdString()
               : run == 2 ? ZeroPadded(date.day(), 2)
                          : std::to_string(date.day());
      i += run;
      continue;
    }
    out += c == '/' ? CurrentSeparator() : std::string(1, c);
    ++i;
  }
  return out;
}

void SetLocaleDateSourceForTests(const LocaleDateSource* source) { g_source = source; }

namespace {
// The constant exists for its initialiser, which registers a reset that drops the test source.
[[maybe_unused]] const bool kStateResetRegistered = platform::RegisterStateReset([] { g_source = nullptr; });
}  // namespace
