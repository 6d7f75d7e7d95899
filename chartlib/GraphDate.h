#pragma once
// Chart date labels and fixed-decimal numbers.
#include <string>

// The settings file of the chart libraries: the chart date formats and the
// printer colour mode.
constexpr const char* kChartConfigPath = "..\\conf\\config.cnf";

// A "yyyymmdd" date formatted with percent codes (%Y %m %d %a %A %b %B %y
// %e %j %%) under `locale` (a locale name such as "ja_JP.UTF-8"; empty: the
// neutral "C" names). A date of 7 characters or fewer comes back unchanged.
std::string FormatDate(const std::string& date, const std::string& format, const std::string& locale);
// The format is the value of `formatKey` in section SYSTEM of
// "..\conf\config.cnf" (default "%m/%d/%Y").
std::string FormatDateEx(const std::string& date, const std::string& formatKey, const std::string& locale);
// The leading number of `number` with `decimals` decimals ("%-.Nf"), or cut
// toward zero ("%d") when decimals <= 0.
std::string getDecimalNumber(const std::string& number, int decimals);
