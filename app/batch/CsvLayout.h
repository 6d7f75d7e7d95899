#pragma once
// The CSV measurement file: its layout kinds, its title texts, weekday
// names and value encodings, in one place for the writer and the reader.
// Texts here are UTF-8; the file itself is Shift-JIS (see CsvFileText).
#include <cstdint>
#include <string>

#include "db/CsvDayRecord.h"

namespace csv {

// Layout kinds the export writes (CsvExportKind).
enum ExportKind : std::int16_t { kVero = 0, kKr = 1, kTq = 2 };

// A written variant: language and layout kind.
struct Variant {
  bool english = false;
  std::int16_t kind = kVero;
  bool HasTargetAndPace() const { return kind == kVero || kind == kTq; }
  bool HasExercise() const { return kind == kTq; }
};

// The variant of the program's language ("1" English, anything else Japanese).
Variant VariantFor(const std::string& language, std::int16_t kind);

// Line 1's first field, line 1's layout tag, line 2 and line 3.
std::string DownloadDayLabel(bool english);
std::string LayoutTag(const Variant& v);
std::string TitleLine(const Variant& v);
std::string SubTitleLine(const Variant& v);
constexpr const char* kFormatLabel = "Data Format Ver.";
constexpr const char* kFormatLabelKr4 = "Data Format Ver.(DXKR4S).";
// The block section's rows: one two-minute value of every day line each.
constexpr int kBlockRows = 720;

// "Mon".."Sun" or "(月)".."(日)" for "1".."7"; "" for anything else.
std::string WeekdayName(const std::string& dayNumber, bool english);
// "1".."7" of a weekday name of either language; "" when it is none.
std::string WeekdayNumber(const std::string& name);

// A date "yyyymmdd" as the language writes it (mm/dd/yyyy or yyyy/mm/dd).
std::string WrittenDate(const std::string& yyyymmdd, bool english);
// A written date of either order (four-digit year first, else month first)
// as "yyyymmdd"; "" when it is not a date.
std::string ReadDate(const std::string& text);

// Value encodings of the model, memory and mode columns.
std::string ModelName(const std::string& code);   // "" for an unknown model
std::string ModelCode(const std::string& name);   // "" for an unknown name
std::string MemoryText(const std::string& code, bool english);
std::string MemoryCode(const std::string& text);
std::string ModeText(const std::string& code, bool english);
std::string ModeCode(const std::string& text);
// An event "hhmm" as "hh:mm"; "" for "9999" or no event.
std::string EventText(const std::string& stored);

// The reading side's layout kind (CsvReadKind) of line 1's trimmed fields 3
// and 4 and its first field; -1 for a file that is not read.
int ReadKind(std::string formatLabel, const std::string& tag, const std::string& first);
// 216 for the kinds that count in 2-minute units, else 1.
int LevelMultiplier(int readKind);
// Whether ACCUMULATION_TIME is taken from the level counts 4 to 9.
bool SumsActivityTime(int readKind);

// The record field a title of line 2 names, or nullptr; `kind` says how
// the reader converts it.
enum class FieldKind { Date, Number, Gender, Weekday, Event, Model, Memory, Mode };
std::string* TitledField(CsvDayRecord& record, const std::string& title, FieldKind& kind);
// The level (0..9, 10 for micro activity) a title of line 3 names, or -1.
int LevelOfSubTitle(const std::string& title);
// Whether a title of line 2 is the target activity column that the data
// columns follow.
bool IsTargetCalTitle(const std::string& title);

}  // namespace csv
