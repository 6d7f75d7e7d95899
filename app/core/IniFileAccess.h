#pragma once
// Generic access to INI settings files (config.cnf, the resource INI).
#include <cstdint>
#include <string>

#include "core/VbTypes.h"

std::string GetIniString(const std::string& file, const std::string& section, const std::string& key);
std::string GetIniInt(const std::string& file, const std::string& section, const std::string& key);
std::int32_t WriteIniString(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& value);
std::string IniTrimNullChar(const std::string& text);
// Finds config.cnf ("..\conf\config.cnf", else "config.cnf") and checks the
// paths it names.
Flag Ini_InitConfigPath();
