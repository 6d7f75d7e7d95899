#pragma once
// What the program's windows show, read from the widgets: every text
// (titles, labels, buttons, tooltips, list and table headers and cells,
// menus, combo items, the calendars' month and weekday names, the context
// menus Qt gives line edits and spin boxes) and where the named controls
// are on the screen. For the tests that drive the program under an X
// server: with VANTREL_SHOWN_TEXTS naming a file, the program writes it
// every moment (StartShownTextsRecord); a run without it records nothing.
#include <string>
#include <vector>

class QWidget;

struct ShownText {
  std::string where;  // the window's class and the control's object name
  std::string text;
};

// The texts of a shown window and its shown controls.
std::vector<ShownText> ShownTextsOf(const QWidget& window);

// Starts the record when the environment names its file; false when not.
bool StartShownTextsRecord();
