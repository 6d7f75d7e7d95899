/*
 * Drives the chart view: button and picker events become a period, a chart kind and a date range,
 * from which a chart is made, drawn or printed. A period or kind press goes through DateAdjustment
 * where the dates must move, then ApplyChartSelection, which derives the chart type, and
 * RefreshChart, which checks the range before DrawChart. Period, kind, chart type, measured days
 * and the two chart files are kept between events, while the dates live in the view's pickers. The
 * files are reused while they still fit the request, and ApplyChartDates drops them when the dates
 * change.
 */
#include "mainwin/TerminalChart.h"

#include <exception>
#include <filesystem>

#include "chartdata/GraphMakeSolen.h"
#include "chartdata/QVChartDataCalc.h"
#include "core/CalendarDate.h"
#include "core/QVCommon.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/QVDBAccess.h"
#include "fs/NativePath.h"
#include "mainwin/ChartResultCodes.h"
#include "seams/Clock.h"

namespace {

constexpr const char* kForm = "frmTerminal";

void TraceStart(const std::string& handler) { WriteTraceLog("0", kForm, handler + " Start"); }

// The one-day chart covers the Monday-to-Sunday week of its from-date, up
// to the to-date.
std::string OneDayChartEnd(const std::string& from, const std::string& to) {
  // Weekday number 3 moves the from-date on by 4 days, and 7 leaves it where it is. Both ends are
  // yyyy/mm/dd text, so comparing them as strings orders them by date.
  const int weekday = std::stoi(GetWeekdayNo(from));
  const std::string sunday = (CalendarDate::Parse(from) + (7 - weekday)).ToSlashYmd();
  return sunday >= to ? to : sunday;
}

const char* const kPeriodButtons[] = {"", "btnDay", "btnWeek", "btnMonth", "btnSixMonths"};
// Indexed by the period number, with slot 0 left empty; PeriodPressed checks the range before it
// reads here.
const char* const kPeriodHandlers[] = {"", "btnDay_Click", "btnWeek_Click", "btnMonth_Click", "btnSixMonths_Click"};
// Indexed by the chart kind. The btnDay_Click entry only fills the one-day kind's place, because
// KindPressed turns that kind away before reading the table.
const char* const kKindHandlers[] = {"Evaluation_Click",   "Steps_Click",    "ActivityCal_Click", "TotalCal_Click",
                                     "ActivityTime_Click", "Distance_Click", "btnDay_Click",      "EXERCISE_Click"};
const char* const kNavigationButtons[] = {"btnDateBack", "btnDateNext", "btnDateLatest"};
const char* const kKindButtons[] = {"btnGraph1", "btnGraph2", "btnGraph3", "btnGraph4",
                                    "btnGraph5", "btnGraph6", "btnGraph7"};

// Any move other than back and next counts as the latest button.
const char* NavigationButtonOf(std::int16_t move) {
  return move == kMoveBack ? "btnDateBack" : move == kMoveNext ? "btnDateNext" : "btnDateLatest";
}

// A chart request of the chart view for the view's user, over the chart
// period the view last set.
ChartSubject ViewChartSubject(const std::string& userId) {
  // Relies on SetChartPeriod having been called for the current dates, as DateAdjustment and
  // ApplyChartDates do.
  std::string periodFrom, periodTo;
  GetChartPeriod(periodFrom, periodTo);
  return ChartSubjectOf(GetReceiveUserID(), userId, periodFrom, periodTo);
}

}  // namespace

MeasuredDays ReadMeasuredDays(const std::string& userId) {
  std::string first, last;
  GetDataRange(userId, first, last, kFalse);
  return {SlashDate(first), SlashDate(last)};
}

std::string TodayDateText() {
  const platform::LocalDateTime now = platform::LocalNow();
  return CalendarDate::FromYmd(now.year, now.month, now.day).ToSlashYmd();
}

