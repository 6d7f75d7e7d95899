#pragma once
// Reading the texts of a DAY_MEASUREMENT row into a CsvDayRecord: shared by
// the CSV export's day reader and the reader of a download's days.
#include <string>

#include "db/CsvDayRecord.h"
#include "db/DBStatement.h"

// The column's text without its blanks, cut at the first NUL (a Null fails).
std::string CleanedText(const DbStatement& row, const char* column);

// RECEIVE_ID as stored; the day, the profile and the day's totals (SEQ_NUM to
// ACTIVITY) cleaned. The unit rule is the caller's (DayUnit.h).
void ReadDayProfile(const DbStatement& row, CsvDayRecord& r);
