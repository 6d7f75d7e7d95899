#pragma once
// The chart view of the main window: the chart kind and display period with
// the chart type they give, the date range and its navigation, the chart
// files of the last request and the drawing through the chart library,
// printing and the weight-loss plan button.
#include <cstdint>
#include <string>

#include "mainwin/ChartDateRange.h"
#include "mainwin/ChartSelection.h"
#include "mainwin/ChartWindowView.h"

constexpr int kLeftMouseButton = 1;
constexpr int kOneDayHeightFactor = 7;

class TerminalChart {
 public:
  explicit TerminalChart(ChartWindowView& view) : view_(view) {}

  // Opening the chart view of the current user: Evaluation by the week.
  void InitChartView();
  // Shows or hides the chart area; shown, the measured days are read and the
  // range set for the current period.
  void SetDefaultDataRange(bool show);
  // Draws a chart type over the chart pickers' range; true when the chart
  // library drew it.
  bool DrawChart(std::int16_t chartType);
  void ReDrawChart() { DrawChart(chartType_); }
  // Draws the current chart when the range lies within the measured days.
  bool RefreshChart();
  void ClearChartCache();
  void DeleteChartFiles();
  // The print command: printer dialog, redraw, print.
  void PrintReport();
  void SimulationClicked();

  // Mouse-down on the picture buttons (button 1 left, 2 right, 4 middle).
  void PeriodPressed(std::int16_t period, int button);
  void KindPressed(std::int16_t kind, int button);
  void NavigationPressed(std::int16_t move, int button);
  void UpdatePressed(int button);
  // The user changed a range picker.
  void RangeEndChanged();
  void RangeStartChanged();

  void ApplyChartSelection();
  void SetGraphButtonPictures();
  void DateAdjustment(std::int16_t period, std::int16_t move);

  std::int16_t GetChartType() const { return chartType_; }
  void SetChartType(std::int16_t type) { chartType_ = type; }
  std::int16_t GetDisplayPeriod() const { return period_; }
  void SetDisplayPeriod(std::int16_t period);
  std::int16_t Kind() const { return kind_; }
  std::int16_t CachedChartType() const { return cachedType_; }
  const std::string& InterfaceFile() const { return interfaceFile_; }
  const std::string& HeaderFile() const { return headerFile_; }
  const MeasuredDays& Days() const { return days_; }

 private:
  // The steps above for the chart's user, read once from the view by each
  // command.
  void SetDefaultDataRange(const std::string& userId, bool show);
  bool DrawChart(const std::string& userId, std::int16_t chartType);
  bool RefreshChart(const std::string& userId);
  void ApplyChartSelection(const std::string& userId);
  void DateAdjustment(const std::string& userId, std::int16_t period, std::int16_t move);
  void ApplyChartDates(const std::string& from, const std::string& to);
  void ShowLatestLooks(const std::string& userId);
  void ShowChartResult(int result);

  ChartWindowView& view_;
  std::int16_t kind_ = kKindEvaluation;
  std::int16_t period_ = kPeriodWeek;
  std::int16_t chartType_ = kFirstChartType;
  std::int16_t cachedType_ = 0;
  std::string interfaceFile_;
  std::string headerFile_;
  MeasuredDays days_;  // as read when the chart view was last opened or reset
};

// The user's measured days as "yyyy/mm/dd" (both empty without any).
MeasuredDays ReadMeasuredDays(const std::string& userId);

// Today as "yyyy/mm/dd", by the program's clock.
std::string TodayDateText();

// The end picker's date ("yyyy/mm/dd") for a user with measured days: a
// measured day and a day from the last measurement day on stay; a day
// without a measurement before the last one becomes the latest measured day
// before it, and stays when no measured day lies before.
std::string SetDatePickerRange(const std::string& userId, const std::string& rangeEnd);

// The chart view's dates when its date controls are reset: both chart
// pickers and the start picker take today; the end picker today as well,
// moved back by SetDatePickerRange when the user has measured days.
struct ResetDates {
  std::string today;
  std::string rangeEnd;
};
ResetDates DatesAfterReset(const std::string& userId);
