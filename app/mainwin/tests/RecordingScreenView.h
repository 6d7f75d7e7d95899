/*
 * Stands in for the main window and draws nothing: state setters overwrite the public fields
 * below, so a test sees the last value given, while actions such as layout, drawing and quitting
 * are added to a list in call order. Dialogs go to a list of their own. Two hooks let a test act
 * in the middle of a layout or a dialog.
 */
#pragma once
// A main window that records what the user-list screen and the screen
// switches ask of it; text widths are 100 twips a character.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "mainwin/ScreenView.h"

class RecordingScreenView : public ScreenView {
 public:
  void ShowUserItems(const std::vector<UserListItem>& i) override {
    items = i;
    // New items drop the selection, so an index left from the old list cannot pass for a fresh
    // one.
    selected = -1;
  }
  void SelectUserItem(int index, bool focus) override {
    selected = index;
    focused = focus;
  }
  void ShowGroupItem(const std::optional<GroupInfo>& g) override { group = g; }
  void ShowGroupName(const std::string& name) override { groupName = name; }
  void SetWindowCaption(const std::string& c) override { caption = c; }
  void ShowScreenPanels(const std::string& screen) override { panels = screen; }
  void SetMenuEnabled(const MenuEnabled& m) override { menus = m; }
  void SetToolButtonsEnabled(const ToolButtonsEnabled& b) override { buttons = b; }
  // Changes one flag of the record that SetToolButtonsEnabled replaces whole, so the later call
  // wins.
  void SetPrintEnabled(bool enabled) override { buttons.print = enabled; }
  void SetSortChecks(std::int16_t order) override { sortCheck = order; }
  float UserNameLabelWidth() override { return 7215; }
  std::string HonorificCaption() override { return "様"; }
  // Counts UTF-16 units, not bytes: the honorific is 100 wide, and the label's 7215 holds 72
  // units.
  float MeasureText(const std::string& t) override { return 100.0f * QString::fromStdString(t).size(); }
  void SetUserNameText(const std::string& t) override { nameLabel = t; }
  void LayOut() override {
    calls.push_back("LayOut");
    // Recorded first, so whatever the hook triggers follows in the list; calling an unset
    // std::function would throw.
    if (onLayOut) onLayOut();
  }
  void FocusPeriodArea() override {}
  void RunDialog(DialogCommand d) override {
    dialogs.push_back(d);
    if (onDialog) onDialog(d);
  }
  void QuitProgram() override { calls.push_back("Quit"); }
  void InitChartView() override { calls.push_back("InitChartView"); }
  void ResetChartDates(const std::string& today, const std::string& rangeEnd) override {
    resetToday = today;
    resetEnd = rangeEnd;
  }
  void ClearChartCache() override {}
  void SetDefaultDataRange(bool) override {}
  void DrawCurrentChart() override { calls.push_back("DrawCurrentChart"); }
  void PrintReport() override { calls.push_back("PrintReport"); }

  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const UserListItem& i : items) ids.push_back(i.userId);
    return ids;
  }

  std::vector<UserListItem> items;
  int selected = -1;
  bool focused = false;
  std::optional<GroupInfo> group;
  std::string groupName, caption, panels, nameLabel;
  std::string resetToday, resetEnd;  // the dates of the last reset of the chart view's dates
  MenuEnabled menus;
  ToolButtonsEnabled buttons;
  // Sort orders start at 0, so -1 means that no check was set yet.
  std::int16_t sortCheck = -1;
  std::vector<std::string> calls;
  std::vector<DialogCommand> dialogs;
  std::function<void()> onLayOut;
  std::function<void(DialogCommand)> onDialog;
};
