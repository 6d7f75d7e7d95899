#include "batch/CsvFileWriter.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "batch/CsvLayout.h"
#include "core/CalendarDate.h"
#include "db/DBRecords.h"
#include "db/DayUnit.h"
#include "core/QVCommon.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/QVDBAccess.h"
#include "fs/NativePath.h"
#include "text/LegacyText.h"

namespace {

constexpr const char* kCrLf = "\r\n";

// The CPU number as line 1 carries it: exactly six characters.
std::string SixChars(std::string s) {
  s.resize(6, ' ');
  return s;
}

class LineBuilder {
 public:
  explicit LineBuilder(const csv::Variant& v) : v_(v) {}

  // Height, weight, gender and age of the profile, by language.
  void Body(const CsvDayRecord& r) {
    if (v_.english) {
      if (ProfileUnit(r) == DayUnit::Imperial)
        Fields({r.HEIGHT_FEET, r.HEIGHT_INCH, "", r.WEIGHT_PAUND, ""});
      else
        Fields({"", "", r.HEIGHT_CM, "", r.WEIGHT_KG});
    } else {
      Fields({r.HEIGHT_CM, r.WEIGHT_KG});
    }
    Field(std::atoi(r.GENDAR.c_str()) == 0 ? "M" : "F");
    Field(r.AGE);
  }
  void Field(const std::string& f) { line_ += f + ","; }
  void Fields(std::initializer_list<std::string> fs) {
    for (const auto& f : fs) Field(f);
  }
  std::string Take() { return std::move(line_); }

 private:
  const csv::Variant& v_;
  std::string line_;
};

std::string ShortLine(const csv::Variant& v, const std::string& day, const std::string& weekday,
                      const CsvDayRecord& profile) {
  LineBuilder b(v);
  b.Field(csv::WrittenDate(day, v.english));
  b.Body(profile);
  b.Fields({csv::WeekdayName(weekday, v.english), profile.TARGET_CAL});
  return b.Take() + std::string(24, ',');
}

std::string FullLine(const csv::Variant& v, const CsvDayRecord& r) {
  LineBuilder b(v);
  b.Field(csv::WrittenDate(r.MEASUREMENT_DAY, v.english));
  b.Body(r);
  b.Fields({csv::WeekdayName(r.WEEK_DAY, v.english), r.TARGET_CAL, r.ENERGY_EXPENDITURE, r.ACTIVITY});
  if (v.HasTargetAndPace()) b.Field(r.TARGET_STEP);
  b.Field(r.STEP_COUNT);
  if (v.HasTargetAndPace()) {
    b.Fields({r.PACE_CM, r.DISTANCE_KM});
    if (v.english) b.Field(r.TARGET_TIME);
    b.Fields({r.ACCUMULATION_TIME, r.LOWER_BOUND, r.UPPER_BOUND});
    if (v.HasExercise()) b.Field(r.EXERCISE);
  }
  for (const auto& level : r.ACTIVITY_LEVEL) b.Field(level);
  b.Field(r.ACTIVITY_LEVEL_SMALL);
  for (const auto& e : r.EVENT) b.Field(csv::EventText(e));
  if (v.HasTargetAndPace()) {
    const std::string model = csv::ModelName(r.DAXOMER);
    if (!model.empty()) b.Field(model);  // an unknown model leaves its column out
    b.Fields({csv::MemoryText(r.MEMORY_LOCK, v.english), csv::ModeText(r.MEASUREMENT_MODE, v.english)});
  }
  return b.Take();
}

// The block section, row after row: each day's comma-separated values are
// read in order as the rows advance. A cell is empty for a day without a
// block, past the day's last value, or where the value is -1. Rows are made
// in a buffer that is handed on and reused, never the whole section at once.
class BlockRows {
 public:
  BlockRows(const std::vector<CsvDayRecord>& records, std::size_t leadIn) : leadIn_(leadIn) {
    next_.reserve(records.size());
    for (const auto& r : records) {
      const bool withBlock = !TrimNullChar(r.ACT_LEVEL_BLOCK).empty();
      next_.push_back(withBlock ? Cursor{r.ACT_LEVEL_BLOCK.data(), r.ACT_LEVEL_BLOCK.data() + r.ACT_LEVEL_BLOCK.size()}
                                : Cursor{});
    }
  }

