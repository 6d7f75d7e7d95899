/*
 * Replaces the chart window by plain public fields, so that chart logic written against
 * ChartWindowView runs without one. A test sets the fields the getters return, such as the dates
 * and the printer answer, runs the logic and reads what the setters stored. Setters keep just the
 * latest value, while layouts, focus moves, printer dialogs and simulations are counted. The user
 * id and the dialog-open flag come from the program's shared state, so a test sets those there.
 */
#pragma once
// A chart window for TerminalChart tests: pickers and labels as plain
// values, button looks by name, and a real chart surface (without a window)
// for the library, whose work area is the screen seam's.
#include <map>
#include <string>

#include "core/QVCommon.h"
#include "gdi/FixedSurface.h"
#include "mainwin/ChartWindowView.h"
#include "seams/ScreenInfo.h"

class RecordingChartView : public ChartWindowView {
 public:
  std::string ChartUserId() override { return GetCurrentUserID(); }
  std::string ChartFromDate() override { return chartFrom; }
  std::string ChartToDate() override { return chartTo; }
  // Writes the fields that ChartFromDate and ChartToDate return, so the logic reads back its own
  // change.
  void SetChartDates(const std::string& from, const std::string& to) override {
    chartFrom = from;
    chartTo = to;
  }
  RangePickers RangeDates() override { return range; }
  void SetRangeDates(const RangePickers& r) override { range = r; }
  std::string ShownDate(const std::string& date) override { return date; }
  std::string FromCaption() override { return "From"; }
  std::string ToCaption() override { return "To"; }
  void SetRangeLabels(const std::string& r, const std::string& oneDay) override {
    rangeLabel = r;
    oneDayLabel = oneDay;
  }
  void ShowDateControls(const DateControlsShown& s) override { dateControls = s; }
  void ShowChartArea(bool s) override { chartAreaShown = s; }
  void SetChartAreaEnabled(bool e) override { chartAreaEnabled = e; }
  // A layout puts the height factor back to 1, so a factor set earlier does not survive it. The
  // dialog-open flag is sampled here because it may have changed again by the time the test looks.
  void LayOutChartArea() override {
    ++layouts;
    heightFactor = 1;
    dialogOpenAtLayout = GetDialogOpen() != kFalse;
  }
  void ShowWaitPicture(bool s) override { waitShown = s; }
  void SetDrawingHeightFactor(int f) override { heightFactor = f; }
  void* ChartWindow() override { return surface.Handle(); }
  void SetButtonDown(const std::string& b, bool d) override { down[b] = d; }
  void UseExercisePeriodPictures(bool e) override { exercisePictures = e; }
  void ShowTitle(const std::string& store) override { title = store; }
  void EnableChartButtons(bool e) override { chartButtonsEnabled = e; }
  void EnableChartView(bool e) override { chartViewEnabled = e; }
  void SetBusyPointer(bool b) override { busy = b; }
  void FocusPeriodArea() override { ++focusMoves; }
  // Answers false, as if the dialog were cancelled, unless the test sets choosePrinter.
  bool ChoosePrinter() override {
    ++printerDialogs;
    return choosePrinter;
  }
  void RunSimulation() override { ++simulations; }

  std::string chartFrom = "2000/01/01", chartTo = "2000/01/01";
  RangePickers range{"2000/01/01", "2000/01/01"};
  std::string rangeLabel, oneDayLabel, title;
  DateControlsShown dateControls;
  bool chartAreaShown = false, chartAreaEnabled = true, waitShown = false, exercisePictures = false;
  bool dialogOpenAtLayout = false;
  bool chartButtonsEnabled = true, chartViewEnabled = true, busy = false, choosePrinter = false;
  int layouts = 0, heightFactor = 1, focusMoves = 0, printerDialogs = 0, simulations = 0;
  std::map<std::string, bool> down;
  // The callback asks the screen seam whenever it is called, so it follows the screen a test has
  // set; a work area of 1280 x 984 gives 0, 0, 1280, 984.
  gdi::FixedSurface surface{720, 420, [](void*, int* left, int* top, int* right, int* bottom) {
                               const platform::ScreenSize s = platform::GetScreenInfo().WorkArea();
                               *left = 0;
                               *top = 0;
                               *right = s.width;
                               *bottom = s.height;
                             }};
};