// Gives the range end to use for an asked date. With a last day of 2024/05/10, asking for
// 2024/05/20 tests the 10th; if that is a reference date the answer is still 2024/05/20, not the
// last day. Otherwise the date from GetReferenceDate is taken, and the asked date stays when there
// is none.
std::string SetDatePickerRange(const std::string& userId, const std::string& rangeEnd) {
  std::string first, last;
  GetDataRange(userId, first, last, kFalse);
  const std::string asked = CalendarDate::Parse(rangeEnd).ToYmd();
  // The last measurement day is itself measured, so a day from it on stays.
  const std::string day = asked >= last ? last : asked;
  if (IsReferenceDate(userId, day) != kFalse) return rangeEnd;
  std::string before;
  GetReferenceDate(userId, day, before);
  return before.empty() ? rangeEnd : SlashDate(before);
}

ResetDates DatesAfterReset(const std::string& userId) {
  ResetDates dates;
  dates.today = dates.rangeEnd = TodayDateText();
  // Without measured days there is nothing to search, so both dates stay today.
  if (!ReadMeasuredDays(userId).Empty()) dates.rangeEnd = SetDatePickerRange(userId, dates.today);
  return dates;
}

void TerminalChart::SetDisplayPeriod(std::int16_t period) {
  period_ = period;
  view_.LayOutChartArea();
}

// Puts the view back to the evaluation chart by the week, draws it, and only then sets the button
// looks. That order matters for ShowLatestLooks, which compares the range end that DrawChart has
// just written to the view.
void TerminalChart::InitChartView() {
  const std::string userId = view_.ChartUserId();
  ClearChartCache();
  SetDefaultDataRange(userId, true);
  view_.SetDrawingHeightFactor(1);
  kind_ = kKindEvaluation;
  SetDisplayPeriod(kPeriodWeek);
  chartType_ = kFirstChartType;
  // SetDefaultDataRange above adjusted the dates for the period held before, so they are worked
  // out again for the week.
  DateAdjustment(userId, period_, kMoveAround);
  DrawChart(userId, kFirstChartType);

  const MeasuredDays days = ReadMeasuredDays(userId);
  const bool hasDays = !days.Empty();
  view_.EnableChartView(hasDays);
  for (const char* b : kNavigationButtons) view_.SetButtonDown(b, false);
  for (const char* b : {"btnDay", "btnMonth", "btnSixMonths"}) view_.SetButtonDown(b, false);
  view_.UseExercisePeriodPictures(false);
  view_.SetButtonDown("btnWeek", hasDays);
  // The first kind button matches the evaluation kind set above; without measured days none is
  // down.
  for (const char* b : kKindButtons) view_.SetButtonDown(b, hasDays && std::string(b) == "btnGraph1");
  view_.SetButtonDown("btnSimulation", hasDays);
  view_.SetButtonDown("btnDateUpdate", false);
  view_.ShowTitle(ChartKindTitle(kKindEvaluation));
  if (!hasDays) {
    view_.ShowDateControls({});
    return;
  }
  ShowLatestLooks(userId);
  view_.ShowDateControls({false, true, true});
}

// The two buttons are opposites: the latest button is down when the range end passes as the latest
// date, the update button when it does not.
void TerminalChart::ShowLatestLooks(const std::string& userId) {
  const bool latest = IsLatestDate(ReadMeasuredDays(userId).last, view_.RangeDates().end);
  view_.SetButtonDown("btnDateLatest", latest);
  view_.SetButtonDown("btnDateUpdate", !latest);
}

// The forms without a user ask the view for it. A handler with several steps reads the user once
// and passes it on, so that all its steps serve the same user.
void TerminalChart::SetDefaultDataRange(bool show) { SetDefaultDataRange(view_.ChartUserId(), show); }

// Hiding stops after the first call. Showing also reads days_ again, which RefreshChart checks the
// range against, so it has to run when the user or the measurements change.
void TerminalChart::SetDefaultDataRange(const std::string& userId, bool show) {
  view_.ShowChartArea(show);
  if (!show) return;
  days_ = ReadMeasuredDays(userId);
  DateAdjustment(userId, period_, kMoveAround);
}

