/*
 * Turns day records into the text lines of a chart, fields joined by commas and lines ended by CR
 * LF. The heading gives the chart type, the request values and averages over the days. The data
 * part then writes one line a day, or gathers the days into weeks or 28-day periods and writes one
 * line when each of these ends. Records are matched to dates by position alone, so the first must
 * belong to the start date. Days with status "0" enter the averages of weeks and periods, while
 * status "1" days add only their exercise.
 */
#include "chartdata/ChartInterfaceLines.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include "ChartCodes.h"
#include "chartdata/CsvField.h"
#include "core/TextTrim.h"
#include "chartdata/ChartNumber.h"
#include "db/DayUnit.h"

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr std::int32_t kExerciseField = 786;  // field 785, counted from 1
// Four full weeks need four slots; the spare ones take the partial weeks of a period cut off by
// the range. Weeks past the sixth are dropped by the index checks in the day loop.
constexpr int kWeekSlots = 6;

using chartnum::FormatDecimals;
using chartnum::ParseNumberText;
using chartnum::ToWholeNumber;

std::string Join(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    out += fields[i];
  }
  return out;
}

// A stored time block counts up to its first NUL character.
std::string CutAtNul(const std::string& s) { return s.substr(0, s.find('\0')); }

bool HasData(const ChartDayRecord& r) { return r.LatestOfDay != kFalse; }

// The activity-energy target: the user's, or the whole part of kilograms * 5
// + 0.5 after one blank when the user chose the weight-based target. The
// kilograms whatever the display unit: 5 kcal a pound would be 2.2 times too
// much.
std::string CalTarget(const ChartUserTargets& t, const std::string& kilograms) {
  if (!t.calFromWeight) return t.calTarget;
  // With 63.5 kg the sum is 317.5 + 0.5 = 318, so the field reads " 318". A weight text that is
  // not a number raises std::invalid_argument.
  return " " + std::to_string(static_cast<long long>(std::floor(ParseNumberText(kilograms) * 5 + 0.5)));
}

std::string DayLine(const ChartLineInputs& in, const ChartDayRecord& r, const std::string& ymd,
                    const std::string& planWeight) {
  if (!HasData(r)) {
    // Index 26 is also where a line with data carries the plan weight: 15 leading fields, 9 levels
    // and the two bounds come before it.
    std::vector<std::string> f(27);
    f[0] = in.dataState;
    f[1] = f[2] = ymd;
    f[26] = planWeight;
    return Join(f);
  }
  std::vector<std::string> f = {r.DayStatus,
                                ymd,
                                ymd,
                                in.targets.stepTarget,
                                in.targets.stepTargetFlag,
                                r.STEP_COUNT,
                                r.TARGET_TIME,
                                r.TimeTargetFlag,
                                r.ACCUMULATION_TIME,
                                CalTarget(in.targets, r.WEIGHT_KG),
                                in.targets.calTargetFlag,
                                r.ACTIVITY,
                                r.ENERGY_EXPENDITURE,
                                r.DisplayDistance,
                                r.DisplayWeight};
  for (int i = 1; i <= 9; ++i) f.push_back(r.Level(i));
  f.push_back(r.LOWER_BOUND);
  f.push_back(r.UPPER_BOUND);
  f.push_back(planWeight);
  f.resize(54);  // 27 to 53 empty
  if (in.chartType == chart::kOneDayActivity) {
    // The ten events take indexes 54 to 63, directly after the padding.
    for (int i = 1; i <= 10; ++i) f.push_back(r.Event(i));
    const std::string block = CutAtNul(r.ACT_LEVEL_BLOCK);
    std::string line = Join(f) + ',';
    // 719 commas stand for 720 empty fields, indexes 64 to 783. The mode then lands on 784 and the
    // exercise on 785, the same index as in the other day lines.
    line += block.empty() ? std::string(719, ',') : block;
    return line + ',' + r.MEASUREMENT_MODE + ',' + FormatDecimals(ParseNumberText(r.EXERCISE), 1);
  }
  f.resize(785);  // 54 to 784 empty
  f.push_back(FormatDecimals(ParseNumberText(r.EXERCISE), 1));
  return Join(f);
}

