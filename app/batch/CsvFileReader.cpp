#include "batch/CsvFileReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "batch/CsvLayout.h"
#include "db/DBRecords.h"
#include "core/CheckCommon.h"
#include "core/TraceLog.h"
#include "fs/NativePath.h"
#include "text/LegacyText.h"

namespace {

// A day's block text: 720 two-minute values, most of one or two digits.
constexpr std::size_t kBlockTextReserve = 720 * 3;

// A value the file format rejects (the trace line carries no description).
struct RejectedValue : std::runtime_error {
  RejectedValue() : std::runtime_error("") {}
};

// The line's fields, blanks trimmed, as views into the line; `out` keeps
// its room from line to line (a block line has a field for every day).
void Fields(std::string_view line, std::vector<std::string_view>& out) {
  out.clear();
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = line.find(',', from);
    out.push_back(BlanksTrimmed(line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from)));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
}

std::vector<std::string> OwnedFields(std::string_view line) {
  std::vector<std::string_view> views;
  Fields(line, views);
  return {views.begin(), views.end()};
}

bool AllBlank(const std::vector<std::string_view>& fields) {
  for (const auto f : fields)
    if (!f.empty()) return false;
  return true;
}

// ASCII digits, after a "-" where a sign is allowed: the usual cell, which
// the full character check also accepts.
bool IsAsciiWholeNumber(std::string_view s, bool signAllowed) {
  std::size_t i = signAllowed && !s.empty() && s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

bool IsPlainNumber(std::string_view s, bool signAllowed) {
  if (IsAsciiWholeNumber(s, signAllowed)) return true;
  return !s.empty() && IsNumberString(std::string(s), signAllowed ? kTrue : kFalse) != kFalse;
}

// A number with a fractional part ("1.5", "-.5", "+2.25").
bool IsDecimal(std::string_view s) {
  const auto dot = s.find('.');
  if (dot == std::string_view::npos) return false;
  std::string_view a = s.substr(0, dot), b = s.substr(dot + 1);
  if (!a.empty() && (a[0] == '-' || a[0] == '+')) a.remove_prefix(1);
  return (a.empty() || IsPlainNumber(a, false)) && !b.empty() && IsPlainNumber(b, false);
}

// A level count cell's value, its fraction cut off; ASCII digits without
// going through a text copy.
double LevelValue(std::string_view cell) {
  if (cell.empty()) return 0;
  long long whole = 0;
  if (IsAsciiWholeNumber(cell, false)) {
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), whole);
    if (ec == std::errc() && end == cell.data() + cell.size()) return static_cast<double>(whole);
  }
  return std::trunc(std::stod(std::string(cell)));
}

// "hh:mm" (or "h:mm") as its four digits "hhmm"; "" when it is not a time.
std::string TimeDigits(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon > 2 || text.size() - colon - 1 != 2) return {};
  const std::string h(text.substr(0, colon)), m(text.substr(colon + 1));
  if (!IsPlainNumber(h, false) || !IsPlainNumber(m, false)) return {};
  const int hh = std::stoi(h), mm = std::stoi(m);
  if (hh > 23 || mm > 59) return {};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d%02d", hh, mm);
  return buf;
}

// Where a titled column goes in a day record, and how it is converted: the
// same on every day line, so worked out once from the title.
struct TitledColumn {
  std::ptrdiff_t offset = -1;  // of the field in a CsvDayRecord; -1 for a column not stored
  csv::FieldKind kind = csv::FieldKind::Number;

  explicit TitledColumn(const std::string& title) {
    CsvDayRecord probe;
    if (const std::string* field = csv::TitledField(probe, title, kind))
      offset = reinterpret_cast<const char*>(field) - reinterpret_cast<const char*>(&probe);
  }
  std::string* FieldOf(CsvDayRecord& r) const {
    return offset < 0 ? nullptr : reinterpret_cast<std::string*>(reinterpret_cast<char*>(&r) + offset);
  }
};

void StoreTitled(CsvDayRecord& r, const TitledColumn& column, std::string_view cell) {
  std::string* field = column.FieldOf(r);
  if (!field) return;
  const std::string value(cell);
  switch (column.kind) {
    case csv::FieldKind::Date: {
      const std::string day = csv::ReadDate(value);
      if (day.empty()) throw std::runtime_error("not a date: " + value);
      r.MEASUREMENT_DAY = r.RAW_MEASUREMENT_DAY = day;
      break;
    }
    case csv::FieldKind::Gender: *field = value == "M" ? "0" : "1"; break;
    case csv::FieldKind::Weekday:
      *field = csv::WeekdayNumber(value);
      if (field->empty()) throw RejectedValue();
      break;
    case csv::FieldKind::Event:
      if (value.empty()) {
        field->clear();
      } else {
        *field = TimeDigits(value);
        if (field->empty()) throw RejectedValue();
      }
      break;
    case csv::FieldKind::Model: {
      const std::string code = csv::ModelCode(value);
      if (!code.empty()) *field = code;
      break;
    }
    case csv::FieldKind::Memory: *field = csv::MemoryCode(value); break;
    case csv::FieldKind::Mode: *field = csv::ModeCode(value); break;
    case csv::FieldKind::Number:
      if (!value.empty() && !IsPlainNumber(value, false)) throw RejectedValue();
      *field = value;
      break;
  }
}

class Reader {
 public:
  Reader(std::vector<CsvDayRecord>& records, int& lineNumber) : records_(records), line_(lineNumber) {}

