#include "batch/CsvLayout.h"

#include <array>
#include <cstdlib>

#include "core/CalendarDate.h"

namespace csv {

namespace {

// Index 0 is Monday in both tables, so day number n is found at n - 1.
constexpr std::array<const char*, 7> kEnglishDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<const char*, 7> kJapaneseDays = {"(月)", "(火)", "(水)", "(木)", "(金)", "(土)", "(日)"};
// The position is the model code, so the order must stay: "2" is VERO_TQ.
constexpr std::array<const char*, 4> kModels = {"KR", "VERO", "VERO_TQ", "VERO_ZN"};
constexpr const char* kModeEnglish = "Average in 2 min.";
constexpr const char* kModeJapanese = "2分間の平均値";

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string Pad2(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

Variant VariantFor(const std::string& language, std::int16_t kind) { return Variant{language == "1", kind}; }

std::string DownloadDayLabel(bool english) { return english ? "Download Day" : "受信日"; }

std::string LayoutTag(const Variant& v) {
  switch (v.kind) {
    case kKr: return "KR-100";
    case kTq: return "TQ200";
    default: return v.english ? "VERO-ENG" : "VERO-JP";
  }
}

std::string TitleLine(const Variant& v) {
  std::string t = v.english ? "Recording Date,Height(feet),Height(inch),Height(cm),Weight(lbs.),Weight(kg),Gender,Age,"
                              "A day of week,Target Activity Cal,Total Cal(DEE),Activity Cal"
                            : "測定日,身長,体重,性別,年齢,曜日,目標運動量,総消費量,運動量";
  if (v.HasTargetAndPace()) t += v.english ? ",Target Step" : ",目標歩数";
  t += v.english ? ",Step" : ",歩数";
  if (v.HasTargetAndPace())
    t += v.english ? ",Pace(cm),Distance(km),Target Activity Time,Activity Time,Intensity Level Lower Bound,"
                     "Intensity Level Upper Bound"
                   : ",歩幅,距離,活動時間,運動強度下限,運動強度上限";
  if (v.HasExercise()) t += ",EX";
  t += v.english ? ",,Activity Intensity Level,,,,,Distibution of Activity Intensity Level (number of 4sec. Point),,,,,"
                   "Event1,Event2,Event3,Event4,Event5,Event6,Event7,Event8,Event9,Event10"
                 : ",,,,運動強度,,,度数分布,,（回）,,,ｲﾍﾞﾝﾄ1,ｲﾍﾞﾝﾄ2,ｲﾍﾞﾝﾄ3,ｲﾍﾞﾝﾄ4,ｲﾍﾞﾝﾄ5,ｲﾍﾞﾝﾄ6,ｲﾍﾞﾝﾄ7,ｲﾍﾞﾝﾄ8,"
                   "ｲﾍﾞﾝﾄ9,ｲﾍﾞﾝﾄ10";
  if (v.HasTargetAndPace())
    t += v.english ? ",Daxomer Version,Daxomer Memory Setting,Measurement Mode"
                   : ",ダクソマーバージョン,ダクソマーメモリ設定,測定方法";
  return t;
}

// kLead is the number of columns a variant has more than KR: the target step with five further
// columns in Japanese (6) or six in English (7), and one more for EX. Japanese kind 0 gets 6 + 10
// commas, so the first level is column 17, right after the 16 columns that end with the upper
// bound. kind indexes the table and must be 0 to 2.
std::string SubTitleLine(const Variant& v) {
  // The leading commas put the first level title over ACTIVITY_LEVEL_0.
  static const int kLead[2][3] = {{6, 0, 7}, {7, 0, 8}};  // [english][kind]
  const std::string piece =
      v.english ? ",,,,,,,,,,,,,Intensity0,Intensity1,Intensity2,Intensity3,Intensity4,Intensity5,Intensity6,"
                  "Intensity7,Intensity8,Intensity9,Micro Activity,,,,,,,,,,"
                : ",,,,,,,,,,強度０,強度１,強度２,強度３,強度４,強度５,強度６,強度７,強度８,強度９,微小運動,,,,,,,,,,";
  return std::string(static_cast<std::size_t>(kLead[v.english ? 1 : 0][v.kind]), ',') + piece;
}

std::string WeekdayName(const std::string& dayNumber, bool english) {
  if (dayNumber.size() != 1 || dayNumber[0] < '1' || dayNumber[0] > '7') return {};
  const std::size_t i = static_cast<std::size_t>(dayNumber[0] - '1');
  return english ? kEnglishDays[i] : kJapaneseDays[i];
}

std::string WeekdayNumber(const std::string& name) {
  for (std::size_t i = 0; i < 7; ++i)
    if (name == kEnglishDays[i] || name == kJapaneseDays[i]) return std::to_string(i + 1);
  return {};
}

// Only the length is checked; a text of another length is passed on unchanged. "20240112" gives
// "01/12/2024" or "2024/01/12".
std::string WrittenDate(const std::string& d, bool english) {
  if (d.size() != 8) return d;
  return english ? d.substr(4, 2) + "/" + d.substr(6, 2) + "/" + d.substr(0, 4)
                 : d.substr(0, 4) + "/" + d.substr(4, 2) + "/" + d.substr(6, 2);
}

// Needs exactly two slashes and digits in all three parts. The four-digit part tells the order, so
// "2024/1/5" and "1/5/2024" both give "20240105", while "1/5/24" gives an empty text.
std::string ReadDate(const std::string& text) {
  const std::size_t a = text.find('/'), b = a == std::string::npos ? a : text.find('/', a + 1);
  if (b == std::string::npos || text.find('/', b + 1) != std::string::npos) return {};
  const std::string p1 = text.substr(0, a), p2 = text.substr(a + 1, b - a - 1), p3 = text.substr(b + 1);
  if (!AllDigits(p1) || !AllDigits(p2) || !AllDigits(p3)) return {};
  int y, m, d;
  if (p1.size() == 4) {
    y = std::atoi(p1.c_str()), m = std::atoi(p2.c_str()), d = std::atoi(p3.c_str());
  } else if (p3.size() == 4) {
    m = std::atoi(p1.c_str()), d = std::atoi(p2.c_str()), y = std::atoi(p3.c_str());
  } else {
    return {};
  }
  if (!calendar::IsValidDate(y, m, d)) return {};
  return std::to_string(y) + Pad2(m) + Pad2(d);
}

std::string ModelName(const std::string& code) {
  if (code.size() == 1 && code[0] >= '0' && code[0] <= '3') return kModels[static_cast<std::size_t>(code[0] - '0')];
  return {};
}

std::string ModelCode(const std::string& name) {
  for (std::size_t i = 0; i < kModels.size(); ++i)
    if (name == kModels[i]) return std::to_string(i);
  return {};
}

// Any code but "0", an empty one included, is written as locked, whereas MemoryCode reads any text
// but the two lock words as "0".
std::string MemoryText(const std::string& code, bool english) {
  if (code == "0") return english ? "LOOP" : "ループ";
  return english ? "LOCK" : "ロック";
}

std::string MemoryCode(const std::string& text) { return text == "LOCK" || text == "ロック" ? "1" : "0"; }

// "0" is written as an empty field, and ModeCode reads an empty or unknown text as "0", so the
// value survives the round trip.
std::string ModeText(const std::string& code, bool english) {
  if (code == "0") return {};
  return english ? kModeEnglish : kModeJapanese;
}

std::string ModeCode(const std::string& text) { return text == kModeEnglish || text == kModeJapanese ? "1" : "0"; }

std::string EventText(const std::string& stored) {
  if (stored.empty() || stored == "9999" || stored.size() != 4) return {};
  return stored.substr(0, 2) + ":" + stored.substr(2, 2);
}

// The label is brought to one form first: "Data Format" and "Data Format Ver" both become "Data
// Format Ver.". The KR4 label matters for tag KR-100 only, where it wins over the first field; the
// other tags are accepted with either label.
int ReadKind(std::string label, const std::string& tag, const std::string& first) {
  if (label == "Data Format") label = "Data Format Ver.";
  if (label.empty() || label.back() != '.') label += ".";
  if (label != kFormatLabel && label != kFormatLabelKr4) return -1;
  if (tag == "VERO-JP") return 0;
  if (tag == "KR-100") {
    if (label == kFormatLabelKr4) return 5;
    if (first == "受信日") return 1;
    if (first == "Download Day") return 11;
    return -1;
  }
  if (tag == "1") return 2;
  if (tag == "1.00.0001") return 3;
  if (tag == "3.00.0001") return 4;
  if (tag == "KR-101") return 6;
  if (tag == "VERO-EN") return 10;
  if (tag == "VERO-ENG") return 12;
  if (tag == "TQ200") return 13;
  return -1;
}

// Kinds 2 to 4 are the tags "1", "1.00.0001" and "3.00.0001"; renumbering them in ReadKind would
// misplace the factor.
int LevelMultiplier(int readKind) { return readKind >= 2 && readKind <= 4 ? 216 : 1; }

// The excluded kinds are the VERO tags and TQ200. The title lines written for VERO and TQ200 have
// an activity time column, the one for KR has none. A kind added to ReadKind sums unless it is
// listed here.
bool SumsActivityTime(int readKind) {
  return readKind != 0 && readKind != 10 && readKind != 12 && readKind != 13;
}

// The pointer goes into r and holds only while the record stays in place. kind is set on every
// call and is Number for an unknown title too. Group titles such as "運動強度" match nothing and give
// nullptr.
std::string* TitledField(CsvDayRecord& r, const std::string& t, FieldKind& kind) {
  kind = FieldKind::Number;
  if (t == "測定日" || t == "Recording Date") {
    kind = FieldKind::Date;
    return &r.MEASUREMENT_DAY;
  }
  if (t == "Height(feet)") return &r.HEIGHT_FEET;
  if (t == "Height(inch)") return &r.HEIGHT_INCH;
  if (t == "身長" || t == "Height(cm)") return &r.HEIGHT_CM;
  if (t == "Weight(paund)" || t == "Weight(lbs.)") return &r.WEIGHT_PAUND;
  if (t == "体重" || t == "Weight(kg)") return &r.WEIGHT_KG;
  if (t == "性別" || t == "Gender") {
    kind = FieldKind::Gender;
    return &r.GENDAR;
  }
  if (t == "年齢" || t == "Age") return &r.AGE;
  if (t == "曜日" || t == "A day of week") {
    kind = FieldKind::Weekday;
    return &r.WEEK_DAY;
  }
  if (IsTargetCalTitle(t)) return &r.TARGET_CAL;
  if (t == "総消費量" || t == "Total Cal(DEE)") return &r.ENERGY_EXPENDITURE;
  if (t == "運動量" || t == "Activity Cal") return &r.ACTIVITY;
  if (t == "目標歩数" || t == "Target Step") return &r.TARGET_STEP;
  if (t == "歩数" || t == "Step") return &r.STEP_COUNT;
  if (t == "歩幅" || t == "Pace" || t == "Pace(cm)") return &r.PACE_CM;
  if (t == "距離" || t == "Distance" || t == "Distance(km)") return &r.DISTANCE_KM;
  if (t == "Target Activity Time") return &r.TARGET_TIME;
  if (t == "活動時間" || t == "Activity Time") return &r.ACCUMULATION_TIME;
  if (t == "運動強度下限" || t == "Intensity Level Lower Bound") return &r.LOWER_BOUND;
  if (t == "運動強度上限" || t == "Intensity Level Upper Bound") return &r.UPPER_BOUND;
  if (t == "EX") return &r.EXERCISE;
  if (t == "ダクソマーバージョン" || t == "Daxomer Version") {
    kind = FieldKind::Model;
    return &r.DAXOMER;
  }
  if (t == "ダクソマーメモリ設定" || t == "Daxomer Memory Setting") {
    kind = FieldKind::Memory;
    return &r.MEMORY_LOCK;
  }
  if (t == "測定方法" || t == "Measurement Mode") {
    kind = FieldKind::Mode;
    return &r.MEASUREMENT_MODE;
  }
  // Event titles may have half-width or full-width digits; for 10 the full form is built digit by
  // digit as "１０". Event n lands in EVENT[n - 1].
  for (int n = 1; n <= 10; ++n) {
    const std::string num = std::to_string(n);
    static const char* kFullDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    std::string full;
    for (char c : num) full += kFullDigits[c - '0'];
    if (t == "ｲﾍﾞﾝﾄ" + num || t == "イベント" + num || t == "イベント" + full || t == "Event" + num) {
      kind = FieldKind::Event;
      return &r.EVENT[n - 1];
    }
  }
  return nullptr;
}

// Micro activity follows level 9 as number 10, the same order as the columns of SubTitleLine.
int LevelOfSubTitle(const std::string& t) {
  static const char* kFullDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  for (int n = 0; n <= 9; ++n) {
    const std::string d = std::to_string(n);
    if (t == std::string("強度") + kFullDigits[n] || t == "強度" + d || t == "Intensity" + d) return n;
  }
  if (t == "微小運動" || t == "微小運動量" || t == "Micro Activity") return 10;
  return -1;
}

// TitledField uses this same test, so the column found here is the one stored in TARGET_CAL.
bool IsTargetCalTitle(const std::string& t) { return t == "目標運動量" || t == "Target Activity Cal"; }

}  // namespace csv