  // Row `row`: its time ("hh:mm" of the two-minute step), the lead-in
  // commas, then "," and the next cell of every day, and the line end.
  void AppendRow(int row) {
    // Room for the row when every value is short; a longer one makes more.
    char* out = Room(7 + leadIn_ + next_.size() * (1 + kShortValue));
    const int minutes = row * 2;
    *out++ = static_cast<char>('0' + minutes / 600);
    *out++ = static_cast<char>('0' + minutes / 60 % 10);
    *out++ = ':';
    *out++ = static_cast<char>('0' + minutes % 60 / 10);
    *out++ = static_cast<char>('0' + minutes % 10);
    out = std::fill_n(out, leadIn_, ',');
    for (std::size_t d = 0; d < next_.size(); ++d) {
      Cursor& day = next_[d];
      *out++ = ',';
      if (!day.at) continue;
      const char* at = day.at;
      const char* end = at;
      while (end != day.end && *end != ',') ++end;
      const auto length = static_cast<std::size_t>(end - at);
      if (length > kShortValue) {
        size_ = static_cast<std::size_t>(out - bytes_.data());
        out = Room(length + (next_.size() - d) * (1 + kShortValue) + 2);
      }
      if (!(length == 2 && at[0] == '-' && at[1] == '1')) out = std::copy(at, end, out);
      day.at = end == day.end ? nullptr : end + 1;  // past the last value: no more cells
    }
    *out++ = '\r';
    *out++ = '\n';
    size_ = static_cast<std::size_t>(out - bytes_.data());
  }

  // The rows made since the last Take(); the buffer is then reused.
  std::string_view Take() {
    const std::string_view rows(bytes_.data(), size_);
    size_ = 0;
    return rows;
  }
  bool Full() const { return size_ >= kChunk; }

 private:
  static constexpr std::size_t kShortValue = 8;   // the values are "0".."9", "0.5", METs such as "4.5"
  static constexpr std::size_t kChunk = 1 << 18;  // rows handed on a quarter megabyte at a time

  // Makes room for `n` more bytes after the rows held; where they go.
  char* Room(std::size_t n) {
    if (bytes_.size() < size_ + n) bytes_.resize(std::max(size_ + n, kChunk + n));
    return bytes_.data() + size_;
  }