// Running totals of one week or 28-day period.
struct SpanTotals {
  // First day of the span. The day loop must set it again after each reset, because a fresh
  // SpanTotals knows no date.
  CalendarDate first;
  // Days of status "0" or "1"; above zero, the line gets an exercise field even if no day counts
  // for the averages.
  int daysWithData = 0;
  // Days of status "0" only, the divisor of all averages in the line.
  int counted = 0;
  long long steps = 0;
  long long activity = 0;
  long long accTime = 0;
  long long energy = 0;
  double distance = 0;
  double levels[9] = {};
  double lastWeight = 0;
  // Points into the caller's day records, which must stay in place until the span's line is
  // written.
  const ChartDayRecord* last = nullptr;
  double exercise = 0;  // weeks: the total; periods: the sum of the weekly totals
  // periods only
  int weeksWithData = 0;
  bool weekHadData = false;
  std::string planned[kWeekSlots];
  std::string measured[kWeekSlots];

  void AddDataDay(const ChartDayRecord& r) {
    ++daysWithData;
    weekHadData = true;
    exercise += ParseNumberText(r.EXERCISE);
  }
  // Expects days in date order, since the weight and the last record are simply overwritten and so
  // end up as those of the latest counted day. Steps, activity, time and energy are rounded to
  // whole numbers day by day before they are added; distance and levels keep their fractions.
  void AddCountedDay(const ChartDayRecord& r) {
    ++counted;
    steps += ToWholeNumber(ParseNumberText(r.STEP_COUNT));
    activity += ToWholeNumber(ParseNumberText(r.ACTIVITY));
    accTime += ToWholeNumber(ParseNumberText(r.ACCUMULATION_TIME));
    energy += ToWholeNumber(ParseNumberText(r.ENERGY_EXPENDITURE));
    distance += ParseNumberText(r.DisplayDistance);
    for (int i = 0; i < 9; ++i) levels[i] += ParseNumberText(r.Level(i + 1));
    lastWeight = ParseNumberText(r.DisplayWeight);
    last = &r;
  }
};

// Builds the line of one finished week or period. The caller supplies the exercise text because a
// week shows its total and a period the mean of its weekly totals.
std::string SpanLine(const ChartLineInputs& in, const SpanTotals& t, CalendarDate last, bool period,
                     const ChartPlanWeight& plan, const ExistDataFn& existData, const std::string& exerciseText) {
  const std::string firstYmd = t.first.ToYmd();
  const std::string lastYmd = last.ToYmd();
  std::string line;
  if (t.counted == 0) {
    std::vector<std::string> f(28);
    // No day counts here, so the database decides: "1" when it holds rows between the two days,
    // "3" when it holds none.
    f[0] = existData(firstYmd, lastYmd) ? "1" : "3";
    f[1] = firstYmd;
    f[2] = lastYmd;
    f[27] = plan.OfSpan(t.first, last);
    line = Join(f);
  } else {
    // A double, so that the whole-number totals below are not divided as integers: 15 steps over 2
    // days give 7.5, written as 8.
    const double n = t.counted;
    const ChartDayRecord& l = *t.last;
    // Kilograms to a tenth, pounds whole, by the chart's unit that the weight
    // is shown in (the day's own unit may be the other one).
    const std::string weight = FormatDecimals(t.lastWeight, in.unit == DayUnit::Metric ? 1 : 0);
    std::vector<std::string> f = {"0",
                                  firstYmd,
                                  lastYmd,
                                  in.targets.stepTarget,
                                  in.targets.stepTargetFlag,
                                  FormatDecimals(t.steps / n, 0),
                                  l.TARGET_TIME,
                                  l.TimeTargetFlag,
                                  FormatDecimals(t.accTime / n, 1),
                                  CalTarget(in.targets, FormatDecimals(ParseNumberText(l.WEIGHT_KG), 1)),
                                  in.targets.calTargetFlag,
                                  FormatDecimals(t.activity / n, 0),
                                  FormatDecimals(t.energy / n, 0),
                                  FormatDecimals(t.distance / n, 1),
                                  weight};
    for (double level : t.levels) f.push_back(FormatDecimals(level / n, 2));
    f.push_back(l.LOWER_BOUND);
    f.push_back(l.UPPER_BOUND);
    if (period) {
      // Five planned weights fill indexes 26 to 30 and five measured ones 31 to 35; the sixth slot
      // is not written. Weeks without a counted day leave their fields empty.
      for (int i = 0; i < 5; ++i) f.push_back(t.planned[i]);
      for (int i = 0; i < 5; ++i) f.push_back(t.measured[i]);
    } else {
      f.push_back(plan.OfSpan(t.first, last));
      // Pads a week's line to the 36 fields that a period's line has at this point, so both end
      // alike.
      f.resize(36);
    }
    f.emplace_back();  // field 36: the line ends with a comma
    line = Join(f);
  }
  // The line is much shorter than 786 fields, so PutCsvField pads it with empty ones. Without a
  // day of data the line stays short.
  if (t.daysWithData > 0) line = PutCsvField(line, exerciseText, kExerciseField);
  return line;
}

