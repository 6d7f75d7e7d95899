// One operation per key of config.cnf. Each reads or writes its key at the
// moment it is called (no cache) and applies the key's default or rule.
#include "core/QVIniAccess.h"

#include <vector>

#include "core/IniFileAccess.h"
#include "core/QVCommon.h"

namespace {

// The path is fetched from the shared state at each call, so these helpers hold nothing between
// calls.
std::string Get(const char* section, const char* key) { return GetIniString(GetConfigPath(), section, key); }
// The number comes back as text, which is why the callers compare it with "1" in quotes.
std::string GetInt(const char* section, const char* key) { return GetIniInt(GetConfigPath(), section, key); }
std::int32_t Set(const char* section, const char* key, const std::string& value) {
  return WriteIniString(GetConfigPath(), section, key, value);
}
std::string Sys(const char* key) { return Get("SYSTEM", key); }

// Splits UTF-8 text into its characters.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> chars;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // A byte of the form 10xxxxxx continues the character before it; any other byte starts a new
    // one. The bytes 61 C3 A9 give two entries, "a" and "é". A continuation byte at the very start
    // has nothing to join and becomes an entry of its own, so back() is never called on an empty
    // list.
    if ((c & 0xC0) != 0x80 || chars.empty()) {
      chars.emplace_back(1, text[i]);
    } else {
      chars.back() += text[i];
    }
  }
  return chars;
}

// PROHIBIT_FILENAME/STRING_1, STRING_2 ... up to the first missing or empty
// one (99 at most), read anew at every call.
std::vector<std::string> ProhibitedCharacters() {
  std::vector<std::string> list;
  for (int n = 1; n <= 99; ++n) {
    const std::string v = GetIniString(GetConfigPath(), "PROHIBIT_FILENAME", "STRING_" + std::to_string(n));
    if (v.empty()) break;
    list.push_back(v);
  }
  return list;
}

bool IsListed(const std::vector<std::string>& list, const std::string& ch) {
  for (const auto& entry : list) {
    if (entry == ch) return true;  // an entry of more than one character never equals one
  }
  return false;
}

// Writes one to three bytes, which covers code points up to U+FFFF; WideForm passes none above
// U+FFE5. U+FF0F, for example, becomes EF BC 8F.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The full-width form of a prohibited character.
std::string WideForm(const std::string& ch) {
  std::string out;
  if (ch.size() != 1) return ch;  // already wide: unchanged by the narrow-to-wide mapping
  const char c = ch[0];
  // Backslash and both quotes are tested before the general range, which would also match them and
  // give U+FF3C, U+FF02 and U+FF07 instead of the yen sign and the curly quotes chosen here.
  if (c == '\\') {
    AppendUtf8(out, 0xFFE5);
  } else if (c == '"') {
    AppendUtf8(out, 0x201D);
  } else if (c == '\'') {
    AppendUtf8(out, 0x2019);
  } else if (c >= 0x21 && c <= 0x7E) {
    // Printable ASCII and the full-width forms run in the same order, so one offset is enough: "/"
    // is 0x2F, 14 places after 0x21, and gives U+FF0F.
    AppendUtf8(out, static_cast<char32_t>(0xFF01 + (c - 0x21)));
  } else if (c == ' ') {
    // The blank lies just below that range and has its own wide form, the ideographic space.
    AppendUtf8(out, 0x3000);
  } else {
    // Control characters and single bytes outside ASCII have no wide form here and stay as they
    // are.
    out = ch;
  }
  return out;
}

}  // namespace

