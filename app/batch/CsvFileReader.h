#pragma once
// Reads a CSV measurement file (Shift-JIS, or UTF-8 with or without a
// byte-order mark) into day records: one per day line, then one empty
// record; each day line's two-minute values from the block section.
#include <string>
#include <vector>

#include "db/CsvDayRecord.h"

// `records` holds one empty record on entry. False with the 1-based number
// of the line that stopped the read (traced under "ReadCSVData").
bool ReadCSVData(std::vector<CsvDayRecord>& records, const std::string& path, int& lineNumber);
