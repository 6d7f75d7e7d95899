#pragma once
// What the user-list screen, the menus and the screen switches need of the
// main window. The window (forms/frmTerminal) implements it; tests drive
// TerminalScreen with a recording view.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/QVCommon_Records.h"
#include "mainwin/MenuEnabling.h"
#include "mainwin/UserListModel.h"

enum class DialogCommand { NewUser, EditUser, DeleteUser, Version };

class ScreenView {
 public:
  virtual ~ScreenView() = default;

  // The user list: its items in the order given, none selected ...
  virtual void ShowUserItems(const std::vector<UserListItem>& items) = 0;
  // ... and the one selected item (-1: none), with the input focus when asked.
  virtual void SelectUserItem(int index, bool focus) = 0;
  // The hidden group list's one item (none when the default group is missing).
  virtual void ShowGroupItem(const std::optional<GroupInfo>& group) = 0;
  virtual void ShowGroupName(const std::string& name) = 0;

  virtual void SetWindowCaption(const std::string& caption) = 0;
  // The user list or the chart view's panels, by the screen state.
  virtual void ShowScreenPanels(const std::string& screen) = 0;
  virtual void SetMenuEnabled(const MenuEnabled& menus) = 0;
  virtual void SetToolButtonsEnabled(const ToolButtonsEnabled& buttons) = 0;
  virtual void SetPrintEnabled(bool enabled) = 0;
  // Check marks of the four sort items: the order's item only (none outside 0 to 3).
  virtual void SetSortChecks(std::int16_t order) = 0;

  // The name label: its width, the honorific's caption, text widths as the
  // measuring label shows them (twips), and the text shown.
  virtual float UserNameLabelWidth() = 0;
  virtual std::string HonorificCaption() = 0;
  virtual float MeasureText(const std::string& text) = 0;
  virtual void SetUserNameText(const std::string& text) = 0;

  // Form_Resize: lays the window out for the current screen.
  virtual void LayOut() = 0;
  virtual void FocusPeriodArea() = 0;

  // The dialogs the commands open, modally.
  virtual void RunDialog(DialogCommand dialog) = 0;
  // Closes every other window, then the main window as the user's Quit.
  virtual void QuitProgram() = 0;

  // The chart view's part (drawn by the chart view): its first chart, the
  // date controls, the chart files, the redraw after an edit, the report.
  virtual void InitChartView() = 0;
  // Both chart pickers and the start picker take `today`, the end picker
  // `rangeEnd` ("yyyy/mm/dd"); the range labels and the range entry hide.
  virtual void ResetChartDates(const std::string& today, const std::string& rangeEnd) = 0;
  virtual void ClearChartCache() = 0;
  virtual void SetDefaultDataRange(bool chartView) = 0;
  virtual void DrawCurrentChart() = 0;
  virtual void PrintReport() = 0;
};
