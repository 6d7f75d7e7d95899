/*
 * Builds the trace-log text of a decoded management or day record. Both public functions feed the
 * record's fields in a fixed order to a DumpText, which collects the lines, and return its text at
 * the end. The kind decides whether the daily weight lines appear and, for a day, which value
 * array is shown and how its bytes are read. The other lines appear for every kind, so a field the
 * decoder did not fill shows whatever the record already held.
 */
#include "device/DXDump.h"

#include <cstdio>
#include <type_traits>
#include <utility>

#include "records/DxKinds.h"

namespace {

constexpr char kEol[] = "\r\n";

// A label brings its own opening bracket and Field adds the closing one: the label 身長[ with 170
// becomes 身長[170] and a line end.
class DumpText {
 public:
  template <typename T>
  void Field(const char* label, const T& value) {
    // The choice must be made at compile time, because a std::string has no cast to long long.
    // Text must arrive as a std::string, since a bare literal would fall into the numeric branch
    // and not compile. The cast also makes byte-sized values print as numbers.
    if constexpr (std::is_same_v<T, std::string>)
      text_ += label + value + "]" + kEol;
    else
      text_ += label + std::to_string(static_cast<long long>(value)) + "]" + kEol;
  }
  void Line(const std::string& line) { text_ += line + kEol; }
  // Moves the text out, so it is called once, after the last line.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

std::string Date(const DxDateTime& d) { return d.YmdSlash(); }
std::string Time(const DxDateTime& d) { return d.HourMinute(); }
std::string DateAndTime(const DxDateTime& d) { return d.YmdSlash() + " " + d.HourMinute(); }

// The general date-and-time text: the time alone on the zero date, the date
// alone at midnight, else both.
std::string GeneralDateTime(const DxDateTime& d) {
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", d.Hour(), d.Minute(), d.Second());
  // Tested before midnight, so a value with neither days nor seconds gives 00:00:00 and not a
  // date.
  if (d.days == 0) return time;
  if (d.seconds == 0) return d.YmdSlash();
  return d.YmdSlash() + " " + time;
}

// These are the two kinds for which the decoders fill the daily weight fields; both dumps use this
// test.
bool HasDailyWeight(const std::string& kind) {
  return kind == DXKIND_VERO_ZN || kind == DXKIND_VERO_TQ;
}

// 90 lines of ten flags. The flags are numbered from 1; the rendering counts
// from 0, so its first position is always 0 and slot 900 is not shown.
void RecordedFlagLines(DumpText& out, const FlashManageRecord& r) {
  for (int k = 0; k < 90; ++k) {
    char head[8];
    std::snprintf(head, sizeof head, "%04d:", 10 * k);
    std::string line = head;
    for (int i = 0; i < 10; ++i) {
      const int index = 10 * k + i;
      // Flag n is stored at index n - 1, so k = 12 and i = 3 show flag 123 from
      // RecordedFlags[122]. The test for position 0 also keeps the index from becoming -1.
      const int value = index == 0 ? 0 : r.RecordedFlags[index - 1];
      // A dash parts the ten digits into two groups of five, as in 0010:1 1 1 1 1-0 0 0 0 0.
      if (i > 0) line += i == 5 ? "-" : " ";
      // Only the last digit is written, which keeps the columns aligned: 12 shows as 2.
      line += std::to_string(value % 10);
    }
    out.Line(line);
  }
}

// For METs the byte counts tenths, so 35 gives 3.5, and values above 90 give an empty text. For
// the other kinds it is a level code: 1 gives 0.5, 2 to 10 give 1 to 9, and anything higher gives
// an empty text. Zero is 0 for both.
std::string TwoMinuteValue(bool mets, std::uint8_t v) {
  if (v == 0) return "0";
  if (mets) {
    if (v > 90) return "";
    return std::to_string(v / 10) + "." + std::to_string(v % 10);
  }
  if (v == 1) return "0.5";
  if (v <= 10) return std::to_string(v - 1);
  return "";
}

// Whole values lose the decimal: 120 gives 12 and 125 gives 12.5. The sign is written separately
// because -5 / 10 is 0 and would drop the minus; this way -5 gives -0.5.
std::string Tenths(std::int32_t v) {
  if (v % 10 == 0) return std::to_string(v / 10);
  std::string sign = v < 0 ? "-" : "";
  const std::int32_t a = v < 0 ? -v : v;
  return sign + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

}  // namespace

std::string DX_DumpFlashManage(const FlashManageRecord& r, const std::string& kind) {
  DumpText out;
  out.Field("固定データ[", r.VersionText);
  out.Field("バージョン番号[", r.VersionNo);
  out.Field("エラーコード[", r.ErrorCode);
  out.Field("CPUNo.[", r.CPUNo);
  out.Field("ダクソマーID[", r.DeviceID);
  out.Field("日付[", Date(r.bcDate));
  out.Field("時刻[", Time(r.bcTime));
  // Zero shows as M and any other value as F, while the day dump prints the raw number. The
  // std::string wrapper sends the letter to the text branch of Field.
  out.Field("性別[", std::string(r.Gender == 0 ? "M" : "F"));
  // The rows print in the order listed, so moving one moves its line in the log.
  const std::pair<const char*, std::int32_t> numbers[] = {
      {"年齢[", r.Age},
      {"身長[", r.Height},
      {"体重[", r.Weight},
      {"目標運動量[", r.TargetActivityCal},
      {"グループ番号[", r.GroupNo},
      {"キーロック[", r.KeyLock},
      {"固定表示項目[", r.FixedDisplayItem},
      {"メモリ設定[", r.MemorySetting},
      {"メモリ日数[", r.MemoryDays},
      {"測定待機設定[", r.StandbySetting},
      {"意識的運動強度設定[", r.ConsciousIntensitySetting},
      {"継続時間設定[", r.ConsciousDurationSetting},
      {"運動強度TH[", r.IntensityThreshold},
      {"記録開始ページ[", r.PageStart},
      {"記録終了ページ[", r.PageEnd},
      {"記録中ページ[", r.PageNow},
  };
  for (const auto& [label, value] : numbers) out.Field(label, value);
  out.Field("現在の日付[", Date(r.bcCurrentDate));
  out.Field("現在の時刻[", Time(r.bcCurrentTime));
  out.Field("電池消耗フラグ[", r.BatteryLow);
  out.Field("測定開始日時[", DateAndTime(r.bcMeasureStart));
  out.Field("単位種別識別フラグ[", r.UnitFlag);
  out.Field("体重（ポンド）[", r.WeightPound);
  out.Line("データ記録確認");
  RecordedFlagLines(out, r);
  // These lines appear for KR too, although its decoder does not set these fields.
  const std::pair<const char*, std::int32_t> vero[] = {
      {"体重（少数点以下）[", r.WeightDecimal},
      {"強度範囲下限[", r.IntensityLower},
      {"強度範囲上限[", r.IntensityUpper},
      {"目標時間[", r.TargetTime},
      {"歩幅[", r.Pace},
      {"目標歩数[", r.TargetStep},
      {"表示項目設定[", r.DisplayItem},
      {"測定論理選択フラグ[", r.LogicSelect},
      {"目標値選択フラグ[", r.TargetSelect},
  };
  for (const auto& [label, value] : vero) out.Field(label, value);
  if (HasDailyWeight(kind)) {
    out.Field("日毎体重設定選択フラグ[", r.DailyWeightSelect);
    out.Field("日毎体重設定表示時刻[", GeneralDateTime(r.bcDailyWeightTime));
  }
  return out.Take();
}

std::string DX_DumpFlashData(const FlashDataRecord& r, const std::string& kind) {
  DumpText out;
  out.Field("バージョンNo.[", r.VersionNo);
  out.Field("ダクソマーID[", r.DeviceID);
  out.Field("CPU番号[", r.CPUNo);
  out.Field("送信済フラグ[", r.SentFlag);
  out.Field("設定変更フラグ[", r.SettingChanged);
  out.Field("電池交換フラグ[", r.BatteryReplaced);
  out.Field("クリアキーフラグ[", r.ClearKey);
  out.Field("データ記録時間[", r.RecordTime);
  out.Field("日付[", Date(r.bcDate));
  const std::pair<const char*, std::int32_t> person[] = {
      {"曜日[", r.WeekDay},           {"性別[", r.Gender},       {"年齢[", r.Age},
      {"身長[", r.Height},            {"体重[", r.Weight},       {"目標運動量[", r.TargetActivityCal},
      {"グループコード[", r.GroupNo}, {"総消費量[", r.TotalCal}, {"運動量[", r.ActivityCal},
      {"歩数[", r.StepCount},
  };
  for (const auto& [label, value] : person) out.Field(label, value);
  // Levels are numbered from 0, events below from 1. The temporary label lives until the call
  // ends, and Field copies it.
  for (std::size_t k = 0; k < kActivityLevelCount; ++k)
    out.Field(("強度" + std::to_string(k) + "[").c_str(), r.ActivityLevel[k]);
  out.Field("微少運動[", r.MicroActivity);
  out.Field("意識的運動強度[", r.ConsciousIntensity);
  out.Field("継続時間[", r.ConsciousDuration);
  out.Field("頻度（回数）[", r.ConsciousCount);
  out.Field("低電池電圧日数[", r.LowBatteryDays);
  for (std::size_t k = 0; k < kEventCount; ++k)
    out.Field(("イベント" + std::to_string(k + 1) + "[").c_str(), Time(r.bcEvent[k]));
  out.Line("身体活動レベル日内変動");
  const bool mets = kind == DXKIND_VERO_METS;
  // Each day decoder fills just one of these arrays, so the kind must be the one the record was
  // decoded for. A kind that is neither METs nor KR reads LevelVero.
  const DayValues& values = mets ? r.LevelMets : (kind == DXKIND_KR ? r.LevelKR : r.LevelVero);
  for (std::size_t i = 0; i < kDayValueCount; ++i) {
    char head[8];
    // Each entry covers two minutes, so entry 45 starts at minute 90 and is headed 01:30:.
    std::snprintf(head, sizeof head, "%02zu:%02zu:", i * 2 / 60, i * 2 % 60);
    out.Line(head + TwoMinuteValue(mets, values[i]));
  }
  if (HasDailyWeight(kind)) {
    out.Field("エクササイズ[", r.Exercise);
    out.Field("日毎体重設定選択[", r.DailyWeightSelect);
    out.Field("日毎体重設定表示時刻[", GeneralDateTime(r.bcDailyWeightTime));
  }
  const std::pair<const char*, std::int32_t> vero[] = {
      {"体重(少数点以下1位)[", r.WeightDecimal}, {"目標値選択フラグ[", r.TargetSelect},
      {"強度範囲下限[", r.IntensityLower},       {"強度範囲上限[", r.IntensityUpper},
      {"目標時間[", r.TargetTime},               {"設定強度範囲の累積時間[", r.AccumulationTime},
  };
  for (const auto& [label, value] : vero) out.Field(label, value);
  // The distance is held in tenths, so 34 prints as 3.4. It needs a text form, which is why the
  // numeric rows are split into two tables around it.
  out.Field("歩行距離[", Tenths(r.Distance));
  const std::pair<const char*, std::int32_t> tail[] = {
      {"測定論理選択フラグ[", r.LogicSelect}, {"歩幅[", r.Pace},
      {"目標歩数[", r.TargetStep},           {"単位種別識別フラグ[", r.UnitFlag},
      {"体重データ(ポンド)[", r.WeightPound},
  };
  for (const auto& [label, value] : tail) out.Field(label, value);
  return out.Take();
}
