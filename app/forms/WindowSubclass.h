#pragma once
// The main window procedure put in front of a window (the main window and
// the user-selection dialog): it holds the window's whole frame between
// 800 x 600 and 1600 x 1200 pixels (a maximised window is not limited),
// and on size and move notifications lays the main window out and redraws
// its chart while the chart view shows.
//
// StartSubclass installs an event filter on the window that turns Qt's
// events into these notifications; EndSubclass removes it and gives the
// window back its own size limits. Each window keeps its own saved state.
#include <cstdint>
#include <functional>

class QWidget;

enum class WindowMessage {
  GetMinMaxInfo,  // the tracking-size query: answered here, not passed on
  Size,           // with a size kind
  EnterSizeMove,  // the user starts moving or sizing the window
  ExitSizeMove,   // ... and ends it
  Other
};
constexpr int kSizeRestored = 0;
constexpr int kSizeMinimized = 1;
constexpr int kSizeMaximized = 2;

constexpr int kMinTrackWidth = 800;
constexpr int kMinTrackHeight = 600;
constexpr int kMaxTrackWidth = 1600;
constexpr int kMaxTrackHeight = 1200;

// The main window's layout (Form_Resize) and chart redraw (ReDrawChart).
// They are called for whichever subclassed window the notification came to.
void SetMainWindowProcHandlers(std::function<void()> formResize, std::function<void()> reDrawChart);

void StartSubclass(QWidget* window);
void EndSubclass(QWidget* window);  // nothing when the window was never subclassed
bool IsSubclassed(const QWidget* window);

// Handles one notification for a subclassed window; true when the message
// was consumed (the tracking-size query only). A notification that arrives
// while another one is being handled passes through untouched.
bool MainWindowProc(QWidget* window, WindowMessage message, int sizeKind = kSizeRestored);

// Quiet time after the last move or resize of a drag that counts as the end
// of the size-move loop.
constexpr int kSizeMoveQuietMs = 300;

// Puts the program-wide busy and maximised flags back (tests only).
void ResetMainWindowProcForTests();