  bool Read(std::string_view text) {
    std::size_t at = 0;
    // The next line without its line end, as a view into the text.
    auto next = [&](std::string_view& l) {
      if (at >= text.size()) return false;
      const std::size_t end = text.find('\n', at);
      l = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
      at = end == std::string_view::npos ? text.size() : end + 1;
      if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
      ++line_;
      return true;
    };
    std::string_view l1, l2, l3, l;
    if (!next(l1) || l1.empty()) return Fail("CSV File Format Error(Line No.1):" + std::string(l1));
    const auto f1 = OwnedFields(l1);
    if (f1.size() < 5) return Fail("CSV File Format Error(Line No.1):" + std::string(l1));
    const int kind = csv::ReadKind(f1[3], f1[4], f1[0]);
    if (kind < 0) return Fail("CSV File Format Error(Line No.1):" + std::string(l1));
    const int multiplier = csv::LevelMultiplier(kind);
    if (!next(l2) || l2.empty()) return Fail("CSV File Format Error(Line No.2):");
    if (!next(l3) || l3.empty()) return Fail("CSV File Format Error(Line No.3):");
    const auto titles = OwnedFields(l2), subTitles = OwnedFields(l3);
    std::size_t dataFrom = 0;  // fields after the target activity title carry the day's data
    for (std::size_t i = 0; i < titles.size(); ++i)
      if (csv::IsTargetCalTitle(titles[i])) dataFrom = i + 1;
    const std::vector<TitledColumn> columns(titles.begin(), titles.end());
    // A day record for each line at most, made room for at once.
    records_.reserve(records_.size() + static_cast<std::size_t>(std::count(text.begin() + at, text.end(), '\n')) + 1);
    std::vector<int> levelOf(subTitles.size());
    for (std::size_t c = 0; c < subTitles.size(); ++c) levelOf[c] = csv::LevelOfSubTitle(subTitles[c]);

    bool inDays = true;
    std::size_t startColumn = 0;
    std::vector<std::string_view> f;
    while (next(l)) {
      Fields(l, f);
      if (inDays) {
        if (l.empty() || AllBlank(f)) {
          if (records_.size() > 1) inDays = false;
          continue;
        }
        CsvDayRecord& r = records_.back();
        for (std::size_t c = 0; c < columns.size() && c < f.size(); ++c) StoreTitled(r, columns[c], f[c]);
        if (records_.size() == 1 && multiplier == 1 && r.WEEK_DAY != "1")
          return Fail("CSV File Format Error(Line No." + std::to_string(line_) + "):" + std::string(l));
        double sum = 0;
        for (std::size_t c = 0; c < subTitles.size() && c < f.size(); ++c) {
          const int level = levelOf[c];
          if (level >= 0) {
            if (!f[c].empty() && !IsPlainNumber(f[c], false) && !IsDecimal(f[c])) throw RejectedValue();
            const double value = LevelValue(f[c]) * multiplier;
            const std::string text = std::to_string(static_cast<long long>(value));
            if (level == 10)
              r.ACTIVITY_LEVEL_SMALL = text;
            else
              r.ACTIVITY_LEVEL[level] = text;
            if (level >= 4 && level <= 9) sum += value;
          } else if (csv::SumsActivityTime(kind)) {
            r.ACCUMULATION_TIME = std::to_string(static_cast<long long>(sum));
          }
        }
        for (std::size_t c = dataFrom; c < f.size(); ++c)
          if (!f[c].empty()) r.LatestOfDay = kTrue;
        records_.emplace_back();
        continue;
      }
      // The block section.
      if (l.empty() || l[0] == '/') continue;
      if (f[0].empty()) {
        for (std::size_t c = 0; c < f.size(); ++c)
          if (!f[c].empty()) {
            startColumn = c;
            break;
          }
        continue;
      }
      const std::string digits = TimeDigits(f[0]);
      if (digits.empty()) continue;
      for (std::size_t j = 0; j < records_.size() && startColumn + j < f.size(); ++j) {
        const std::string_view cell = f[startColumn + j];
        if (!cell.empty() && !IsPlainNumber(cell, true) && !IsDecimal(cell)) throw RejectedValue();
        std::string& block = records_[j].ACT_LEVEL_BLOCK;
        // One value for each of the day's rows: room for all of them at once.
        if (block.empty()) block.reserve(kBlockTextReserve);
        block += ',';
        block += cell.empty() ? std::string_view("-1") : cell;
      }
    }
    for (auto& r : records_)
      if (!r.ACT_LEVEL_BLOCK.empty()) r.ACT_LEVEL_BLOCK.erase(0, 1);
    return true;
  }

 private:
  bool Fail(const std::string& trace) {
    WriteTraceLog("2", "ReadCSVData", trace);
    return false;
  }

  std::vector<CsvDayRecord>& records_;
  int& line_;
};

}  // namespace

bool ReadCSVData(std::vector<CsvDayRecord>& records, const std::string& path, int& lineNumber) {
  lineNumber = 0;
  if (records.empty()) records.emplace_back();
  try {
    std::ifstream in(platform::NativePath(path), std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::string raw(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    if (!in.read(raw.data(), static_cast<std::streamsize>(raw.size()))) throw std::runtime_error("cannot read " + path);
    const auto text = platform::DecodeUtf8OrShiftJis(std::move(raw));
    if (!text) throw std::runtime_error("neither Shift-JIS nor UTF-8: " + path);
    return Reader(records, lineNumber).Read(*text);
  } catch (const RejectedValue&) {
    WriteTraceLog("2", "ReadCSVData", "READ_CSV_DATA_ERROR: ");
  } catch (const std::exception& e) {
    WriteTraceLog("2", "ReadCSVData", std::string("READ_CSV_DATA_ERROR: ") + e.what());
  }
  return false;
}
