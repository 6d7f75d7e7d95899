#pragma once
// One operation per key of config.cnf, each with its default and rule.
// Nothing is cached: every call reads or writes the file at once.
#include <cstdint>
#include <string>

#include "core/VbTypes.h"

std::string Ini_GetDBName();
std::string Ini_GetDBPassword();
Flag Ini_IsCompactDB();
std::string Ini_GetPollingInterval();
std::string Ini_GetRawDataPath();
std::string Ini_GetTempDataPath();
std::string Ini_GetLogPath();
std::string Ini_GetLogLevel();
std::string Ini_GetPdfHelpName();
std::string Ini_GetChartIniPath();
std::string Ini_GetResourceIniPath();
std::string Ini_GetSortOrder();
void Ini_SetSortOrder(std::int16_t order);
std::string Ini_GetValidVersionNumber();
std::string Ini_GetDXKRNumber();
std::string Ini_GetDXVEROJpnNumber();
std::string Ini_GetDXVEROEngNumber();
std::string Ini_GetDXVEROZN200Number();
std::string Ini_GetDXVEROZN014Number();
Flag Ini_IsSaveRawData();
std::string Ini_GetVitranoAddress();
// SYSTEM/LANG, the one rule of the program and of its set-up (the set-up
// asks app/language-code): "1" (English) when the value reads as the
// number 1 (blanks and one pair of quotes around it, leading zeros and
// text after the digits aside), "0" (Japanese) for everything else,
// a missing key included.
std::string Ini_GetLang();
// The folder of a language's set (app/lang/<code>/): "en" for "1", "ja"
// otherwise.
std::string LanguageSetCode(const std::string& lang);
std::string Ini_GetDXMetsIniPath();
std::string Ini_GetShiftDB();
std::string Ini_GetShiftDBAppName();
Flag Ini_IsLocaleCheck();
std::string Ini_GetLocaleShortDate();
std::string Ini_GetDateScreenYMD();
std::string Ini_GetLastUserID();
std::int32_t Ini_SetLastUserID(const std::string& id);
std::string Ini_GetLastGroupID();
std::int32_t Ini_SetLastGroupID(const std::string& id);
std::string Ini_GetInstitution();
std::string Ini_GetPrinterName();
std::string Ini_GetPrintPaper();
Flag Ini_GetDownloadDataRange();
void Ini_GetEdfaSetting(Flag& startingDay, Flag& endingDay, std::string& lowStepCount);
void Ini_GetReportMax(std::string& step, std::string& actMin, std::string& totalCal, std::string& aveActMin,
                      std::string& fifth);
void Ini_GetReportMaxDefault(std::string& a, std::string& b, std::string& c, std::string& d, std::string& e);
void Ini_GetModerateRange(std::string& from, std::string& to);
void Ini_GetUserDefaultTarget(std::string& steps, std::string& actMin, std::string& foodIntake,
                              std::string& actCal);
void Ini_GetTargetExercise(std::string& exercise);
std::string Ini_GetCSVMaxRecord();
std::string Ini_GetCSVLoginIDPrefix();
std::string Ini_GetCSVLoginIDMax();
Flag Ini_CheckProhibitChar(const std::string& text);
std::string Ini_ReplaceProhibitChar(const std::string& text);
void SaveLastSelection();

// The per-installation default database password (a deployment setting,
// never logged or shown): kept in deploy.cnf beside config.cnf (the folder
// of GetConfigPath(), or "..\conf" before config.cnf has been found).
// An empty DB_PASSWORD means "use this one".
std::string DefaultDatabasePassword();
// Draws 8 random lower-case letters and writes them to deploy.cnf (created
// readable by its owner only) unless that file exists already. True when the
// file holds a password afterwards.
bool EnsureDeploymentPassword();
// The deployment settings file as a path in settings form.
std::string DeploymentSettingsPath();
