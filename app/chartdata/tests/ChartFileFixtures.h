#pragma once
// Golden-file comparison and CSV line splitting, with the day fixtures.
#include <string>
#include <vector>

#include "testsupport/chartdata/ChartDayFixtures.h"

namespace chartfix {

// Compares `actual` with tests/data/<name>; with VT_UPDATE_GOLDEN set it
// rewrites the file instead. Returns "" when equal, else a description.
std::string CompareGolden(const std::string& name, const std::string& actual);

std::vector<std::string> Lines(const std::string& text);  // split at "\r\n"
std::vector<std::string> Fields(const std::string& line);

}  // namespace chartfix
