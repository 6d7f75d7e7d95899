/*
 * Holds the fixed header text of the CSV layouts as pairs, a title line and an intensity line,
 * neither with a line break. Both lines of a pair follow one column count, so the ten intensity
 * levels and the micro activity column end right before the first event title. A column added
 * ahead of them in one line needs its comma in the other.
 */
#pragma once
// Line 2 (titles) and line 3 (intensity columns) of each CSV layout.
namespace csv_headers {
constexpr const char* kKrJapaneseTitle = "測定日,身長,体重,性別,年齢,曜日,目標運動量,総消費量,運動量,歩数,,,,運動強度,,,度数分布,,（％）,,,ｲﾍﾞﾝﾄ1,ｲﾍﾞﾝﾄ2,ｲﾍﾞﾝﾄ3,ｲﾍﾞﾝﾄ4,ｲﾍﾞﾝﾄ5,ｲﾍﾞﾝﾄ6,ｲﾍﾞﾝﾄ7,ｲﾍﾞﾝﾄ8,ｲﾍﾞﾝﾄ9,ｲﾍﾞﾝﾄ10";
// Ten leading commas skip the columns up to 歩数, so 強度０ is column 11 and 微小運動 column 21, with
// ｲﾍﾞﾝﾄ1 in 22.
constexpr const char* kKrJapaneseIntensity = ",,,,,,,,,,強度０,強度１,強度２,強度３,強度４,強度５,強度６,強度７,強度８,強度９,微小運動";
constexpr const char* kKrEnglishTitle = "Recording Date,Height(feet),Height(inch),Height(cm),Weight(paund),Weight(kg),Gender,Age,A day of week,Target Activity Cal,Total Cal(DEE),Activity Cal,Step,,Activity Intensity Level,,,,,Distibution of Activity Intensity Level (number of 4sec. Point),,,,,Event1,Event2,Event3,Event4,Event5,Event6,Event7,Event8,Event9,Event10";
constexpr const char* kKrEnglishIntensity = ",,,,,,,,,,,,,Intensity0,Intensity1,Intensity2,Intensity3,Intensity4,Intensity5,Intensity6,Intensity7,Intensity8,Intensity9,Micro Activity,,,,,,,,,,";
constexpr const char* kVeroEnglishTitle = "Recording Date,Height(feet),Height(inch),Height(cm),Weight(paund),Weight(kg),Gender,Age,A day of week,Target Activity Cal,Total Cal(DEE),Activity Cal,Target Step,Step,Pace,Distance,Target Activity Time,Activity Time,Intensity Level Lower Bound,Intensity Level Upper Bound,,Activity Intensity Level,,,,,Distibution of Activity Intensity Level (number of 4sec. Point),,,,,Event1,Event2,Event3,Event4,Event5,Event6,Event7,Event8,Event9,Event10,Daxomer Version,Daxomer Memory Setting,Measurement Mode";
// The ten trailing commas reach through the event columns, 32 to 41; the last three titles have no
// cell here.
constexpr const char* kVeroEnglishIntensity = ",,,,,,,,,,,,,,,,,,,,Intensity0,Intensity1,Intensity2,Intensity3,Intensity4,Intensity5,Intensity6,Intensity7,Intensity8,Intensity9,Micro Activity,,,,,,,,,,";
constexpr const char* kVeroJapaneseTitle = "測定日,身長,体重,性別,年齢,曜日,目標運動量,総消費量,運動量,目標歩数,歩数,歩幅,距離,活動時間,運動強度下限,運動強度上限,,,,運動強度,,,度数分布,,（回）,,,ｲﾍﾞﾝﾄ1,ｲﾍﾞﾝﾄ2,ｲﾍﾞﾝﾄ3,ｲﾍﾞﾝﾄ4,ｲﾍﾞﾝﾄ5,ｲﾍﾞﾝﾄ6,ｲﾍﾞﾝﾄ7,ｲﾍﾞﾝﾄ8,ｲﾍﾞﾝﾄ9,ｲﾍﾞﾝﾄ10,ダクソマーバージョン,ダクソマーメモリ設定,測定方法";
constexpr const char* kVeroJapaneseIntensity = ",,,,,,,,,,,,,,,,強度０,強度１,強度２,強度３,強度４,強度５,強度６,強度７,強度８,強度９,微小運動,,,,,,,,,,";
constexpr const char* kTqZnTitle = "測定日,身長,体重,性別,年齢,曜日,目標運動量,総消費量,運動量,目標歩数,歩数,歩幅,距離,活動時間,運動強度下限,運動強度上限,EX,,,,運動強度,,,度数分布,,（回）,,,ｲﾍﾞﾝﾄ1,ｲﾍﾞﾝﾄ2,ｲﾍﾞﾝﾄ3,ｲﾍﾞﾝﾄ4,ｲﾍﾞﾝﾄ5,ｲﾍﾞﾝﾄ6,ｲﾍﾞﾝﾄ7,ｲﾍﾞﾝﾄ8,ｲﾍﾞﾝﾄ9,ｲﾍﾞﾝﾄ10,ダクソマーバージョン,ダクソマーメモリ設定,測定方法";
// EX takes column 17, which pushes 強度０ to 18, one further than in kVeroJapaneseIntensity.
constexpr const char* kTqZnIntensity = ",,,,,,,,,,,,,,,,,強度０,強度１,強度２,強度３,強度４,強度５,強度６,強度７,強度８,強度９,微小運動,,,,,,,,,,";
}  // namespace csv_headers
