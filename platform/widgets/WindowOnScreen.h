#pragma once
// A window shown before work that holds its thread (a device wait, a
// compaction, the splash's hold) must be on the screen, painted, before that
// work begins: nothing paints it while the work runs. Under a window manager
// a shown window is mapped and exposed only once the manager has framed it,
// some time after show(); these wait for that exposure and its paint, within
// a bound, so that a start without a screen, or a window the screen never
// shows, still goes on.
#include <chrono>
#include <functional>

class QWidget;

namespace platform {

// How long a window the screen does not show holds back its work.
constexpr std::chrono::milliseconds kScreenWait{2000};

// Calls `work` once, from the event loop, as soon as the window of `widget`
// has been exposed and `widget` painted for it (at once when it already
// is), or when `bound` has passed. Never after `widget` is gone.
void WhenOnScreen(QWidget& widget, std::function<void()> work, std::chrono::milliseconds bound = kScreenWait);

// The same, waiting here: window events run meanwhile, user input does not.
// True when the window was exposed and painted, false at the bound.
bool WaitUntilOnScreen(QWidget& widget, std::chrono::milliseconds bound = kScreenWait);

// Runs the window system's pending work of this moment (exposures and the
// paints they ask for) and nothing else: no user input, no timer, no socket.
void RunPaintWork();

}  // namespace platform
