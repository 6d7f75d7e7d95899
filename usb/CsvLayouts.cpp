/*
 * Builds the whole text of the CSV file in memory, as UTF-8, from the decoded info block and days.
 * FormatCsv makes a Layout for the model and joins its parts in order: three heading lines, filler
 * rows, one row per day, then a second table of two-minute values with one column per day. The
 * parts of a row carry their own commas, and the headings count on the same columns, so a column
 * added to Profile or Totals also moves Title and Intensity.
 */
#include "CsvLayouts.h"

#include <cstdarg>
#include <cstdio>

namespace tavo::csv {
namespace {

constexpr const char* kEnd = "\r\n";
constexpr const char* kVersionCell = "\"4.20\"";  // the library's version text, quoted
// Pads the first line of the layouts that carry the version cell; KR Japanese goes without.
const std::string k24Commas(24, ',');

// Both tables start at Monday, so weekday 1 is found at index 0.
const char* const kJapaneseDays[7] = {"(月)", "(火)", "(水)", "(木)", "(金)", "(土)", "(日)"};
const char* const kEnglishDays[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Text beyond 1023 characters is cut off, so long rows are put together from several short calls
// instead of one.
std::string Format(const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Holds only the model type, and each method picks its columns by it. Several methods treat TQ and
// ZN as the remaining case, so the model must be checked before a Layout is made, as FormatCsv
// does.
struct Layout {
  int model;
  bool Japanese() const { return model == kKrJapanese || model == kVeroJapanese || model == kTq || model == kZn; }
  bool Kr() const { return model == kKrJapanese || model == kKrEnglish; }
  bool TqZn() const { return model == kTq || model == kZn; }

  // A weekday outside 1 to 7 gives an empty name; the callers still write the comma, so the
  // columns stay in place.
  const char* DayName(int weekday) const {
    if (weekday < 1 || weekday > 7) return "";
    return (Japanese() ? kJapaneseDays : kEnglishDays)[weekday - 1];
  }

  std::string FirstLine(const InfoBlock& info, const Today& t) const {
    const std::string cpu = Format("CPU No:%c%c%c%c%c%c", info.Cpu(0), info.Cpu(1), info.Cpu(2), info.Cpu(3),
                                   info.Cpu(4), info.Cpu(5));
    // KR Japanese pads month and day with spaces ("2024/ 3/ 5") where the others use zeros
    // ("2024/03/05"), and has neither version cell nor padding commas.
    if (model == kKrJapanese)
      return Format("受信日,%4d/%2d/%2d,", t.year, t.month, t.day) + cpu + ",Data Format,KR-100,[DLL]";
    const char* lead = model == kKrEnglish || model == kVeroEnglish ? "Download Day" : "受信日";
    const char* format = model == kKrEnglish     ? "KR-100"
                         : model == kVeroEnglish ? "VERO-EN"
                         : model == kVeroJapanese ? "VERO-JP"
                         : model == kTq          ? "TQ200"
                                                 : "Zn014";
    return Format("%s,%4d/%02d/%02d,", lead, t.year, t.month, t.day) + cpu + ",Data Format Ver.," + format + "," +
           kVersionCell + ",[DLL]" + k24Commas;
  }

  const char* Title() const {
    switch (model) {
      case kKrJapanese:
        return "測定日,身長,体重,性別,年齢,曜日,目標運動量,総消費量,運動量,歩数,,,,運動強度,,,度数分布,,（％）,,,"
               "ｲﾍﾞﾝﾄ1,ｲﾍﾞﾝﾄ2,ｲﾍﾞﾝﾄ3,ｲﾍﾞﾝﾄ4,ｲﾍﾞﾝﾄ5,ｲﾍﾞﾝﾄ6,ｲﾍﾞﾝﾄ7,ｲﾍﾞﾝﾄ8,ｲﾍﾞﾝﾄ9,ｲﾍﾞﾝﾄ10";
      case kKrEnglish:
        return "Recording Date,Height(feet),Height(inch),Height(cm),Weight(paund),Weight(kg),Gender,Age,"
               "A day of week,Target Activity Cal,Total Cal(DEE),Activity Cal,Step,,Activity Intensity Level,,,,,"
               "Distibution of Activity Intensity Level (number of 4sec. Point),,,,,Event1,Event2,Event3,Event4,"
               "Event5,Event6,Event7,Event8,Event9,Event10";
      case kVeroEnglish:
        return "Recording Date,Height(feet),Height(inch),Height(cm),Weight(paund),Weight(kg),Gender,Age,"
               "A day of week,Target Activity Cal,Total Cal(DEE),Activity Cal,Target Step,Step,Pace,Distance,"
               "Target Activity Time,Activity Time,Intensity Level Lower Bound,Intensity Level Upper Bound,,"
               "Activity Intensity Level,,,,,Distibution of Activity Intensity Level (number of 4sec. Point),,,,,"
               "Event1,Event2,Event3,Event4,Event5,Event6,Event7,Event8,Event9,Event10,Daxomer Version,"
               "Daxomer Memory Setting,Measurement Mode";
      case kVeroJapanese:
        return "測定日,身長,体重,性別,年齢,曜日,目標運動量,総消費量,運動量,目標歩数,歩数,歩幅,距離,活動時間,"
               "運動強度下限,運動強度上限,,,,運動強度,,,度数分布,,（回）,,,ｲﾍﾞﾝﾄ1,ｲﾍﾞﾝﾄ2,ｲﾍﾞﾝﾄ3,ｲﾍﾞﾝﾄ4,ｲﾍﾞﾝﾄ5,"
               "ｲﾍﾞﾝﾄ6,ｲﾍﾞﾝﾄ7,ｲﾍﾞﾝﾄ8,ｲﾍﾞﾝﾄ9,ｲﾍﾞﾝﾄ10,ダクソマーバージョン,ダクソマーメモリ設定,測定方法";
      // TQ and ZN share this title; its EX column is the one Totals fills from exerciseText.
      default:
        return "測定日,身長,体重,性別,年齢,曜日,目標運動量,総消費量,運動量,目標歩数,歩数,歩幅,距離,活動時間,"
               "運動強度下限,運動強度上限,EX,,,,運動強度,,,度数分布,,（回）,,,ｲﾍﾞﾝﾄ1,ｲﾍﾞﾝﾄ2,ｲﾍﾞﾝﾄ3,ｲﾍﾞﾝﾄ4,"
               "ｲﾍﾞﾝﾄ5,ｲﾍﾞﾝﾄ6,ｲﾍﾞﾝﾄ7,ｲﾍﾞﾝﾄ8,ｲﾍﾞﾝﾄ9,ｲﾍﾞﾝﾄ10,ダクソマーバージョン,ダクソマーメモリ設定,測定方法";
    }
  }

  // The leading commas skip the columns that Profile and Totals fill, so the level names stand
  // above the level counts. For KR Japanese that is 7 columns from Profile and 3 from Totals,
  // hence 10; for VERO English it is 10 and 10, hence 20.
  std::string Intensity() const {
    const char* japanese = "強度０,強度１,強度２,強度３,強度４,強度５,強度６,強度７,強度８,強度９,微小運動";
    const char* english =
        "Intensity0,Intensity1,Intensity2,Intensity3,Intensity4,Intensity5,Intensity6,Intensity7,Intensity8,"
        "Intensity9,Micro Activity";
    switch (model) {
      case kKrJapanese: return std::string(10, ',') + japanese;
      case kKrEnglish: return std::string(13, ',') + english + std::string(10, ',');
      case kVeroEnglish: return std::string(20, ',') + english + std::string(10, ',');
      case kVeroJapanese: return std::string(16, ',') + japanese + std::string(10, ',');
      default: return std::string(17, ',') + japanese + std::string(10, ',');
    }
  }

  // Date, body values, gender, age, weekday name and target exercise, with
  // the comma after the target exercise. `d` gives the body values, `date`
  // the day whose date and weekday are written.
  std::string Profile(const DayValues& d, int year, int month, int day, int weekday) const {
    const char* name = DayName(weekday);
    const bool english = model == kKrEnglish || model == kVeroEnglish;
    // The English layouts have separate columns for feet, inches, cm, pounds and kg. With unitFlag
    // set, cm and kg stay empty; without it, feet, inches and pounds do. Either way the same
    // number of commas is written, so the later columns do not shift.
    if (english && d.f.unitFlag)
      return Format("%04d/%02d/%02d,%d,%d,,%d,,%c,%d,%s,%d,", year, month, day, d.feet, d.inches, d.f.weightPound,
                    d.gender, d.f.age, name, d.f.targetActivityCal);
    if (model == kKrJapanese)
      return Format("%04d/%02d/%02d,%d,%d,%c,%d,%s,%d,", year, month, day, d.f.heightCm, d.f.weightKg, d.gender,
                    d.f.age, name, d.f.targetActivityCal);
    if (model == kKrEnglish)
      return Format("%04d/%02d/%02d,,,%d,,%d,%c,%d,%s,%d,", year, month, day, d.f.heightCm, d.f.weightKg, d.gender,
                    d.f.age, name, d.f.targetActivityCal);
    // VERO, TQ and ZN write the weight with its decimal digit, so weightKg 62 and weightDecimal 5
    // give "62.5"; KR writes whole kilograms.
    if (model == kVeroEnglish)
      return Format("%04d/%02d/%02d,,,%d,,%d.%d,%c,%d,%s,%d,", year, month, day, d.f.heightCm, d.f.weightKg,
                    d.f.weightDecimal, d.gender, d.f.age, name, d.f.targetActivityCal);
    return Format("%04d/%02d/%02d,%d,%d.%d,%c,%d,%s,%d,", year, month, day, d.f.heightCm, d.f.weightKg,
                  d.f.weightDecimal, d.gender, d.f.age, name, d.f.targetActivityCal);
  }

  // Takes the body values, year and month from the first recorded day and only the day and weekday
  // from the caller. The measured columns stay empty.
  std::string Filler(const DayValues& first, int day, int weekday) const {
    std::string p = Profile(first, first.f.date.year, first.f.date.month, day, weekday);
    if (model == kKrJapanese) return p.substr(0, p.size() - 1);  // no comma after the target exercise
    return p + std::string(23, ',');
  }

  // Every value ends with a comma, because Row appends the level counts directly behind.
  std::string Totals(const DayValues& d) const {
    if (Kr()) return Format("%ld,%ld,%ld,", long(d.f.totalCal), long(d.f.activityCal), long(d.f.steps));
    if (model == kVeroEnglish)
      return Format("%ld,%ld,%ld,%ld,%d,%s,%d,%ld,%d,%d,", long(d.f.totalCal), long(d.f.activityCal),
                    long(d.f.targetStep), long(d.f.steps), d.f.pace, d.distanceText.c_str(), d.f.targetTime,
                    long(d.f.activityTime), d.f.intensityLower, d.f.intensityUpper);
    if (model == kVeroJapanese)
      return Format("%ld,%ld,%ld,%ld,%d,%s,%ld,%d,%d,", long(d.f.totalCal), long(d.f.activityCal),
                    long(d.f.targetStep), long(d.f.steps), d.f.pace, d.distanceText.c_str(), long(d.f.activityTime),
                    d.f.intensityLower, d.f.intensityUpper);
    // TQ and ZN fill the activity time column with the sum of levels 4 to 9, and write those same
    // bounds as the fixed cells 4 and 9. A change of the loop's range must change the format text
    // too.
    long moderate = 0;
    for (int k = 4; k <= 9; ++k) moderate += d.f.activityLevel[k];
    return Format("%ld,%ld,%ld,%ld,%d,%s,%ld,4,9,%s,", long(d.f.totalCal), long(d.f.activityCal),
                  long(d.f.targetStep), long(d.f.steps), d.f.pace, d.distanceText.c_str(), moderate,
                  d.exerciseText.c_str());
  }

  // The last three cells: device version, memory setting and measurement mode. KR has none of
  // them, and for TQ and ZN the mode cell is always empty.
  std::string Tail(const DayValues& d, bool lock) const {
    if (Kr()) return "";
    if (model == kVeroEnglish)
      return std::string("VERO,") + (lock ? "LOCK," : "LOOP,") + (d.f.measurementMode ? "Average in 2 min.," : ",");
    const char* memory = lock ? "ロック," : "ループ,";
    if (model == kVeroJapanese)
      return std::string("VERO,") + memory + (d.f.measurementMode ? "2分間の平均値," : ",");
    return std::string(model == kTq ? "VERO_TQ," : "VERO_ZN,") + memory + ",";
  }

  std::string Row(const DayValues& d, bool lock) const {
    std::string row = Profile(d, d.f.date.year, d.f.date.month, d.f.date.day, d.f.weekday) + Totals(d);
    for (long count : d.f.activityLevel) row += Format("%ld,", count);
    row += Format("%ld,", long(d.f.microActivity));
    // An event that was not recorded still writes its comma, so the cells behind it keep their
    // columns.
    for (const EventTime& e : d.events) row += e.present ? Format("%02d:%02d,", e.hour, e.minute) : ",";
    return row + Tail(d, lock);
  }

  // An hour has 30 slots of two minutes. Slot 47 is hour 47 / 30 = 1 and minute 17 * 2 = 34:
  // "1:34" for KR Japanese, "01:34" for the others.
  std::string TimeCell(int slot) const {
    return Format(model == kKrJapanese ? "%d:%02d," : "%02d:%02d,", slot / 30, slot % 30 * 2);
  }
};

}  // namespace

// For example 4 gives "3", 10 gives "9" and 11 an empty cell.
std::string LevelsCell(int value) {
  if (value == 0) return "0";
  if (value == 1) return "0.5";
  if (value <= 10) return std::to_string(value - 1);
  return "";
}

// For example 35 gives "3.5", 90 gives "9.0" and 91 an empty cell.
std::string MetsCell(int value) {
  if (value == 0) return "0";
  if (value <= 90) return Format("%3.1f", value / 10.0);
  return "";
}

std::string FormatCsv(int modelType, const InfoBlock& info, const std::vector<DayValues>& days, const Today& today) {
  // The code below takes days.front(), which needs at least one day, and Layout needs a known
  // model; kNoModel is turned away here as well.
  if (days.empty() || modelType < kKrJapanese || modelType > kZn) return "";
  const Layout layout{modelType};
  const bool lock = info.LockMemory();
  // Only the VERO layouts write METs; for the other models the values are written as levels
  // whatever the info block says.
  const bool mets = (modelType == kVeroJapanese || modelType == kVeroEnglish) && info.MetsLogic();
  std::string out = layout.FirstLine(info, today) + kEnd;
  out += std::string(layout.Title()) + kEnd;
  out += layout.Intensity() + kEnd;

  // The week before the first day, back to Monday, as filler rows and
  // empty columns.
  const DayValues& first = days.front();
  // A first day on Monday, or with a weekday outside 1 to 7, needs no fillers. A Thursday (4)
  // needs three, for Monday to Wednesday.
  const int fillers = first.f.weekday >= 2 && first.f.weekday <= 7 ? first.f.weekday - 1 : 0;
  // Counts back from the first day: with 3 fillers before the 10th, k = 1, 2, 3 give the 7th, 8th
  // and 9th. The month stays that of the first day, so the day number is held at 1 or above.
  for (int k = 1; k <= fillers; ++k)
    out += layout.Filler(first, std::max(1, first.f.date.day - (fillers + 1 - k)), k) + kEnd;
  for (const DayValues& d : days) out += layout.Row(d, lock) + kEnd;
  for (int i = 0; i < 6; ++i) out += kEnd;

  // The first cell stays empty because it stands above the time column.
  out += ",";
  for (int k = 1; k <= fillers; ++k) out += std::string(layout.DayName(k)) + ",";
  for (const DayValues& d : days) out += std::string(layout.DayName(d.f.weekday)) + ",";
  out += kEnd;
  // This table is turned against the one above: a row is a time of day and a column is a day.
  for (int slot = 0; slot < kTwoMinuteValues; ++slot) {
    // One empty cell per filler day keeps the values under their own weekday names.
    out += layout.TimeCell(slot) + std::string(fillers, ',');
    for (const DayValues& d : days) out += (mets ? MetsCell(d.f.values[slot]) : LevelsCell(d.f.values[slot])) + ",";
    out += kEnd;
  }
  return out;
}

}  // namespace tavo::csv
