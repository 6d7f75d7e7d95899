#pragma once
// What the CSV import asks of a file besides readable lines: a file is
// stored whole or not at all, so one cut short (a copy that stopped, a full
// disk) or one without a single day line is refused before anything of it
// reaches the database.
#include <optional>
#include <string>
#include <vector>

#include "db/CsvDayRecord.h"

struct CsvFileDefect {
  int line = 0;       // the 1-based line the error line names
  std::string trace;  // what is wrong, for the trace log
};

// `records` as the file reader returned them (one per day line, then one
// empty record), `linesRead` the number of lines it read. Nothing when the
// file is whole: its last line ends with a line end, it has a day line, and
// every day line has its 720 two-minute values.
std::optional<CsvFileDefect> FindCsvFileDefect(const std::vector<CsvDayRecord>& records, const std::string& path,
                                               int linesRead);