  struct Cursor {
    const char* at = nullptr;  // the day's next value; null once none is left
    const char* end = nullptr;
  };
  std::vector<Cursor> next_;
  std::size_t leadIn_;
  std::vector<char> bytes_;
  std::size_t size_ = 0;
};

// The file in the CSV files' code page.
bool WriteFile(const std::string& path, std::string_view text) {
  std::ofstream out(platform::NativePath(path), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const bool written = platform::WriteUtf8AsShiftJis(out, text);
  out.close();
  return written && static_cast<bool>(out);
}

}  // namespace

std::string MakeCSVFullName(const UserInfo& user) {
  std::string name = user.FIRST_NAME;
  if (!user.MIDDLE_NAME.empty()) name += " " + user.MIDDLE_NAME;
  name += " " + user.LAST_NAME;
  return "\"" + name + "\"";
}

std::string GetCSVWeekdayName(const std::string& dayNumber) { return csv::WeekdayName(dayNumber, GetLanguage() == "1"); }

bool WriteCSVData(std::vector<CsvDayRecord>& records, const CsvDayRecord& latest, const std::string& path,
                  std::int16_t kind, const UserInfo& user, const std::string& writtenOn,
                  const std::function<void()>& yield) {
  const csv::Variant v = csv::VariantFor(GetLanguage(), kind);
  std::string text;   // the lines before the block rows
  std::ofstream file;  // opened once those lines are made; the rows follow as they are made
  bool opened = false;
  try {
    if (records.empty()) throw std::runtime_error("no day records");
    // The profile: the last day with data, else the last record filled from
    // the latest stored day.
    CsvDayRecord* profile = nullptr;
    for (auto& r : records)
      if (r.LatestOfDay != kFalse) profile = &r;
    if (!profile) {
      profile = &records.back();
      profile->GENDAR = latest.GENDAR;
      profile->AGE = latest.AGE;
      profile->HEIGHT_CM = latest.HEIGHT_CM;
      profile->HEIGHT_FEET = latest.HEIGHT_FEET;
      profile->HEIGHT_INCH = latest.HEIGHT_INCH;
      profile->WEIGHT_KG = latest.WEIGHT_KG;
      profile->WEIGHT_PAUND = latest.WEIGHT_PAUND;
      profile->TARGET_CAL = latest.TARGET_CAL;
    }
    ReceiveHistoryRecord history;
    history.CPU_NO = "";
    if (QVDB_GetReceiveHistory(profile->RECEIVE_ID, history) == kFalse) {
      WriteTraceLog("2", "WriteCSVData", "QVDB_GetReceiveHistory Error");
      WriteFile(path, "");
      return false;
    }
    text += csv::DownloadDayLabel(v.english) + "," + csv::WrittenDate(writtenOn, v.english) + ",CPU No:" +
            SixChars(history.CPU_NO.Trimmed()) + "," + csv::kFormatLabel + "," + csv::LayoutTag(v) + ",," +
            MakeCSVFullName(user) + std::string(24, ',') + kCrLf;
    text += csv::TitleLine(v) + kCrLf;
    text += csv::SubTitleLine(v) + kCrLf;

    const int firstWeekday = std::stoi(records.front().WEEK_DAY);
    const CalendarDate first = CalendarDate::Parse(records.front().MEASUREMENT_DAY);
    std::vector<std::string> columnDays;  // weekday numbers of the day lines, in order
    for (int i = firstWeekday - 1; i >= 1; --i) {
      const CalendarDate d = first - i;
      const std::string weekday = GetWeekdayNo(d.ToSlashYmd());
      text += ShortLine(v, d.ToYmd(), weekday, *profile) + kCrLf;
      columnDays.push_back(weekday);
    }
    const std::size_t leadIn = columnDays.size();
    for (const auto& r : records) {
      text += (r.LatestOfDay != kFalse ? FullLine(v, r) : ShortLine(v, r.MEASUREMENT_DAY, r.WEEK_DAY, *profile)) +
              kCrLf;
      columnDays.push_back(r.WEEK_DAY);
    }
    for (int i = 0; i < 6; ++i) text += kCrLf;
    for (const auto& day : columnDays) text += "," + csv::WeekdayName(day, v.english);
    text += kCrLf;
    file.open(platform::NativePath(path), std::ios::binary | std::ios::trunc);
    opened = true;
    platform::WriteUtf8AsShiftJis(file, text);
    BlockRows rows(records, leadIn);
    for (int row = 0; row < csv::kBlockRows; ++row) {
      rows.AppendRow(row);
      if (rows.Full() || row + 1 == csv::kBlockRows) platform::WriteUtf8AsShiftJis(file, rows.Take());
      if (yield) yield();
    }
  } catch (const std::exception& e) {
    if (!opened) WriteFile(path, text);  // what was written so far stays
    WriteTraceLog("2", "WriteCSVData2", std::string("WRITE_CSV_DATA_ERROR: ") + e.what());
    return false;
  }
  file.close();
  if (!file) {
    WriteTraceLog("2", "WriteCSVData2", "WRITE_CSV_DATA_ERROR: cannot write " + path);
    return false;
  }
  return true;
}