void TerminalChart::DateAdjustment(std::int16_t period, std::int16_t move) {
  DateAdjustment(view_.ChartUserId(), period, move);
}

// Collects the view's dates and the measured days, lets the free function of the same name compute
// the new range, and applies the result.
void TerminalChart::DateAdjustment(const std::string& userId, std::int16_t period, std::int16_t move) {
  DateAdjustInput in;
  in.period = period;
  in.move = move;
  in.days = ReadMeasuredDays(userId);
  in.chartFrom = view_.ChartFromDate();
  in.chartTo = view_.ChartToDate();
  in.rangeEnd = view_.RangeDates().end;
  in.today = TodayDateText();
  // The leading :: is needed, as the member functions would otherwise hide the free function.
  const DateAdjustResult r = ::DateAdjustment(in);
  if (r.failed) {
    // A failed adjustment leaves the pickers, the chart period and the kept files as they were.
    WriteTraceLog("0", "DateAdjustment", "ERROR END");
    return;
  }
  // Back, next and latest leave the chart area's state alone; only the move around the range end
  // switches it.
  if (move == kMoveAround) view_.SetChartAreaEnabled(!r.noData);
  if (r.noData) {
    view_.SetChartDates(r.from, r.to);
    SetChartPeriod(r.from, r.to);
    return;
  }
  ApplyChartDates(r.from, r.to);
}

// The chart pickers take new dates: the kept chart files no longer serve.
void TerminalChart::ApplyChartDates(const std::string& from, const std::string& to) {
  // Must compare before the pickers are set: afterwards both sides would be equal and files of the
  // old range would be kept.
  if (from != view_.ChartFromDate() || to != view_.ChartToDate()) ClearChartCache();
  view_.SetChartDates(from, to);
  SetChartPeriod(from, to);
}

bool TerminalChart::DrawChart(std::int16_t chartType) { return DrawChart(view_.ChartUserId(), chartType); }

// Shows the range, makes the chart files unless the kept ones still fit, and draws them. True
// means that the drawing returned 0; a failure is shown as a message and gives false.
bool TerminalChart::DrawChart(const std::string& userId, std::int16_t chartType) {
  bool drawn = false;
  try {
    // Raised before the layout lets window events run, so that no poll
    // tick starts a download inside the drawing.
    SetDialogOpen(kTrue);
    view_.LayOutChartArea();
    const std::string from = view_.ChartFromDate();
    const std::string to = view_.ChartToDate();
    const std::string shownTo = view_.ShownDate(to);
    view_.SetRangeLabels(view_.FromCaption() + "  " + view_.ShownDate(from) + "  " + view_.ToCaption() + "  " + shownTo,
                         shownTo);
    view_.SetRangeDates({from, to});
    view_.ShowWaitPicture(true);
    chartType_ = chartType;
    // Other types leave the factor alone; ApplyChartSelection and InitChartView set it back to 1
    // beforehand.
    if (chartType == kOneDayChartType) view_.SetDrawingHeightFactor(kOneDayHeightFactor);

    // The shortened end serves the request and the validity check, while the pickers and labels
    // keep the full range.
    const std::string requestTo = chartType == kOneDayChartType ? OneDayChartEnd(from, to) : to;
    if (!GraphMakeSolen::ChartFilesStillValid(GetUserEditing() != kFalse, chartType, cachedType_, from, requestTo)) {
      GraphMakeSolen::LastChartStartDate = from;
      GraphMakeSolen::LastChartEndDate = requestTo;
      // Has to come before the making, because it empties the two path members that are handed
      // over to be filled.
      ClearChartCache();
      const ChartDataResult made =
          MakeChartDataFor(ViewChartSubject(userId), chartType, from, requestTo, interfaceFile_, headerFile_);
      ShowNotices(made.notices);
      if (!made.made) MessageDialog("USEL-C-0003", "", kFalse);
    }
    const bool haveInterface = !interfaceFile_.empty() && IsFileExist(interfaceFile_) != kFalse;
    if (!haveInterface) {
      // The message comes before the deletion, which clears the path it names. Deleting also takes
      // away a header file left without its partner.
      MessageDialog("USEL-C-0001", interfaceFile_, kFalse);
      DeleteChartFiles();
    } else if (headerFile_.empty() || IsFileExist(headerFile_) == kFalse) {
      // A missing header file is reported but does not stop the drawing, which needs the interface
      // file only.
      MessageDialog("USEL-C-0002", headerFile_, kFalse);
    }
    if (haveInterface) {
      const int result = GraphMakeSolen::Marlune(view_.ChartWindow(), GetAbsolutePath(interfaceFile_));
      ShowChartResult(result);
      drawn = result == 0;
    }
    // Without files nothing is kept for this type: the next request makes them.
    cachedType_ = interfaceFile_.empty() ? 0 : chartType;
    SetDialogOpen(kFalse);
    WriteTraceLog("0", "DrawChart", "Normal END");
    view_.ShowWaitPicture(false);
  } catch (const std::exception& e) {
    // The flag must drop on this path too, or it would go on holding back the poll's downloads.
    SetDialogOpen(kFalse);
    view_.ShowWaitPicture(false);
    MessageDialog("USEL-C-0004", e.what(), kFalse);
    WriteTraceLog("0", "DrawChart", "ERROR END");
    drawn = false;
  }
  return drawn;
}

