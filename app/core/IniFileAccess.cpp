// Generic access to INI settings files, and the start-up step that finds
// config.cnf and checks the files it names. Nothing is cached: every call
// goes to the file.
#include "core/IniFileAccess.h"

#include "core/QVCommon.h"
#include "core/UtilCommon.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileUpgrade.h"

namespace {

constexpr int kValueBufferChars = 256;  // at most 255 characters come back

// A settings value that names a file which must exist.
bool NamesExistingFile(const std::string& value) { return !value.empty() && IsFileExist(value) != kFalse; }

}  // namespace

std::string GetIniString(const std::string& file, const std::string& section, const std::string& key) {
  if (file.empty()) return "";
  return IniTrimNullChar(platform::ProfileGetString(file, section, key, "", kValueBufferChars));
}

std::string GetIniInt(const std::string& file, const std::string& section, const std::string& key) {
  if (file.empty()) return "0";
  return std::to_string(platform::ProfileGetInt(file, section, key, 0));
}

std::int32_t WriteIniString(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& value) {
  if (file.empty()) return 0;
  const std::int32_t written = platform::ProfileWriteString(file, section, key, value);
  // An upgrade of the settings tells the program's own values from the
  // user's changes by this record.
  if (written) platform::RecordProgramWrite(file, section, key, value);
  return written;
}

std::string IniTrimNullChar(const std::string& text) { return TrimNullChar(text); }

Flag Ini_InitConfigPath() {
  std::string config;
  if (IsFileExist("..\\conf\\config.cnf") != kFalse) {
    config = "..\\conf\\config.cnf";
  } else if (IsFileExist("config.cnf") != kFalse) {
    config = "config.cnf";
  } else {
    return kFalse;
  }
  SetConfigPath(config);

  const std::string resourceIni = GetIniString(config, "SYSTEM", "RESORCE_INI_PATH");
  if (!NamesExistingFile(resourceIni)) return kFalse;
  SetResourceIniPath(resourceIni);

  if (!NamesExistingFile(GetIniString(config, "SYSTEM", "CHART_INI_PATH"))) return kFalse;

  const std::string metsIni = GetIniString(config, "SYSTEM", "DXMETS_INI_PATH");
  if (NamesExistingFile(metsIni)) SetDXMetsIniPath(metsIni);
  return kTrue;
}
