// Tavo_SaveCSV against the emulator program playing generated images of
// every kind and language: the layouts column by column, the slot range, and
// the result codes of the failures.
#include <gtest/gtest.h>

#include "text/LegacyText.h"
#include <spawn.h>
#include <sys/wait.h>

#include <cstdarg>
#include <ctime>
#include <functional>
#include <sstream>

#include "CsvHeaders.h"
#include "DeviceImage.h"
#include "EmulatorProcess.h"
#include "Tavo_usb.h"

// POSIX leaves this declaration to the program. The command test hands it to posix_spawn, so the
// spawned program runs with the same environment as the test process.
extern char** environ;

using namespace vt::test;
using devimage::DayContent;

namespace {

// The format attribute makes the compiler check the arguments against a literal format, as it does
// for printf. It stands on a declaration of its own because GCC does not accept it in this place
// on a definition.
std::string Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Fmt(const char* format, ...) {
  // A longer text is cut to 255 characters, since vsnprintf keeps room for the terminating zero.
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Keeps empty parts, so n separators give n + 1 parts: "a,," split at "," is "a", "", "". Empty
// text gives one empty part, so the result has at least one element and back() and pop_back() are
// valid on it. The separator must not be empty, or the search would never move on.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
    out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}

// The local date as the first CSV line shows it, padded either with zeros (2026/03/05) or with
// spaces (2026/ 3/ 5). The tm fields count years from 1900 and months from 0, hence the two
// corrections.
std::string Today(bool padWithSpaces) {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return Fmt(padWithSpaces ? "%4d/%2d/%2d" : "%4d/%02d/%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

// A generated image played by the emulator, downloaded into a CSV file.
struct CsvRun {
  // The order of the members matters: csvPath is initialised from the folder, and the emulator,
  // declared later, is destroyed before the folder whose image file it plays.
  DeviceFolder folder;
  devimage::BuiltImage built;
  std::unique_ptr<EmulatorProcess> emulator;
  std::string csvPath = folder.File("days.csv");
  // Starts at a value that no test here expects from Tavo_SaveCSV, so a forgotten Download()
  // cannot pass for a success.
  int32_t result = 1;
  std::vector<std::string> lines;  // without their CR LF

  CsvRun(const std::vector<std::string>& settings, std::vector<std::string> faults = {},
         const std::function<void(devimage::Bytes&)>& damage = {}) {
    // These are defaults only: the settings are applied after them, so "days=1" or
    // "start=2026-10-01" replaces what is set here.
    devimage::Description d;
    d.days = 3;
    d.startDate = {2026, 11, 4};  // a Wednesday
    for (const auto& s : settings) devimage::ApplySetting(d, s);
    built = devimage::BuildImage(d);
    // Changes the image's bytes after it was built and before the emulator gets them. `built.days`
    // still describes the undamaged days, so a test that changes a field must expect its own
    // number for it.
    if (damage) damage(built.memory);
    devimage::WriteImageFile(folder.File("device.img"), built.memory);
    emulator = std::make_unique<EmulatorProcess>(folder, folder.File("device.img"), std::move(faults));
    // The ASSERT macros return from the function and so cannot be used in a constructor. The
    // failure is recorded here and the test runs on.
    if (!emulator->Start()) ADD_FAILURE() << "emulator did not start";
  }
  // `path` only says where the library writes; `lines` and `shiftJis` are taken from csvPath in
  // either case. After a failed download the file is expected to be empty, which leaves `lines`
  // empty too.
  void Download(const std::string& path = "") {
    result = Tavo_SaveCSV((path.empty() ? csvPath : path).c_str(), 0);
    const std::string bytes = ReadFile(csvPath);
    // Bytes that cannot be converted become a marker text without a line end, so the check of the
    // last line below fails instead of the error passing unseen.
    const std::string text = platform::ShiftJisToUtf8(bytes).value_or("<not Shift-JIS>");
    // Japanese text written as UTF-8 would be valid UTF-8 and change in the conversion, which
    // gives false. A file of plain ASCII is the same in both encodings; it converts to itself and
    // counts as Shift-JIS.
    shiftJis = !platform::IsValidUtf8(bytes) || text == bytes;
    lines = Split(text, "\r\n");
    if (!text.empty()) {
      EXPECT_EQ(lines.back(), "");  // every line ends with CR LF
    }
    // Drops the empty part behind the last CR LF. For an empty file this removes the only part, so
    // `lines` ends up empty.
    lines.pop_back();
  }
  bool shiftJis = false;  // the file's bytes were Shift-JIS, not UTF-8
  std::vector<std::string> Cells(size_t line) const { return Split(lines.at(line), ","); }
  // Day slots read, from the device's block requests after the info block.
  std::vector<int> SlotsRead(bool mets) const {
    // Turns block numbers back into slot numbers, in the order the device was asked. Slot t starts
    // at block 2t + 7, or at 4t + 5 in a METs image with its four blocks per slot. Block 11 is
    // therefore slot 2 in the first layout, and block 13 is slot 2 in the second. Requests below
    // block 9 come before slot 1, and a block that is not the first of a slot leaves a remainder;
    // both are skipped.
    std::vector<int> slots;
    for (const auto& r : emulator->Requests()) {
      if (r[0] != 'R') continue;
      const int block = std::stoi(r.substr(1));
      if (block >= 9 && (block - (mets ? 5 : 7)) % (mets ? 4 : 2) == 0) slots.push_back((block - (mets ? 5 : 7)) / (mets ? 4 : 2));
    }
    return slots;
  }
};

// Indexed by DayContent::weekDay, where 1 is Monday and 7 is Sunday; the empty entry fills index
// 0.
const char* const kJapaneseDays[] = {"", "(月)", "(火)", "(水)", "(木)", "(金)", "(土)", "(日)"};
const char* const kEnglishDays[] = {"", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Zero is written without a decimal, while other values are divided by ten: 0 gives "0", 5 gives
// "0.5" and 12 gives "1.2".
std::string Tenths(int v) { return v == 0 ? "0" : Fmt("%3.1f", v / 10.0); }
std::string Date(const DayContent& c) { return Fmt("%04d/%02d/%02d", c.date.year, c.date.month, c.date.day); }
// A negative hour marks an event that was not set; its cell stays empty.
std::string Event(const DayContent& c, int k) {
  return c.events[k].hour < 0 ? "" : Fmt("%02d:%02d", c.events[k].hour, c.events[k].minute);
}
// Rounds the whole height to inches before the callers split it into feet and inches, so the
// inches stay below 12. 182 cm is 71.65 inches, rounded to 72, which gives 6 feet 0 inches and not
// 5 feet 12.
int TotalInches(const DayContent& c) { return static_cast<int>(c.height * 0.39370078740157477 + 0.5); }

using Value = std::function<std::string(const DayContent&)>;
// One expected cell of a day's row. The test checks both that `header` stands above the column and
// that the cell holds what `value` makes of the day. `header` is a bare pointer, so its text must
// outlive the column: a literal or a static string.
struct Column {
  int index;
  const char* header;  // the title (line 2) or intensity (line 3) cell above it
  Value value;
};

template <typename T>
Value Num(T DayContent::*field) {
  // The pointer to the member is captured by value, so the returned function depends only on the
  // day it is given.
  return [field](const DayContent& c) { return std::to_string(c.*field); };
}

// Epoch counts, micro activity and events: the same cells in every layout,
// from their first column on.
std::vector<Column> CountsAndEvents(int epochsAt, int eventsAt, bool japanese) {
  // The tables are static because the columns keep pointers into them, also through c_str(), after
  // this function has returned.
  static const char* const kJapaneseLevels[] = {"強度０", "強度１", "強度２", "強度３", "強度４",
                                                "強度５", "強度６", "強度７", "強度８", "強度９"};
  static const std::string kEnglishEvents[] = {"Event1", "Event2", "Event3", "Event4", "Event5",
                                               "Event6", "Event7", "Event8", "Event9", "Event10"};
  static const std::string kJapaneseEvents[] = {"ｲﾍﾞﾝﾄ1", "ｲﾍﾞﾝﾄ2", "ｲﾍﾞﾝﾄ3", "ｲﾍﾞﾝﾄ4", "ｲﾍﾞﾝﾄ5",
                                                "ｲﾍﾞﾝﾄ6", "ｲﾍﾞﾝﾄ7", "ｲﾍﾞﾝﾄ8", "ｲﾍﾞﾝﾄ9", "ｲﾍﾞﾝﾄ10"};
  static const std::string kEnglishLevels[] = {"Intensity0", "Intensity1", "Intensity2", "Intensity3",
                                               "Intensity4", "Intensity5", "Intensity6", "Intensity7",
                                               "Intensity8", "Intensity9"};
  std::vector<Column> out;
  for (int k = 0; k < 10; ++k) {
    out.push_back({epochsAt + k, japanese ? kJapaneseLevels[k] : kEnglishLevels[k].c_str(),
                   [k](const DayContent& c) { return std::to_string(c.levelCounts[k]); }});
    out.push_back({eventsAt + k, japanese ? kJapaneseEvents[k].c_str() : kEnglishEvents[k].c_str(),
                   [k](const DayContent& c) { return Event(c, k); }});
  }
  // The micro activity cell stands between the ten counts and the ten events. That is why eventsAt
  // is epochsAt + 11 in every layout below, for example 10 and 21.
  out.push_back({epochsAt + 10, japanese ? "微小運動" : "Micro Activity", Num(&DayContent::microActivity)});
  return out;
}

std::vector<Column> Concat(std::vector<Column> a, const std::vector<Column>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Value Gender() {
  return [](const DayContent& c) { return std::string(c.gender == 0 ? "M" : "F"); };
}
Value JapaneseDay() {
  return [](const DayContent& c) { return std::string(kJapaneseDays[c.weekDay]); };
}
Value EnglishDay() {
  return [](const DayContent& c) { return std::string(kEnglishDays[c.weekDay]); };
}
// The record holds whole kilograms and the decimal digit as two fields; 65 and 4 become "65.4".
Value KgWithDecimal() {
  return [](const DayContent& c) { return Fmt("%d.%d", c.weight, c.weightDecimal); };
}

std::vector<Column> KrJapaneseColumns() {
  return Concat({{0, "測定日", Date}, {1, "身長", Num(&DayContent::height)}, {2, "体重", Num(&DayContent::weight)},
                 {3, "性別", Gender()}, {4, "年齢", Num(&DayContent::age)}, {5, "曜日", JapaneseDay()},
                 {6, "目標運動量", Num(&DayContent::targetActivityCal)}, {7, "総消費量", Num(&DayContent::totalCal)},
                 {8, "運動量", Num(&DayContent::activityCal)}, {9, "歩数", Num(&DayContent::steps)}},
                CountsAndEvents(10, 21, true));
}

// With the unit flag set: feet, inches and pounds.
std::vector<Column> KrEnglishColumns() {
  // With feet, inches and pounds in use, the centimetre and kilogram cells must be there but
  // empty. The headers are compared exactly with the cells of the heading lines, so their spelling
  // can only change together with those.
  return Concat(
      {{0, "Recording Date", Date},
       {1, "Height(feet)", [](const DayContent& c) { return std::to_string(TotalInches(c) / 12); }},
       {2, "Height(inch)", [](const DayContent& c) { return std::to_string(TotalInches(c) % 12); }},
       {3, "Height(cm)", [](const DayContent&) { return std::string(); }},
       {4, "Weight(paund)", Num(&DayContent::weightPound)},
       {5, "Weight(kg)", [](const DayContent&) { return std::string(); }},
       {6, "Gender", Gender()}, {7, "Age", Num(&DayContent::age)}, {8, "A day of week", EnglishDay()},
       {9, "Target Activity Cal", Num(&DayContent::targetActivityCal)},
       {10, "Total Cal(DEE)", Num(&DayContent::totalCal)}, {11, "Activity Cal", Num(&DayContent::activityCal)},
       {12, "Step", Num(&DayContent::steps)}},
      CountsAndEvents(13, 24, false));
}

// Without the unit flag: centimetres and kilograms with the decimal.
std::vector<Column> VeroEnglishColumns(const char* memory) {
  // Columns 2 and 4, the inches and pounds, are not listed and so not checked. The counts and
  // events fill 20 to 40, and the last three settings follow from 41 on.
  return Concat(
      {{0, "Recording Date", Date},
       {1, "Height(feet)", [](const DayContent&) { return std::string(); }},
       {3, "Height(cm)", Num(&DayContent::height)},
       {5, "Weight(kg)", KgWithDecimal()},
       {6, "Gender", Gender()}, {7, "Age", Num(&DayContent::age)}, {8, "A day of week", EnglishDay()},
       {9, "Target Activity Cal", Num(&DayContent::targetActivityCal)},
       {10, "Total Cal(DEE)", Num(&DayContent::totalCal)}, {11, "Activity Cal", Num(&DayContent::activityCal)},
       {12, "Target Step", Num(&DayContent::targetStep)}, {13, "Step", Num(&DayContent::steps)},
       {14, "Pace", Num(&DayContent::pace)},
       {15, "Distance", [](const DayContent& c) { return Tenths(c.distance); }},
       {16, "Target Activity Time", Num(&DayContent::targetTime)},
       {17, "Activity Time", Num(&DayContent::accumulationTime)},
       {18, "Intensity Level Lower Bound", Num(&DayContent::intensityLower)},
       {19, "Intensity Level Upper Bound", Num(&DayContent::intensityUpper)},
       {41, "Daxomer Version", [](const DayContent&) { return std::string("VERO"); }},
       {42, "Daxomer Memory Setting", [memory](const DayContent&) { return std::string(memory); }},
       {43, "Measurement Mode",
        [](const DayContent& c) { return std::string(c.logicSelect ? "Average in 2 min." : ""); }}},
      CountsAndEvents(20, 31, false));
}

std::vector<Column> JapaneseProfile() {
  return {{0, "測定日", Date}, {1, "身長", Num(&DayContent::height)}, {2, "体重", KgWithDecimal()},
          {3, "性別", Gender()}, {4, "年齢", Num(&DayContent::age)}, {5, "曜日", JapaneseDay()},
          {6, "目標運動量", Num(&DayContent::targetActivityCal)}, {7, "総消費量", Num(&DayContent::totalCal)},
          {8, "運動量", Num(&DayContent::activityCal)}, {9, "目標歩数", Num(&DayContent::targetStep)},
          {10, "歩数", Num(&DayContent::steps)}, {11, "歩幅", Num(&DayContent::pace)},
          {12, "距離", [](const DayContent& c) { return Tenths(c.distance); }}};
}

// The shared profile fills columns 0 to 12. The counts and events take 16 to 36, between the
// intensity bounds and the version, memory and method cells.
std::vector<Column> VeroJapaneseColumns(const char* memory) {
  return Concat(Concat(JapaneseProfile(),
                       {{13, "活動時間", Num(&DayContent::accumulationTime)},
                        {14, "運動強度下限", Num(&DayContent::intensityLower)},
                        {15, "運動強度上限", Num(&DayContent::intensityUpper)},
                        {37, "ダクソマーバージョン", [](const DayContent&) { return std::string("VERO"); }},
                        {38, "ダクソマーメモリ設定", [memory](const DayContent&) { return std::string(memory); }},
                        {39, "測定方法",
                         [](const DayContent& c) { return std::string(c.logicSelect ? "2分間の平均値" : ""); }}}),
                CountsAndEvents(16, 27, true));
}

// The EX column at 16 moves everything behind it one place to the right of the VERO Japanese
// layout: counts from 17, events from 28, version at 38.
std::vector<Column> TqZnColumns(const char* model, const char* memory) {
  return Concat(Concat(JapaneseProfile(),
                       {{13, "活動時間",
                         [](const DayContent& c) {
                           // The activity time is not taken from accumulationTime here but is the
                           // sum of the counts of intensities 4 to 9, the same bounds that the
                           // next two columns show as fixed values.
                           long sum = 0;
                           for (int k = 4; k <= 9; ++k) sum += c.levelCounts[k];
                           return std::to_string(sum);
                         }},
                        {14, "運動強度下限", [](const DayContent&) { return std::string("4"); }},
                        {15, "運動強度上限", [](const DayContent&) { return std::string("9"); }},
                        {16, "EX", [](const DayContent& c) { return Tenths(c.exercise); }},
                        {38, "ダクソマーバージョン", [model](const DayContent&) { return std::string(model); }},
                        {39, "ダクソマーメモリ設定", [memory](const DayContent&) { return std::string(memory); }},
                        {40, "測定方法", [](const DayContent&) { return std::string(); }}}),
                CountsAndEvents(17, 28, true));
}

// Stored levels are one above the intensity shown, with 1 standing for 0.5: 2 gives "1" and 10
// gives "9". Values above 10 give an empty cell.
std::string LevelsCell(int v) { return v == 0 ? "0" : v == 1 ? "0.5" : v <= 10 ? std::to_string(v - 1) : ""; }
// METs are stored in tenths up to 90, so 1 gives "0.1" and 90 gives "9.0"; anything larger gives
// an empty cell.
std::string MetsCell(int v) { return v == 0 ? "0" : v <= 90 ? Fmt("%3.1f", v / 10.0) : ""; }

struct LayoutCase {
  const char* name;
  std::vector<std::string> settings;
  std::string firstLine;  // before the date: the date follows, then ",CPU No:DX0001," and the rest
  std::string afterCpu;
  const char* title;
  const char* intensity;
  std::vector<Column> columns;
  bool japaneseNames, mets;
  const char* timeFormat;
};

class CsvLayout : public ::testing::TestWithParam<int> {};

std::vector<LayoutCase> LayoutCases() {
  using namespace csv_headers;
  const std::string dll = "\"4.20\",[DLL]" + std::string(24, ',');
  return {
      {"KR Japanese", {"kind=KR", "lang=JPN"}, "受信日,", "Data Format,KR-100,[DLL]", kKrJapaneseTitle,
       kKrJapaneseIntensity, KrJapaneseColumns(), true, false, "%d:%02d"},
      {"KR English", {"kind=KR", "lang=ENG", "unit=1"}, "Download Day,", "Data Format Ver.,KR-100," + dll,
       kKrEnglishTitle, kKrEnglishIntensity, KrEnglishColumns(), false, false, "%02d:%02d"},
      {"VERO English", {"kind=VERO_NORMAL", "lang=ENG"}, "Download Day,", "Data Format Ver.,VERO-EN," + dll,
       kVeroEnglishTitle, kVeroEnglishIntensity, VeroEnglishColumns("LOOP"), false, false, "%02d:%02d"},
      {"VERO English METs locked", {"kind=VERO_METS", "lang=ENG", "lock=1"}, "Download Day,",
       "Data Format Ver.,VERO-EN," + dll, kVeroEnglishTitle, kVeroEnglishIntensity, VeroEnglishColumns("LOCK"),
       false, true, "%02d:%02d"},
      {"VERO Japanese", {"kind=VERO_NORMAL", "lang=JPN", "lock=1"}, "受信日,", "Data Format Ver.,VERO-JP," + dll,
       kVeroJapaneseTitle, kVeroJapaneseIntensity, VeroJapaneseColumns("ロック"), true, false, "%02d:%02d"},
      {"VERO Japanese METs", {"kind=VERO_METS", "lang=JPN"}, "受信日,", "Data Format Ver.,VERO-JP," + dll,
       kVeroJapaneseTitle, kVeroJapaneseIntensity, VeroJapaneseColumns("ループ"), true, true, "%02d:%02d"},
      {"TQ", {"kind=VERO_TQ", "lang=JPN"}, "受信日,", "Data Format Ver.,TQ200," + dll, kTqZnTitle, kTqZnIntensity,
       TqZnColumns("VERO_TQ", "ループ"), true, false, "%02d:%02d"},
      {"ZN", {"kind=VERO_ZN", "lang=JPN", "lock=1"}, "受信日,", "Data Format Ver.,Zn014," + dll, kTqZnTitle,
       kTqZnIntensity, TqZnColumns("VERO_ZN", "ロック"), true, false, "%02d:%02d"},
  };
}

TEST_P(CsvLayout, HeaderRowsAndTwoMinuteTableColumnByColumn) {
  const LayoutCase c = LayoutCases()[GetParam()];
  SCOPED_TRACE(c.name);
  CsvRun run(c.settings);
  run.Download();
  // Asserted, not just expected: the indexing below relies on a complete file.
  ASSERT_EQ(run.result, 0);
  const auto& days = run.built.days;
  ASSERT_EQ(days.size(), 3u);
  // 3 header lines, 2 filler rows (first day a Wednesday), 3 days, 6 empty
  // lines, the two-minute header and 720 two-minute lines.
  ASSERT_EQ(run.lines.size(), 3u + 2 + 3 + 6 + 1 + 720);
  // The KR Japanese layout alone pads the date with spaces. The name is made a std::string so that
  // its characters are compared, not the pointers.
  EXPECT_EQ(run.lines[0], c.firstLine + Today(c.name == std::string("KR Japanese")) + ",CPU No:DX0001," + c.afterCpu);
  EXPECT_EQ(run.lines[1], c.title);
  EXPECT_EQ(run.lines[2], c.intensity);
  EXPECT_TRUE(run.shiftJis) << "the file is written in Shift-JIS";

  const auto title = Split(c.title, ","), intensity = Split(c.intensity, ",");
  for (size_t d = 0; d < days.size(); ++d) {
    // Row 5 is the first real day, after three header lines and the filler rows for Monday and
    // Tuesday.
    const auto cells = run.Cells(5 + d);
    for (const Column& col : c.columns) {
      ASSERT_LT(size_t(col.index), cells.size());
      const bool headed = (size_t(col.index) < title.size() && title[col.index] == col.header) ||
                          (size_t(col.index) < intensity.size() && intensity[col.index] == col.header);
      EXPECT_TRUE(headed) << "column " << col.index << " is not under " << col.header;
      EXPECT_EQ(cells[col.index], col.value(days[d].content)) << "day " << d << " column " << col.header;
    }
  }

  const auto& names = c.japaneseNames ? kJapaneseDays : kEnglishDays;
  // The filler rows carry the dates of the Monday and Tuesday before the first day, so that the
  // rows begin with a Monday.
  const auto filler = run.Cells(3);
  EXPECT_EQ(filler.at(0), "2026/11/02");
  EXPECT_EQ(run.Cells(4).at(0), "2026/11/03");
  EXPECT_EQ(run.lines[8], "");
  EXPECT_EQ(run.lines[13], "");
  EXPECT_EQ(run.lines[14], std::string(",") + names[1] + "," + names[2] + "," + names[3] + "," + names[4] + "," +
                               names[5] + ",");
  for (int slot : {0, 1, 232, 239, 240, 479, 480, 719}) {
    // Of the three commas, the first ends the time and the other two end the empty cells of the
    // two filler days. One value with its comma follows for each real day.
    std::string expected = Fmt(c.timeFormat, slot / 30, slot % 30 * 2) + ",,,";
    for (const auto& day : days) {
      const int v = day.content.values[slot];
      expected += (c.mets ? MetsCell(v) : LevelsCell(v)) + ",";
    }
    EXPECT_EQ(run.lines[15 + slot], expected) << "two-minute line " << slot;
  }
}

// The range must match the number of entries in LayoutCases(): an entry added there is not run
// until the upper bound is raised.
INSTANTIATE_TEST_SUITE_P(EveryKindAndLanguage, CsvLayout, ::testing::Range(0, 8));

TEST(CsvDownload, FirstDayOnTheFirstOfAThursdayMonth) {
  CsvRun run({"kind=KR", "lang=ENG", "start=2026-10-01", "days=1"});
  run.Download();
  ASSERT_EQ(run.result, 0);
  // Thursday needs three filler rows, Monday to Wednesday. Their dates do not run back into
  // September but stay at the first of the month, while the weekday names go on counting: row 3 is
  // "Mon", row 5 is "Wed".
  for (int row = 3; row <= 5; ++row) {
    const auto cells = run.Cells(row);
    EXPECT_EQ(cells.at(0), "2026/10/01");
    EXPECT_EQ(cells.at(8), kEnglishDays[row - 2]);
    EXPECT_EQ(cells.size(), 10u + 24) << "filler rows end after the target exercise and 24 commas";
  }
  EXPECT_EQ(run.Cells(6).at(8), "Thu");
}

// Page numbers put straight into the info block: start, end, current.
void SetPages(devimage::Bytes& m, int start, int end, int now, std::initializer_list<int> used) {
  // Stores a number in two bytes, the low byte first.
  auto put = [&](size_t at, int v) {
    m[at] = static_cast<uint8_t>(v);
    m[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  put(39, start);
  put(41, end);
  put(43, now);
  // Clears the marks that the image builder set, so that only the slots in `used` count as filled.
  // The mark of slot t is at byte 59 + t, so the image must reach at least byte 959.
  for (int t = 1; t <= 900; ++t) m[59 + t] = 0;
  for (int t : used) m[59 + t] = 1;
}

TEST(CsvDownload, SlotRangeFollowsStartEndAndCurrentPage) {
  struct Case {
    const char* name;
    int start, end, now;
    std::vector<int> expected;
  } cases[] = {
      {"inside", 5, 20, 12, {5, 7, 12}},
      {"current past the end", 5, 20, 25, {5, 7, 12, 20}},
      {"ring wraps", 230, 10, 3, {230, 240, 1, 3}},
      {"current outside the wrapped range", 230, 10, 100, {230, 240, 1, 3, 5, 7}},
      {"wrapped with the end page at the ring's end", 42, 240, 5, {100, 230, 240, 1, 3, 5}},
  };
  // Reading runs from the start page to the current page, going from slot 240 on to slot 1 when
  // the end page lies before the start. A current page outside the range is replaced by the end
  // page: with 230 to 10 and current 100, reading stops at 10. With 42 to 240 and current 5, it
  // passes the ring's end and stops at 5. Slots without a mark are skipped.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CsvRun run({"kind=KR", "lang=JPN", "days=1"}, {}, [&](devimage::Bytes& m) {
      SetPages(m, c.start, c.end, c.now, {1, 3, 5, 7, 12, 20, 25, 100, 230, 240});
    });
    run.Download();
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.SlotsRead(false), c.expected);
  }
}

TEST(CsvDownload, LoopAndLockMemoryAcrossTheRingEnd) {
  for (const char* lock : {"lock=0", "lock=1"}) {
    SCOPED_TRACE(lock);
    CsvRun run({"kind=VERO_METS", "lang=ENG", "days=5", "wrap=1", lock});
    run.Download();
    ASSERT_EQ(run.result, 0);
    // The builder lists the days by date, so equal lists show that the slots were read in date
    // order across the ring's end, not in order of their numbers.
    std::vector<int> placed;
    for (const auto& d : run.built.days) placed.push_back(d.slot);
    EXPECT_EQ(run.SlotsRead(true), placed);
    EXPECT_LT(placed.back(), placed.front()) << "the days run across the end of the 100-slot ring";
    for (size_t d = 0; d < placed.size(); ++d) {
      const auto cells = run.Cells(3 + 2 + d);
      EXPECT_EQ(cells.at(0), Date(run.built.days[d].content));
      EXPECT_EQ(cells.at(42), lock == std::string("lock=1") ? "LOCK" : "LOOP");
    }
  }
}

// The METs record keeps its settings in bytes 84..99 and its first 240
// values in 248..487; moved into place, neither may overwrite the other.
TEST(CsvDownload, MetsRearrangementKeepsValuesAndSettings) {
  CsvRun run({"kind=VERO_METS", "lang=JPN", "days=1"}, {}, [](devimage::Bytes& m) {
    // In a METs image slot 1 starts at block 4 * 1 + 5 = 9, and a block is 248 bytes.
    const size_t record = 9 * 248;  // slot 1
    // The values stay within 1 to 90, so each one gives a cell that is not empty, and neighbours
    // differ, so a shift by one would show.
    for (int i = 0; i < 240; ++i) m[record + 248 + i] = static_cast<uint8_t>(1 + i % 90);
    m[record + 85] = 3;   // lower bound
    m[record + 86] = 7;   // upper bound
    m[record + 99] = 4;   // weight decimal
  });
  run.Download();
  ASSERT_EQ(run.result, 0);
  const auto row = run.Cells(5);
  EXPECT_EQ(row.at(14), "3");
  EXPECT_EQ(row.at(15), "7");
  EXPECT_EQ(row.at(2), Fmt("%d.4", run.built.days[0].content.weight));
  for (int i : {0, 100, 231, 232, 235, 239})
    EXPECT_EQ(Split(run.lines.at(13 + i), ",").at(3), MetsCell(1 + i % 90)) << "value " << i;  // one day: table from line 13
}

// Each case runs on a fresh image and emulator. A slot that takes 250 ms stays within the 300 ms
// device timeout, yet the download ends with -300, so slowness is told apart from a silent device.
// With the finish refused, every day has been read and the file must still be empty: nothing may
// be stored before the session has ended well.
TEST(CsvDownload, ResultCodes) {
  struct Case {
    const char* name;
    std::vector<std::string> settings, faults;
    int32_t expected;
  } cases[] = {
      {"not ready", {}, {"not-ready"}, -201},
      {"start refused", {}, {"refuse:request=S"}, -201},
      {"second start refused", {}, {"refuse:request=S:after=1"}, -201},
      {"read refused", {}, {"not-ready:after=1:times=1"}, -210},
      {"info block fails", {}, {"bad-checksum:block=2"}, -250},
      {"day read fails", {}, {"bad-checksum:block=10"}, -250},
      {"device silent, stop refused", {}, {"stop:block=10:packet=1"}, -240},
      {"finish refused", {}, {"refuse:request=E"}, -230},
      {"one slot read much slower", {}, {"slow:block=11:ms=250"}, -300},
      {"unknown model", {"kind=KR", "version=0"}, {}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CsvRun run(c.settings, c.faults);
    run.Download();
    EXPECT_EQ(run.result, c.expected);
    EXPECT_TRUE(run.lines.empty()) << "the file stays empty";
    EXPECT_EQ(Tavo_GetStatus(1, nullptr, nullptr), -1) << "every device closed";
  }
}

TEST(CsvDownload, CommandWritesTheDevicesDays) {
  CsvRun run({"kind=VERO_TQ", "lang=JPN", "days=2"});
  const std::string program = (StageDir() / "app" / "daxomer-csv").string();
  std::vector<std::string> args = {program, run.csvPath};
  // posix_spawn takes writable char pointers with a null at the end. They point into `args`, which
  // must stay unchanged until the call is made.
  std::vector<char*> argv = {args[0].data(), args[1].data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
  int status = -1;
  // The command's file is complete only once the command has ended, so this wait must come before
  // the files are compared.
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  run.Download(run.csvPath + ".again");  // the same download through the library directly
  EXPECT_EQ(ReadFile(run.csvPath), ReadFile(run.csvPath + ".again"));
}

TEST(CsvDownload, NoDeviceAndUnwritableFile) {
  {
    // A device folder with no emulator started: the library finds no device and answers -200.
    DeviceFolder empty;
    EXPECT_EQ(Tavo_SaveCSV(empty.File("days.csv").c_str(), 0), -200);
  }
  CsvRun run({});
  // The folder does not exist, so the file cannot be created. A device is present here, and the
  // empty request log shows that the file is tried before any request is sent.
  EXPECT_EQ(Tavo_SaveCSV(run.folder.File("no-such-folder/days.csv").c_str(), 0), -100);
  EXPECT_TRUE(run.emulator->Requests().empty()) << "the device is not touched";
}

}  // namespace
