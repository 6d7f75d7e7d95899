/*
 * Decides whether a file already parsed into records is whole, by the file's last byte and then by
 * the records. The checks run in order and the first failure is returned, so the per-day count
 * runs only once a day line is known to exist.
 */
#include "batch/CsvFileCheck.h"

#include <algorithm>
#include <fstream>

#include "batch/CsvLayout.h"
#include "fs/NativePath.h"

namespace {

// True when the file's last byte ends a line (every line of a whole file
// ends with CR LF); an empty file has no cut line.
bool EndsWithLineEnd(const std::string& path) {
  std::ifstream in(platform::NativePath(path), std::ios::binary | std::ios::ate);
  // Opened at its end, so tellg gives the size; a file that cannot be opened also counts as not
  // cut.
  if (!in || in.tellg() <= 0) return true;
  in.seekg(-1, std::ios::end);
  char last = 0;
  in.get(last);
  return last == '\n';
}

// Commas plus one: "4,-1,2" is 3 values; without the empty test, no block would count as 1.
std::size_t BlockValues(const std::string& block) {
  return block.empty() ? 0 : static_cast<std::size_t>(std::count(block.begin(), block.end(), ',')) + 1;
}

std::string Header(int line) { return "CSV File Format Error(Line No." + std::to_string(line) + "): "; }

}  // namespace

std::optional<CsvFileDefect> FindCsvFileDefect(const std::vector<CsvDayRecord>& records, const std::string& path,
                                               int linesRead) {
  if (!EndsWithLineEnd(path))
    return CsvFileDefect{linesRead, Header(linesRead) + "the file ends inside this line (cut short)"};
  // Leaves out the trailing empty record; the guard keeps the unsigned subtraction from wrapping.
  const std::size_t dayLines = records.empty() ? 0 : records.size() - 1;
  if (dayLines == 0) return CsvFileDefect{linesRead + 1, Header(linesRead + 1) + "the file has no day line"};
  for (std::size_t i = 0; i < dayLines; ++i) {
    const std::size_t values = BlockValues(records[i].ACT_LEVEL_BLOCK);
    // Surplus values are refused as well as missing ones.
    if (values != static_cast<std::size_t>(csv::kBlockRows))
      return CsvFileDefect{linesRead, Header(linesRead) + "day line " + std::to_string(i + 1) + " (" +
                                          records[i].MEASUREMENT_DAY + ") has " + std::to_string(values) + " of its " +
                                          std::to_string(csv::kBlockRows) +
                                          " two-minute values when the file ends"};
  }
  return std::nullopt;
}