// Traces the raw code first, then follows the action table, where an empty level or key means no
// trace line or no message.
void TerminalChart::ShowChartResult(int result) {
  if (result == 0) return;
  WriteTraceLog("0", "DrawChart", "lChartProcessRet = " + std::to_string(result));
  const ChartResultAction action = ActionForChartResult(result);
  if (!action.traceLevel.empty()) WriteTraceLog(action.traceLevel, "Plotrin", action.traceMessage);
  if (!action.messageKey.empty()) MessageDialog(action.messageKey, action.messageExtra, kFalse);
}

bool TerminalChart::RefreshChart() { return RefreshChart(view_.ChartUserId()); }

// Draws the current type again if the picker dates pass the check against days_. If they do not,
// the chart area is enabled again and nothing is drawn.
bool TerminalChart::RefreshChart(const std::string& userId) {
  view_.SetChartAreaEnabled(false);
  if (!CheckChartRange(days_, view_.ChartFromDate(), view_.ChartToDate())) {
    view_.SetChartAreaEnabled(true);
    return false;
  }
  return DrawChart(userId, chartType_);
}

void TerminalChart::ClearChartCache() {
  // Type 0 stands for no kept chart, so the next request makes new files.
  cachedType_ = 0;
  DeleteChartFiles();
}

void TerminalChart::DeleteChartFiles() {
  // Goes over pointers because the members themselves are emptied at the end of each round.
  for (std::string* path : {&interfaceFile_, &headerFile_}) {
    if (!path->empty() && IsFileExist(*path) != kFalse) {
      std::error_code ignored;
      std::filesystem::remove(platform::NativePath(*path), ignored);
    }
    // Cleared even when the file was gone or could not be removed, so a stale path is not used
    // again.
    path->clear();
  }
}

