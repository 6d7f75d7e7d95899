#pragma once
// The main window's orderly shutdown.
#include "mainwin/TerminalView.h"

// How the window is being closed.
enum class UnloadMode {
  UserClose = 0,   // the close box or the system menu
  Code = 1,        // the program unloaded the window
  SystemEnd = 2,   // the session ends (log-off, shutdown)
};

// Closes the database connection, clears the chart files, and notes a
// user's close in the close flag. Never cancels.
void TerminalQueryUnload(TerminalView& view, TerminalState& state, UnloadMode mode);

// Sort order written, subclass removed, polling off, device closed; after a
// user's close (or Quit) the database compacted under the progress dialog
// and the chart library released. A failed compaction shows "ZTOP-C-0002"
// and ends the program at once.
void TerminalUnload(TerminalView& view, TerminalState& state);
