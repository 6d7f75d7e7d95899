#pragma once
// What the chart view needs of the main window: its date pickers, range
// labels, chart area with the drawing window and wait picture, the picture
// buttons' looks and the printer and simulation dialogs. The window
// (forms/frmTerminal) implements it; tests drive TerminalChart with a
// recording view.
#include <string>

#include "mainwin/ChartDateRange.h"

// Which date controls show: the range labels, the start picker with the
// word between the pickers, the end picker with the update button.
struct DateControlsShown {
  bool rangeLabels = false;
  bool startPicker = false;
  bool endPicker = false;
  bool operator==(const DateControlsShown&) const = default;
};

class ChartWindowView {
 public:
  virtual ~ChartWindowView() = default;

  // The user whose days the chart view shows: the main window's current
  // user.
  virtual std::string ChartUserId() = 0;

  // The hidden chart pickers and the range pickers ("yyyy/mm/dd"); setting
  // them runs no change handler.
  virtual std::string ChartFromDate() = 0;
  virtual std::string ChartToDate() = 0;
  virtual void SetChartDates(const std::string& from, const std::string& to) = 0;
  virtual RangePickers RangeDates() = 0;
  virtual void SetRangeDates(const RangePickers& range) = 0;
  // A date in the window's date mask, the from and to captions, and the
  // two range labels.
  virtual std::string ShownDate(const std::string& date) = 0;
  virtual std::string FromCaption() = 0;
  virtual std::string ToCaption() = 0;
  virtual void SetRangeLabels(const std::string& range, const std::string& oneDay) = 0;
  virtual void ShowDateControls(const DateControlsShown& shown) = 0;

  // The chart area: shown, enabled, laid out with its wait picture (window
  // events run once), the wait picture shown, and the drawing window as
  // high as `factor` frames.
  virtual void ShowChartArea(bool shown) = 0;
  virtual void SetChartAreaEnabled(bool enabled) = 0;
  virtual void LayOutChartArea() = 0;
  virtual void ShowWaitPicture(bool shown) = 0;
  virtual void SetDrawingHeightFactor(int factor) = 0;
  // The drawing window's handle for the chart library.
  virtual void* ChartWindow() = 0;

  // Picture buttons by name ("btnWeek", "btnGraph1" ...): down marks the
  // selection. The Month and Six months buttons take the exercise pictures
  // while asked to.
  virtual void SetButtonDown(const std::string& button, bool down) = 0;
  virtual void UseExercisePeriodPictures(bool exercise) = 0;
  // The chart-kind column's title takes the picture of a store ("imgSteps" ...).
  virtual void ShowTitle(const std::string& store) = 0;
  // The period, navigation and chart-kind buttons.
  virtual void EnableChartButtons(bool enabled) = 0;
  // Print button and menu, the period and date strips, the chart-kind
  // column and the weight-loss plan button.
  virtual void EnableChartView(bool enabled) = 0;

  virtual void SetBusyPointer(bool busy) = 0;
  virtual void FocusPeriodArea() = 0;
  // The printer-setup dialog: true after OK (the choice is in the shared
  // printer name and paper size).
  virtual bool ChoosePrinter() = 0;
  // The weight-loss simulation dialog of the current user, modally.
  virtual void RunSimulation() = 0;
};
