/*
 * Reads single fields and whole rows from comma-separated chart files. getCSV takes one field from
 * a line in memory, getCSVEx finds the line in a file first, and the ExistData functions report
 * the one-based position of the first entry with data, or 0. SplitQuotedFields follows stricter
 * quote rules than getCSV, so the two can split the same line differently.
 */
#include "GraphCsv.h"

#include "GraphText.h"
#include <cstdio>
#include <cstdlib>

#include "fs/NativePath.h"

namespace {

constexpr std::size_t kMaxField = 1279;

// Both a bare line feed and CR LF end a line; files written on the program's
// side end their lines with CR LF.
bool LineEndAt(const std::string& s, std::size_t i) {
  // A carriage return inside a line, with no line feed after it, is ordinary text.
  if (i >= s.size()) return true;
  if (s[i] == '\n') return true;
  return s[i] == '\r' && (i + 1 >= s.size() || s[i + 1] == '\n');
}

// A line longer than `maxChars` comes back in pieces, and each piece counts as a line for the
// callers.
std::string ReadLine(std::FILE* f, int maxChars, bool& ok) {
  std::string buf(static_cast<std::size_t>(maxChars) + 1, '\0');
  ok = std::fgets(buf.data(), maxChars + 1, f) != nullptr;
  if (!ok) return {};
  buf.resize(std::char_traits<char>::length(buf.c_str()));
  return buf;
}

}  // namespace

std::string getCSV(const std::string& line, int index, const std::string& find, const std::string& replace) {
  std::size_t i = 0;
  // Commas are counted without regard to quotes.
  for (int commas = 0; commas < index; ++i) {
    // Too few commas: the field does not exist and reads as empty.
    if (i >= line.size()) return {};
    if (line[i] == ',') ++commas;
  }
  if (index < 0) return {};
  std::string field;
  if (i < line.size() && line[i] == '"') {
    ++i;
    for (; !LineEndAt(line, i); ++i) {
      // A quote closes the field only before a comma or the line end, so `"a"b",c` gives `a"b`.
      // Doubled quotes stay doubled.
      if (line[i] == '"' && (i + 1 >= line.size() || line[i + 1] == ',' || LineEndAt(line, i + 1))) break;
      field += line[i];
    }
  } else {
    for (; !LineEndAt(line, i) && line[i] != ','; ++i) field += line[i];
  }
  if (field.size() > kMaxField) field.resize(kMaxField);
  // An empty replacement means no replacing, so text cannot be removed this way.
  if (!find.empty() && !replace.empty()) ReplaceAll(field, find, replace);
  return field;
}

std::string getCSVEx(const std::string& path, int lineIndex, int index, const std::string& find,
                     const std::string& replace) {
  if (lineIndex < 0) return {};
  std::FILE* f = std::fopen(platform::NativePath(path).c_str(), "r");
  if (!f) return {};
  std::string line;
  bool ok = true;
  for (int n = 0; n <= lineIndex && ok; ++n) line = ReadLine(f, 9999, ok);
  std::fclose(f);
  // The file ended before the wanted line.
  if (!ok) return {};
  return getCSV(line, index, find, replace);
}

int ExistData(const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < values.size(); ++i)
    if (!values[i].empty()) return static_cast<int>(i + 1);
  return 0;
}

// An empty text counts as a hit here, since only "0" is passed over.
int ExistExcludedData(const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] != "0") return static_cast<int>(i + 1);
  return 0;
}

int ExistData(const std::string& path, int column) {
  std::FILE* f = std::fopen(platform::NativePath(path).c_str(), "r");
  if (!f) return 0;
  bool ok = true;
  // The first two lines are skipped, so position 1 is the file's third line.
  ReadLine(f, 1022, ok);
  if (ok) ReadLine(f, 1022, ok);
  int position = 0;
  while (ok) {
    const std::string line = ReadLine(f, 1022, ok);
    if (!ok) break;
    ++position;
    // A missing or non-numeric field reads as 0 and so counts as data.
    if (std::atoi(getCSV(line, column).c_str()) != 3) {
      std::fclose(f);
      return position;
    }
  }
  std::fclose(f);
  return 0;
}

// Commas inside quotes belong to the field and a doubled quote gives one: `"a,b","c""d"` gives
// `a,b` and `c"d`. A quote opens a field only at its start; elsewhere it is plain text. An empty
// line gives one empty field.
std::vector<std::string> SplitQuotedFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false, atStart = true;
  std::size_t end = 0;
  while (!LineEndAt(line, end)) ++end;
  for (std::size_t i = 0; i < end; ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') fields.back() += c;
      else if (i + 1 < end && line[i + 1] == '"') fields.back() += line[++i];
      else quoted = false;
    } else if (c == ',') {
      fields.emplace_back();
      atStart = true;
      // Skips the reset below, so the next character still counts as the field's start.
      continue;
    } else if (c == '"' && atStart) {
      quoted = true;
    } else {
      fields.back() += c;
    }
    atStart = false;
  }
  return fields;
}
