/*
 * Splits a line at every comma, with no regard for quotes, puts the text into field n and joins
 * the fields again.
 */
#include "chartdata/CsvField.h"

#include <vector>

std::string PutCsvField(const std::string& line, const std::string& text, std::int32_t n) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  for (;;) {
    const auto comma = line.find(',', pos);
    fields.push_back(line.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  // The index used below is n - 1, so n must be at least 1.
  if (fields.size() < static_cast<std::size_t>(n)) fields.resize(static_cast<std::size_t>(n));
  if (fields.size() == 1) return text;
  fields[static_cast<std::size_t>(n) - 1] += text;
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    out += fields[i];
  }
  return out;
}