std::string Ini_GetDBName() { return Sys("DB_NAME"); }
// Returned as stored; an empty text is not replaced by the default password here.
std::string Ini_GetDBPassword() { return Sys("DB_PASSWORD"); }
// Compared as plain text, so only exactly "1" switches it on, unlike LANG and LOCALE_CHECK, which
// go through the number reading first.
Flag Ini_IsCompactDB() { return ToFlag(Sys("COMPACT_DB") == "1"); }
std::string Ini_GetPollingInterval() { return Sys("POLLING_INTERVAL"); }
std::string Ini_GetRawDataPath() { return Sys("RAWDATA_PATH"); }
std::string Ini_GetTempDataPath() { return Sys("TEMPDATA_PATH"); }
std::string Ini_GetLogPath() { return Sys("LOG_PATH"); }
std::string Ini_GetLogLevel() { return Sys("LOG_LEVEL"); }
std::string Ini_GetPdfHelpName() { return Sys("PDFHELP_NAME"); }
std::string Ini_GetChartIniPath() { return Sys("CHART_INI_PATH"); }
// The key is looked up in exactly this spelling; changing it here would miss the entry in existing
// config.cnf files.
std::string Ini_GetResourceIniPath() { return Sys("RESORCE_INI_PATH"); }
std::string Ini_GetSortOrder() { return Sys("SORT_ORDER"); }
void Ini_SetSortOrder(std::int16_t order) { Set("SYSTEM", "SORT_ORDER", std::to_string(order)); }
std::string Ini_GetValidVersionNumber() { return Sys("VALID_VERSION_NUMBER"); }
std::string Ini_GetDXKRNumber() { return Sys("DXKR_NUMBER"); }
std::string Ini_GetDXVEROJpnNumber() { return Sys("DXVERO_JPN_NUMBER"); }
std::string Ini_GetDXVEROEngNumber() { return Sys("DXVERO_ENG_NUMBER"); }
std::string Ini_GetDXVEROZN200Number() { return Sys("DXVERO_ZN200_NUMBER"); }
std::string Ini_GetDXVEROZN014Number() { return Sys("DXVERO_ZN014_NUMBER"); }
Flag Ini_IsSaveRawData() { return ToFlag(Sys("SAVE_RAW_DATA") == "1"); }
std::string Ini_GetVitranoAddress() { return Sys("VITRANO_ADDRESS"); }
// Narrowed to two values, so callers never see an empty or unknown language.
std::string Ini_GetLang() { return GetInt("SYSTEM", "LANG") == "1" ? "1" : "0"; }
std::string LanguageSetCode(const std::string& lang) { return lang == "1" ? "en" : "ja"; }
std::string Ini_GetDXMetsIniPath() { return Sys("DXMETS_INI_PATH"); }
std::string Ini_GetShiftDB() { return Sys("SHIFT_DB"); }
std::string Ini_GetShiftDBAppName() { return Sys("SHIFT_DB_APPNAME"); }
Flag Ini_IsLocaleCheck() { return ToFlag(GetInt("SYSTEM", "LOCALE_CHECK") == "1"); }
std::string Ini_GetLocaleShortDate() { return Sys("LOCALE_SHORTDATE"); }
std::string Ini_GetDateScreenYMD() { return Sys("DATESCREEN_YMD"); }

// SAVE_LAST_USER governs reading only. Ini_SetLastUserID stores the ID whatever the switch says,
// so an ID saved while it was off appears once it is set to 1.
std::string Ini_GetLastUserID() {
  if (GetInt("OTHER", "SAVE_LAST_USER") != "1") return "";
  return Get("OTHER", "LAST_USER_ID");
}
std::int32_t Ini_SetLastUserID(const std::string& id) { return Set("OTHER", "LAST_USER_ID", id); }
std::string Ini_GetLastGroupID() { return Get("OTHER", "LAST_GROUP_ID"); }
std::int32_t Ini_SetLastGroupID(const std::string& id) { return Set("OTHER", "LAST_GROUP_ID", id); }
std::string Ini_GetInstitution() { return Get("OTHER", "INSTITUTION"); }
std::string Ini_GetPrinterName() { return Get("OTHER", "PRINTER"); }
std::string Ini_GetPrintPaper() { return Get("OTHER", "PAPER_SIZE"); }