// Prints from the files of a fresh drawing, so the paper matches the dates and type on screen. It
// ends quietly when no printer is chosen; an exception is only traced.
void TerminalChart::PrintReport() {
  try {
    view_.SetBusyPointer(true);
    const bool chosen = view_.ChoosePrinter();
    view_.SetBusyPointer(false);
    if (!chosen || GraphMakeSolen::PrintPrinterName.empty()) return;
    // Only the chart just drawn is printed.
    if (!RefreshChart() || headerFile_.empty()) return;
    const int result =
        GraphMakeSolen::PrintChartSolen(GetAbsolutePath(headerFile_), GetAbsolutePath(interfaceFile_),
                                        GraphMakeSolen::PrintPrinterName, GraphMakeSolen::PrintPaperSize);
    if (result == 0) return;
    WriteTraceLog("1", "PrintReport", "PrintChartSolen = " + std::to_string(result));
    // Printing found no day with data in the chart's range.
    if (result == chart::kNoDayWithData) {
      MessageDialog("USEL-I-0005", "", kFalse);
      return;
    }
    const ChartResultAction action = ActionForChartResult(result);
    // A code without a message of its own falls back to the general chart message, so a failed
    // print does not pass in silence.
    MessageDialog(action.messageKey.empty() ? "USEL-C-0004" : action.messageKey, action.messageExtra, kFalse);
  } catch (const std::exception& e) {
    // The exception may have come from the printer choice, with the busy pointer still on.
    view_.SetBusyPointer(false);
    WriteTraceLog("1", "PrintReport", std::string("ERROR END: ") + e.what());
  }
}

void TerminalChart::SimulationClicked() {
  view_.SetBusyPointer(true);
  view_.FocusPeriodArea();
  view_.ShowTitle("imgWeightLossPlan");
  view_.RunSimulation();
  // The simulation took over the title, so the title and kind buttons are set again from
  // chartType_.
  SetGraphButtonPictures();
  view_.SetBusyPointer(false);
}

// Any mouse button is traced and moves the focus, but only the left one changes the period. The
// range check comes first because the period indexes a table.
void TerminalChart::PeriodPressed(std::int16_t period, int button) {
  if (period < kPeriodDay || period > kPeriodSixMonths) return;
  TraceStart(kPeriodHandlers[period]);
  view_.FocusPeriodArea();
  if (button != kLeftMouseButton) return;
  // The day period and the one-day kind go together. Going from steps by the week to the month
  // keeps steps, but going by way of the day ends at evaluation, as the earlier kind is not
  // remembered.
  if (period == kPeriodDay) {
    kind_ = kKindOneDay;
  } else if (kind_ == kKindOneDay) {
    kind_ = kKindEvaluation;
  }
  const std::string userId = view_.ChartUserId();
  SetDisplayPeriod(period);
  view_.SetButtonDown("btnDateBack", false);
  view_.SetButtonDown("btnDateNext", false);
  ShowLatestLooks(userId);
  DateAdjustment(userId, period_, kMoveAround);
  ApplyChartSelection(userId);
}

// Changes the kind and keeps the period, except for the day. The one-day kind is refused here,
// since it is reached through PeriodPressed.
void TerminalChart::KindPressed(std::int16_t kind, int button) {
  if (kind < 0 || kind > kKindExercise || kind == kKindOneDay) return;
  TraceStart(kKindHandlers[kind]);
  view_.FocusPeriodArea();
  if (button != kLeftMouseButton) return;
  const std::string userId = view_.ChartUserId();
  // A chart kind is never shown by the day.
  if (period_ == kPeriodDay) {
    SetDisplayPeriod(kPeriodWeek);
    // The dates still span the day view, so they are fitted to the week before the chart is
    // chosen.
    DateAdjustment(userId, kPeriodWeek, kMoveAround);
  }
  kind_ = kind;
  ApplyChartSelection(userId);
}

// Moves the dates within the same period and kind. The chart type cannot change, so it goes
// straight to RefreshChart without ApplyChartSelection.
void TerminalChart::NavigationPressed(std::int16_t move, int button) {
  const char* pressed = NavigationButtonOf(move);
  TraceStart(std::string(pressed) + "_Click");
  view_.FocusPeriodArea();
  if (button != kLeftMouseButton) return;
  for (const char* b : kNavigationButtons) view_.SetButtonDown(b, std::string(b) == pressed);
  view_.SetButtonDown("btnDateUpdate", false);
  const std::string userId = view_.ChartUserId();
  DateAdjustment(userId, period_, move);
  RefreshChart(userId);
}

