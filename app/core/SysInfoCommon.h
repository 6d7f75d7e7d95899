#pragma once
// Date formats derived from the user's locale, written into config.cnf for
// the windows and the chart libraries.
#include <functional>
#include <string>

#include <QDate>

#include "core/VbTypes.h"

// Reads the locale's date separator and short-date pattern.
Flag GetSystemLocaleDateInfo(std::string& separator, std::string& pattern);

// Builds the picker, screen, chart year-month-day and chart month-day-weekday
// formats from the locale; true when all four were built.
Flag GetProgramDateFormat(std::string& picker, std::string& screen, std::string& chartYmd,
                          std::string& chartMda);

// Writes LOCALE_SHORTDATE, DATESCREEN_YMD, DATEGRAPH_YMD and DATEGRAPH_MDA
// (built, or the month-day-year defaults) into SYSTEM of config.cnf. Under a
// locale with no date format of its own (C, POSIX) the four keys configured
// in config.cnf are kept (the defaults fill them only when one is blank),
// and the trace log says so.
void InitProgramDateFormat();

// The program's own date formatting of a screen format: "yyyy"/"yy" year,
// "mm"/"MM" (or "m") month, "dd" (or "d") day, "ddd"/"dddd" and "mmm"/"mmmm"
// the locale's short and long weekday and month names; letters in either
// case; "\"
// makes the next character literal; an unescaped "/" stands for the
// locale's date separator; anything else is copied.
std::string FormatDateByPattern(const QDate& date, const std::string& pattern);

// Where the locale's date settings come from. The default reads the system
// locale (QLocale::system()); tests inject a fixed pattern and separator.
// A function answers false when the setting cannot be read. `formatless`
// names the locale when it has no date formats of its own (C, POSIX), and
// is empty for a real locale (or missing).
struct LocaleDateSource {
  std::function<bool(std::string&)> separator;
  std::function<bool(std::string&)> shortDatePattern;
  std::function<std::string()> formatless;
};
void SetLocaleDateSourceForTests(const LocaleDateSource* source);  // nullptr: the system locale
