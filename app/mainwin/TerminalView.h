#pragma once
// What the main window's start-up and shutdown need of the window itself.
// The window (forms/frmTerminal) implements it; tests drive the sequences
// with a recording view.
#include <cstdint>
#include <string>

#include "core/UserInfo.h"
#include "progress/ProgressJob.h"
#include "mainwin/WindowSizeClass.h"

class TerminalView {
 public:
  virtual ~TerminalView() = default;

  // The splash window: shown, repainted, then closed; closing holds the
  // start-up until the splash has been up for its time.
  virtual void ShowSplash() = 0;
  // Qt's own words and dates (calendars, standard buttons) in the language
  // of the settings, once it is known.
  virtual void SpeakLanguage(const std::string& languageCode) = 0;
  virtual void SetReceiveEnabled(bool enabled) = 0;
  virtual void StartSubclass() = 0;
  virtual void EndSubclass() = 0;
  // The window at its class's size, at the work area's top-left corner.
  virtual void PlaceWindow(const WindowRectTwips& rect) = 0;
  // Menus and look: the menu captions, the common look of forms on the
  // window and its controls, the pictures and texts of the resource INI.
  virtual void SetMenuCaptions() = 0;
  virtual void ApplyCommonLook() = 0;
  virtual void LoadScreenResources() = 0;
  virtual void SetSortMenuCheck(std::int16_t order) = 0;
  virtual void SetListColumns() = 0;
  // First screen: the chart view of the start-up user (no chart drawn) ...
  virtual void OpenChartViewOfUser(const std::string& userId, const UserInfo& user) = 0;
  // ... or the user list with the window caption, its panels shown and the
  // first group selected; then, with the list state set, the toolbar, menus
  // and user-name label follow the selection and the group list is hidden.
  virtual void ShowUserListScreen(const std::string& caption) = 0;
  virtual void FollowUserListSelection() = 0;
  virtual void StartPolling(int intervalMs) = 0;
  virtual void StopPolling() = 0;
  virtual void ClearChartCache() = 0;
  // The progress dialog, modal, running the job; gives the job's status.
  virtual JobStatus RunProgressDialog(const ProgressDisplay& display, ProgressJobData& job) = 0;
};

// The main window's own values used by start-up and shutdown.
struct TerminalState {
  bool closeFlag = false;  // closed by the user or Quit: compaction runs
  std::string dateMask;
  std::string userListTitle, chartViewTitle, progressTitle, progressMessage;
  int pollingIntervalMs = 0;
};