std::int16_t WeekdayOf(const ChartDayRecord& r) {
  return static_cast<std::int16_t>(ToWholeNumber(ParseNumberText(r.WEEK_DAY)));
}

}  // namespace

ChartUserTargets ChartUserTargets::From(const UserInfo& user, const std::string& defaultStepTarget,
                                        const std::string& defaultActCalTarget, const std::string& defaultExercise) {
  // EXTRA3 steers three values at once: "1" sets the step flag and clears the energy flag, "2"
  // takes the energy target from the weight, and anything but "1" leaves the step flag "0" and the
  // energy flag "1". Trimming only decides whether a target is blank; a target that is kept goes
  // out with its blanks.
  ChartUserTargets t;
  t.stepTarget = TrimBlanks(user.TARGET_STEP).empty() ? defaultStepTarget : user.TARGET_STEP;
  t.stepTargetFlag = user.EXTRA3 == "1" ? "1" : "0";
  t.calTarget = TrimBlanks(user.TARGET_CAL).empty() ? defaultActCalTarget : user.TARGET_CAL;
  t.calFromWeight = user.EXTRA3 == "2";
  t.calTargetFlag = user.EXTRA3 == "1" ? "0" : "1";
  t.exerciseTarget = user.EXTRA1.empty() ? defaultExercise : user.EXTRA1;
  return t;
}

bool IsServedChartType(std::int16_t chartType) {
  // Accepted before the code is split into family and period, so those tests do not apply to it.
  if (chartType == chart::kOneDayActivity) return true;
  const int family = chart::ChartFamily(chartType);
  return chartType > 0 && chart::ChartPeriod(chartType) <= chart::kSixMonthsBy28Days && family >= chart::kDataView &&
         family <= chart::kExercise && family != chart::kBmiBar;
}

bool ChartTypeExcludes(std::int16_t chartType) {
  return chartType == chart::kOneDayActivity || chartType % 10 == chart::kMonthByWeek ||
         chartType % 10 == chart::kSixMonthsBy28Days;
}

void WriteInterfaceHeading(std::ostream& out, const ChartLineInputs& in, const std::vector<ChartDayRecord>& days) {
  out << in.chartType << kCrLf;
  std::vector<std::string> line2(32);
  line2[0] = in.start.ToYmd();
  line2[1] = in.end.ToYmd();
  line2[2] = in.moderateFrom;
  line2[3] = in.moderateTo;
  for (int i = 0; i < 5; ++i) line2[4 + static_cast<std::size_t>(i)] = in.maxima[i];
  // A metric chart leaves the unit field empty, as the files always had it.
  if (in.unit == DayUnit::Imperial) line2[chart::kUnitFieldOfLine2] = chart::kImperialUnit;
  line2[31] = in.targets.exerciseTarget;
  out << Join(line2) << kCrLf;

  int count = 0;
  double steps = 0, activity = 0, energy = 0, accTime = 0, distance = 0;
  for (const auto& r : days) {
    // Without exclusions each day with data counts, whatever its status; with them only status "0"
    // does.
    if (!HasData(r) || (in.exclusions && r.DayStatus != "0")) continue;
    ++count;
    steps += ParseNumberText(r.STEP_COUNT);
    activity += ParseNumberText(r.ACTIVITY);
    energy += ParseNumberText(r.ENERGY_EXPENDITURE);
    accTime += ParseNumberText(r.ACCUMULATION_TIME);
    distance += ParseNumberText(r.DisplayDistance);
  }
  // Also keeps the divisions below from dividing by zero.
  if (count == 0) {
    out << "0,0,0,0,0,0" << kCrLf;
    return;
  }
  out << count << ',' << FormatDecimals(steps / count, 0) << ',' << FormatDecimals(activity / count, 0) << ','
      << FormatDecimals(energy / count, 0) << ',' << FormatDecimals(accTime / count, 1) << ','
      << FormatDecimals(distance / count, 1) << kCrLf;
}