// Fits the chart dates around the range end now in the pickers and draws the current selection for
// them.
void TerminalChart::UpdatePressed(int button) {
  TraceStart("btnDateUpdate_MouseDown");
  view_.FocusPeriodArea();
  if (button != kLeftMouseButton) return;
  for (const char* b : kNavigationButtons) view_.SetButtonDown(b, false);
  view_.SetButtonDown("btnDateUpdate", true);
  const std::string userId = view_.ChartUserId();
  DateAdjustment(userId, period_, kMoveAround);
  ApplyChartSelection(userId);
}

// The end leads and the start follows from the period and the measured days. Nothing is drawn
// here; the new range is stored and outdated files are dropped, ready for the next drawing.
void TerminalChart::RangeEndChanged() {
  TraceStart("dtDateEnd_Change");
  TraceStart("UpdateRangeStartDate");
  const RangePickers range = UpdateRangeStartDate(period_, ReadMeasuredDays(view_.ChartUserId()), view_.RangeDates());
  view_.SetRangeDates(range);
  ApplyChartDates(range.start, range.end);
}

// The mirror case: the start leads and the end follows.
void TerminalChart::RangeStartChanged() {
  TraceStart("dtDateStart_Change");
  TraceStart("UpdateRangeEndDate");
  const RangePickers range = UpdateRangeEndDate(period_, ReadMeasuredDays(view_.ChartUserId()), view_.RangeDates());
  view_.SetRangeDates(range);
  ApplyChartDates(range.start, range.end);
}

void TerminalChart::ApplyChartSelection() { ApplyChartSelection(view_.ChartUserId()); }

// Brings buttons, title and chart type in line with kind_ and period_, then draws. The chart
// buttons are off meanwhile and come on again after the catch, so a failure cannot leave them
// disabled.
void TerminalChart::ApplyChartSelection(const std::string& userId) {
  try {
    view_.SetBusyPointer(true);
    view_.EnableChartButtons(false);
    view_.SetDrawingHeightFactor(1);
    view_.UseExercisePeriodPictures(kind_ == kKindExercise);
    for (int p = kPeriodDay; p <= kPeriodSixMonths; ++p) view_.SetButtonDown(kPeriodButtons[p], false);
    if (period_ == kPeriodDay) {
      if (kind_ == kKindOneDay) {
        view_.SetButtonDown("btnDay", true);
        view_.SetDrawingHeightFactor(kOneDayHeightFactor);
      }
    } else if (period_ >= kPeriodWeek && period_ <= kPeriodSixMonths) {
      view_.SetButtonDown(kPeriodButtons[period_], true);
    }
    // Must be set before the next two calls, which both read chartType_. A pair of kind and period
    // without a type keeps the previous one.
    if (const auto type = ChartTypeFor(kind_, period_)) chartType_ = *type;
    SetGraphButtonPictures();
    RefreshChart(userId);
  } catch (const std::exception&) {
    // The buttons come back whatever happened.
  }
  view_.EnableChartButtons(true);
  view_.SetBusyPointer(false);
}

// Works from chartType_ rather than kind_, so it shows what is drawn. The one-day chart has a
// title but no kind button of its own.
void TerminalChart::SetGraphButtonPictures() {
  for (const char* b : kKindButtons) view_.SetButtonDown(b, false);
  if (chartType_ == kOneDayChartType) {
    view_.ShowTitle(ChartKindTitle(kKindOneDay));
    view_.ShowDateControls({false, false, true});
    return;
  }
  view_.ShowDateControls({false, true, true});
  // For a type that belongs to no kind the title stays as it was and all kind buttons stay up.
  if (const auto kind = ChartKindOfType(chartType_)) {
    view_.ShowTitle(ChartKindTitle(*kind));
    view_.SetButtonDown(ChartKindButton(*kind), true);
  }
}
