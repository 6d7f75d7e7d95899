/*
 * Reads the look shared by all windows from the resource INI into one in-memory record, and serves
 * captions, colours and picture checks beside it. LoadCommonFormat has to run after the resource
 * INI path is set and before the getters, which otherwise return empty texts and zeros. Captions
 * and colours bypass the record and read the INI at each call.
 */
#include "core/QVFormCommonSln.h"

#include <algorithm>
#include <limits>

#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/TextTrim.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "seams/StateReset.h"

namespace {

struct CommonFormat {
  std::int16_t charset = 0;
  std::string fontName;
  std::string pickerDateFormat;
  std::string screenDateFormat;
  std::int32_t formBackColor = 0;
};
CommonFormat g_common;

// Puts a backslash before each separator so that a formatter takes it literally: "yyyy/MM/dd"
// becomes "yyyy\/MM\/dd".
std::string EscapeSeparators(const std::string& format) {
  std::string out;
  for (const char c : format) {
    if (c == '/' || c == '-' || c == '.') out += '\\';
    out += c;
  }
  return out;
}

// The whole text must be used up: "12x" gives false, though value has already become 12, so
// callers must test the result first. Empty and overflowing texts make stoll throw, which also
// gives false.
bool ParseWhole(const std::string& text, long long& value) {
  try {
    std::size_t used = 0;
    value = std::stoll(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

void LoadCommonFormat() {
  const std::string ini = GetResourceIniPath();
  CommonFormat f;
  long long charset = 0;
  // The range is checked before narrowing; an unreadable or too large value leaves the character
  // set at 0.
  if (ParseWhole(GetIniInt(ini, "VB_COMMON", "CHARSET"), charset) && charset >= std::numeric_limits<std::int16_t>::min() &&
      charset <= std::numeric_limits<std::int16_t>::max())
    f.charset = static_cast<std::int16_t>(charset);
  f.fontName = GetIniString(ini, "VB_COMMON", "FONT");
  const std::string localeShort = Ini_GetLocaleShortDate();
  // A blank LOCALE_SHORTDATE selects the resource INI's own format, escaped for the screen.
  // Otherwise both formats come from config.cnf, and the screen format is taken as it stands,
  // without escaping.
  if (TrimBlanks(localeShort).empty()) {
    f.pickerDateFormat = GetIniString(ini, "VB_COMMON", "DATE_FORMAT");
    f.screenDateFormat = EscapeSeparators(f.pickerDateFormat);
  } else {
    f.pickerDateFormat = localeShort;
    f.screenDateFormat = Ini_GetDateScreenYMD();
  }
  f.formBackColor = GetIniBackColor("VB_COMMON", "FORM_BKCOLOR");
  // Published in one step, after every value has been read.
  g_common = f;
}

std::string GetDateScreenFormat() { return g_common.screenDateFormat; }
std::string GetCommonFontName() { return g_common.fontName; }
std::int16_t GetCommonCharset() { return g_common.charset; }
std::string GetCommonPickerDateFormat() { return g_common.pickerDateFormat; }
std::int32_t GetCommonFormBackColor() { return g_common.formBackColor; }
void ResetCommonFormatForTests() { g_common = CommonFormat{}; }

namespace {
[[maybe_unused]] const bool kStateResetRegistered = platform::RegisterStateReset(ResetCommonFormatForTests);
}  // namespace

std::string GetIniCaption(const std::string& section, const std::string& key) {
  return GetIniString(GetResourceIniPath(), section, key);
}

Flag IsPictureFileExist(const std::string& path) {
  // The empty path is ruled out first and goes straight to the warning.
  if (!path.empty() && IsFileExist(path)) return kTrue;
  WriteTraceLog("1", "IsPictureFileExist", "image file not found: " + path);
  return kFalse;
}

std::int32_t GetIniBackColor(const std::string& section, const std::string& key) {
  const std::string ini = GetResourceIniPath();
  std::int32_t parts[3] = {0, 0, 0};
  const char* suffixes[3] = {"_R", "_G", "_B"};
  for (int i = 0; i < 3; ++i) {
    long long v = 0;
    const bool ok = ParseWhole(GetIniInt(ini, section, key + suffixes[i]), v);
    if (!ok || v < 0 || v > std::numeric_limits<std::int16_t>::max()) {
      WriteTraceLog("1", "GetIniBackColor", "color not found: " + section + "," + key);
      return 0;
    }
    // Values from 256 to 32767 are lowered to 255, while negative or larger ones fail above: 300
    // counts as 255, 40000 gives colour 0.
    parts[i] = static_cast<std::int32_t>(std::min<long long>(v, 255));
  }
  // Red sits in the lowest byte: 255, 128, 0 gives 255 + 256*128 = 33023. Black is 0 as well, so a
  // caller cannot tell it from a failure.
  return parts[0] + 256 * parts[1] + 65536 * parts[2];
}
