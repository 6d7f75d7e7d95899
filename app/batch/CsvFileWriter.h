#pragma once
// Writes one user's CSV measurement file: three header lines, a line per
// calendar day (from the Monday of the first day's week), six empty lines
// and the 720 two-minute rows. The file is Shift-JIS with CR LF line ends.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "db/CsvDayRecord.h"
#include "core/UserInfo.h"

// "Ann Lee" or "Ann Jo Lee" in double quotes.
std::string MakeCSVFullName(const UserInfo& user);
// "Mon".."Sun" (language "1") or "(月)".."(日)" for "1".."7"; "" otherwise.
std::string GetCSVWeekdayName(const std::string& dayNumber);

// One record per calendar day in date order; `latest` is the user's latest
// stored day (the profile when no record has data); `user` names line 1;
// `writtenOn` is the "yyyymmdd" date the file is written. `yield` runs after
// each two-minute row. True when the whole file was written.
bool WriteCSVData(std::vector<CsvDayRecord>& records, const CsvDayRecord& latest, const std::string& path,
                  std::int16_t kind, const UserInfo& user, const std::string& writtenOn,
                  const std::function<void()>& yield = {});