void WriteInterfaceDataLines(std::ostream& out, const ChartLineInputs& in, const std::vector<ChartDayRecord>& days,
                             const ChartPlanWeight& plan, const ExistDataFn& existData) {
  // A reversed range writes nothing and is no error; the size check after it needs a positive
  // count.
  if (in.end < in.start) return;
  const std::int32_t count = in.end - in.start + 1;
  // More records than days are accepted and the surplus is ignored; fewer would make the loops
  // read past the end.
  if (static_cast<std::int32_t>(days.size()) < count) throw std::out_of_range("day records do not cover the range");
  const int lastDigit = in.chartType % 10;

  if (in.chartType == chart::kOneDayActivity || lastDigit == chart::kWeekByDay) {
    for (std::int32_t i = 0; i < count; ++i) {
      const CalendarDate d = in.start + i;
      out << DayLine(in, days[static_cast<std::size_t>(i)], d.ToYmd(), plan.OfDay(d)) << kCrLf;
    }
    return;
  }

  // Weeks end on the weekday of the range's last day.
  std::int16_t spanFirst = 0, spanLast = 0;
  GetSpanWeekdays(in.end, spanFirst, spanLast);
  // Brought to the weekday numbering in which the records' WEEK_DAY is compared below.
  const std::int16_t startWeekday = ToMondayWeekday(spanFirst);
  const std::int16_t endWeekday = ToMondayWeekday(spanLast);
  const bool period = lastDigit == chart::kSixMonthsBy28Days;
  // Dates as "yyyymmdd" texts, so that each day of the loop can be looked up directly.
  std::set<std::string> periodFirsts, periodLasts;
  if (period) {
    std::vector<std::pair<std::string, std::string>> periods;
    MakeFourWeekPeriods(in.end, in.start, in.end, periods);
    for (const auto& p : periods) {
      periodFirsts.insert(p.first);
      periodLasts.insert(p.second);
    }
  }

  SpanTotals t;
  t.first = in.start;
  int weekIndex = 0;    // by week starts, for the weekly weights of a period
  int weekExercise = 0;  // by week ends, for the weekly exercise totals
  double weeklyExercise[kWeekSlots] = {};
  for (std::int32_t i = 0; i < count; ++i) {
    const CalendarDate d = in.start + i;
    const std::string ymd = d.ToYmd();
    const ChartDayRecord& r = days[static_cast<std::size_t>(i)];
    const std::int16_t weekday = WeekdayOf(r);
    if (!period) {
      // Weeks that begin inside the range start here; a partial first week keeps the range's start
      // as its first day.
      if (weekday == startWeekday) t.first = d;
    } else {
      // Step first, reset second: a period's first day is usually a week's first day too and must
      // end up with index 0.
      if (weekday == startWeekday) ++weekIndex;
      if (i == 0 || periodFirsts.count(ymd) != 0) {
        t.first = d;
        weekIndex = 0;
      }
    }
    // Status "1" days are left out of the averages but still count as days with data, and their
    // exercise is added.
    const bool withData = HasData(r) && (r.DayStatus == "0" || r.DayStatus == "1");
    if (withData) {
      t.AddDataDay(r);
      if (period && weekExercise < kWeekSlots) weeklyExercise[weekExercise] += ParseNumberText(r.EXERCISE);
    }
    if (HasData(r) && r.DayStatus == "0") {
      t.AddCountedDay(r);
      if (period && weekIndex < kWeekSlots) {
        // Each counted day overwrites its week's slot, so the week shows the measured and planned
        // weight of its last counted day.
        t.measured[weekIndex] = r.DisplayWeight;
        t.planned[weekIndex] = plan.OfDay(d);
      }
    }
    const bool lastDay = i == count - 1;
    if (!period) {
      // The range's last day closes the running week even when the weekday does not match, or its
      // days would be lost.
      if (weekday == endWeekday || lastDay) {
        out << SpanLine(in, t, d, false, plan, existData, FormatDecimals(t.exercise, 1)) << kCrLf;
        t = SpanTotals{};
        t.first = d + 1;
      }
      continue;
    }
    // A period ends on the range's last day, on a listed last day, or on the day before a listed
    // first day.
    const bool periodEnds = lastDay || periodLasts.count(ymd) != 0 || periodFirsts.count((d + 1).ToYmd()) != 0;
    if (weekday == endWeekday || periodEnds) {
      // Done before the line is written, so that the period's final week, even a partial one, is
      // in the divisor. A week without data still uses up a slot, which stays 0.
      if (t.weekHadData) ++t.weeksWithData;
      t.weekHadData = false;
      ++weekExercise;
    }
    if (periodEnds) {
      double sum = 0;
      for (double w : weeklyExercise) sum += w;
      // Weeks without data do not lower the mean: totals of 10, 0 (no data), 20 and 6 give 36 / 3
      // = "12.0". A week with data but no exercise does count.
      const std::string exercise = t.weeksWithData > 0 ? FormatDecimals(sum / t.weeksWithData, 1) : std::string();
      out << SpanLine(in, t, d, true, plan, existData, exercise) << kCrLf;
      t = SpanTotals{};
      t.first = d + 1;
      // Weekly totals start again with the period; left standing, they would flow into the next
      // period's mean.
      weekExercise = 0;
      for (double& w : weeklyExercise) w = 0;
    }
  }
}
