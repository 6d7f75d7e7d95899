#pragma once
// The five CSV layouts of the stand-alone download (KR Japanese, KR English,
// VERO English, VERO Japanese, TQ and ZN): the whole file text, every line
// ended by carriage return and line feed.
#include <string>
#include <vector>

#include "CsvDayRecord.h"

namespace tavo::csv {

struct Today {
  int year = 0, month = 0, day = 0;
};

// The file text for the model type (one of the six of InfoBlock::Model);
// empty when there are no days.
std::string FormatCsv(int modelType, const InfoBlock& info, const std::vector<DayValues>& days, const Today& today);

// One two-minute cell without its comma: levels (0, 0.5, value - 1 up to
// 10, empty above) or METs (0, tenths up to 90, empty above).
std::string LevelsCell(int value);
std::string MetsCell(int value);

}  // namespace tavo::csv