// Here "0" is the value that gives kTrue; any other text, the empty one included, gives kFalse.
Flag Ini_GetDownloadDataRange() { return ToFlag(Get("DOWNLOAD", "DOWNLOAD_DATA_RANGE") == "0"); }

void Ini_GetEdfaSetting(Flag& startingDay, Flag& endingDay, std::string& lowStepCount) {
  // Only "0" switches a day off, so an empty entry leaves it on.
  startingDay = ToFlag(Get("REPORT", "EDFA_STARTING_DAY") != "0");
  endingDay = ToFlag(Get("REPORT", "EDFA_ENDING_DAY") != "0");
  lowStepCount = Get("REPORT", "EDFA_LOW_STEP_COUNT");
  // The default replaces an empty text only; a stored "0" is kept.
  if (lowStepCount.empty()) lowStepCount = "50";
}

void Ini_GetReportMax(std::string& step, std::string& actMin, std::string& totalCal, std::string& aveActMin,
                      std::string& fifth) {
  step = Get("REPORT", "MAX_STEP");
  actMin = Get("REPORT", "MAX_ACT_MIN");
  totalCal = Get("REPORT", "MAX_TOTAL_CAL");
  aveActMin = Get("REPORT", "MAX_AVE_ACT_MIN");
  fifth = aveActMin;  // no fifth key exists; nobody reads this output
}

// Fixed texts, independent of config.cnf; Ini_GetReportMax does not fall back on them by itself.
void Ini_GetReportMaxDefault(std::string& a, std::string& b, std::string& c, std::string& d, std::string& e) {
  a = "15000";
  b = "500";
  c = "100";
  d = "2000";
  e = "10000";
}

void Ini_GetModerateRange(std::string& from, std::string& to) {
  from = Get("USER_DEFAULT", "MODERATE_FROM");
  to = Get("USER_DEFAULT", "MODERATE_TO");
}

void Ini_GetUserDefaultTarget(std::string& steps, std::string& actMin, std::string& foodIntake,
                              std::string& actCal) {
  steps = Get("USER_DEFAULT", "TARGET_STEP");
  actMin = Get("USER_DEFAULT", "TARGET_ACT_MIN");
  foodIntake = Get("USER_DEFAULT", "TARGET_AVE_FOOD_INTAKE");
  actCal = Get("USER_DEFAULT", "TARGET_ACT_CAL");
}

void Ini_GetTargetExercise(std::string& exercise) { exercise = Get("USER_DEFAULT", "TARGET_EXERCISE"); }

std::string Ini_GetCSVMaxRecord() { return Get("CSV", "MAX_RECORD"); }
std::string Ini_GetCSVLoginIDPrefix() { return Get("CSV", "CSVLOGINID_PREFIX"); }
std::string Ini_GetCSVLoginIDMax() { return Get("CSV", "CSVLOGINID_MAX"); }

// kTrue means that no listed character occurs, which also holds for an empty text or an empty
// list. The list is fetched once before the loop, because building it takes up to 99 reads of the
// file.
Flag Ini_CheckProhibitChar(const std::string& text) {
  const auto list = ProhibitedCharacters();
  for (const auto& ch : Characters(text)) {
    if (IsListed(list, ch)) return kFalse;
  }
  return kTrue;
}

// Works character by character, so a byte inside a multi-byte character is never mistaken for a
// listed one. With "/" listed, "a/b" becomes "a／b"; unlisted characters pass through unchanged.
std::string Ini_ReplaceProhibitChar(const std::string& text) {
  const auto list = ProhibitedCharacters();
  std::string out;
  for (const auto& ch : Characters(text)) out += IsListed(list, ch) ? WideForm(ch) : ch;
  return out;
}

// Takes both IDs from the shared state, so it has to run while SetCurrentUser and SetCurrentGroup
// still hold the selection to be remembered.
void SaveLastSelection() {
  Ini_SetLastUserID(GetCurrentUserID());
  Ini_SetLastGroupID(GetCurrentGroupID());
}
