#include "batch/CsvFileReader.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "batch/CsvLayout.h"
#include "db/DBRecords.h"
#include "core/CheckCommon.h"
#include "core/UtilCommon.h"
#include "fs/NativePath.h"
#include "text/LegacyText.h"

namespace {

// A day's block text: 720 two-minute values, most of one or two digits.
constexpr std::size_t kBlockTextReserve = 720 * 3;

// A value the file format rejects (the trace line carries no description).
struct RejectedValue : std::runtime_error {
  RejectedValue() : std::runtime_error("") {}
};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  const std::string_view text(line);
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = text.find(',', from);
    out.push_back(
        TrimBlanks(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from)));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return out;
}

bool AllBlank(const std::vector<std::string>& fields) {
  for (const auto& f : fields)
    if (!f.empty()) return false;
  return true;
}

// ASCII digits, after a "-" where a sign is allowed: the usual cell, which
// the full character check also accepts.
bool IsAsciiWholeNumber(const std::string& s, bool signAllowed) {
  std::size_t i = signAllowed && !s.empty() && s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

bool IsPlainNumber(const std::string& s, bool signAllowed) {
  if (IsAsciiWholeNumber(s, signAllowed)) return true;
  return !s.empty() && IsNumberString(s, signAllowed ? kTrue : kFalse) != kFalse;
}

// "hh:mm" (or "h:mm") as its four digits "hhmm"; "" when it is not a time.
std::string TimeDigits(const std::string& text) {
  const auto colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon > 2 || text.size() - colon - 1 != 2) return {};
  const std::string h = text.substr(0, colon), m = text.substr(colon + 1);
  if (!IsPlainNumber(h, false) || !IsPlainNumber(m, false)) return {};
  const int hh = std::stoi(h), mm = std::stoi(m);
  if (hh > 23 || mm > 59) return {};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d%02d", hh, mm);
  return buf;
}

void StoreTitled(CsvDayRecord& r, const std::string& title, const std::string& value) {
  csv::FieldKind kind;
  std::string* field = csv::TitledField(r, title, kind);
  if (!field) return;
  switch (kind) {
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

  bool Read(const std::string& text) {
    std::istringstream in(text);
    auto next = [&](std::string& l) {
      if (!std::getline(in, l)) return false;
      if (!l.empty() && l.back() == '\r') l.pop_back();
      ++line_;
      return true;
    };
    std::string l1, l2, l3, l;
    if (!next(l1) || l1.empty()) return Fail("CSV File Format Error(Line No.1):" + l1);
    const auto f1 = Fields(l1);
    if (f1.size() < 5) return Fail("CSV File Format Error(Line No.1):" + l1);
    const int kind = csv::ReadKind(f1[3], f1[4], f1[0]);
    if (kind < 0) return Fail("CSV File Format Error(Line No.1):" + l1);
    const int multiplier = csv::LevelMultiplier(kind);
    if (!next(l2) || l2.empty()) return Fail("CSV File Format Error(Line No.2):");
    if (!next(l3) || l3.empty()) return Fail("CSV File Format Error(Line No.3):");
    const auto titles = Fields(l2), subTitles = Fields(l3);
    std::size_t dataFrom = 0;  // fields after the target activity title carry the day's data
    for (std::size_t i = 0; i < titles.size(); ++i)
      if (csv::IsTargetCalTitle(titles[i])) dataFrom = i + 1;
    // What each column holds is the same on every day line: worked out once.
    std::vector<bool> titled(titles.size());
    for (std::size_t c = 0; c < titles.size(); ++c) {
      CsvDayRecord probe;
      csv::FieldKind unused;
      titled[c] = csv::TitledField(probe, titles[c], unused) != nullptr;
    }
    std::vector<int> levelOf(subTitles.size());
    for (std::size_t c = 0; c < subTitles.size(); ++c) levelOf[c] = csv::LevelOfSubTitle(subTitles[c]);

    bool inDays = true;
    std::size_t startColumn = 0;
    while (next(l)) {
      const auto f = Fields(l);
      if (inDays) {
        if (l.empty() || AllBlank(f)) {
          if (records_.size() > 1) inDays = false;
          continue;
        }
        CsvDayRecord& r = records_.back();
        for (std::size_t c = 0; c < titles.size() && c < f.size(); ++c)
          if (titled[c]) StoreTitled(r, titles[c], f[c]);
        if (records_.size() == 1 && multiplier == 1 && r.WEEK_DAY != "1")
          return Fail("CSV File Format Error(Line No." + std::to_string(line_) + "):" + l);
        double sum = 0;
        for (std::size_t c = 0; c < subTitles.size() && c < f.size(); ++c) {
          const int level = levelOf[c];
          if (level >= 0) {
            if (!f[c].empty() && !IsPlainNumber(f[c], false) && !IsDecimal(f[c])) throw RejectedValue();
            const double value = f[c].empty() ? 0 : std::trunc(std::stod(f[c])) * multiplier;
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
        const std::string& cell = f[startColumn + j];
        if (!cell.empty() && !IsPlainNumber(cell, true) && !IsDecimal(cell)) throw RejectedValue();
        std::string& block = records_[j].ACT_LEVEL_BLOCK;
        // One value for each of the day's rows: room for all of them at once.
        if (block.empty()) block.reserve(kBlockTextReserve);
        block += ',';
        block += cell.empty() ? std::string_view("-1") : std::string_view(cell);
      }
    }
    for (auto& r : records_)
      if (!r.ACT_LEVEL_BLOCK.empty()) r.ACT_LEVEL_BLOCK.erase(0, 1);
    return true;
  }

 private:
  static bool IsDecimal(const std::string& s) {
    const auto dot = s.find('.');
    if (dot == std::string::npos) return false;
    std::string a = s.substr(0, dot), b = s.substr(dot + 1);
    if (!a.empty() && (a[0] == '-' || a[0] == '+')) a.erase(0, 1);
    return (a.empty() || IsPlainNumber(a, false)) && !b.empty() && IsPlainNumber(b, false);
  }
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
    std::ifstream in(platform::NativePath(path), std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::ostringstream raw;
    raw << in.rdbuf();
    const auto text = platform::DecodeUtf8OrShiftJis(raw.str());
    if (!text) throw std::runtime_error("neither Shift-JIS nor UTF-8: " + path);
    return Reader(records, lineNumber).Read(*text);
  } catch (const RejectedValue&) {
    WriteTraceLog("2", "ReadCSVData", "READ_CSV_DATA_ERROR: ");
  } catch (const std::exception& e) {
    WriteTraceLog("2", "ReadCSVData", std::string("READ_CSV_DATA_ERROR: ") + e.what());
  }
  return false;
}
