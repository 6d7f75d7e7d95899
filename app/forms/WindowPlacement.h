#pragma once
// Where the program's windows appear, always by their whole frame (title
// bar and borders included, as the window manager draws it): the main
// window at its place and size, the splash in the middle of the screen, a
// dialog in the middle of the window that opens it, the plan chart window
// where the plan dialog stands. A frame's margins are known only once the
// window manager has framed the window, so each placement holds as they
// become known (mainwin/WindowFrame.h). The screen comes through the screen
// seam (seams/ScreenInfo.h), which tests fix.
#include <QRect>
#include <QSize>
#include <optional>

#include "mainwin/WindowFrame.h"

class QWidget;

// What the window's frame adds on each side, as far as the window manager
// has made it known (none before it framed the window, or without one).
QMargins FrameMarginsOf(const QWidget& window);

// Moves the window's frame to the middle of the screen.
void CentreOnScreen(QWidget& window);
// Moves the window's frame to the middle of its owner's window frame; to the
// middle of the screen when it has no owner.
void CentreOverOwner(QWidget& window, const QWidget* owner);
// Moves the window's frame to where a frame of `frame` size centred over the
// owner's window frame stands (a window that opens where another one is).
void MoveFrameCentredOver(QWidget& window, const QWidget& owner, QSize frame);

// Gives a window's whole frame its place: its top-left corner and its own
// size at once, by the frame's margins as far as they are known, and again
// as a window manager makes them known. The window calls Follow from its
// move and resize events (after its size limits are set).
class FramePlacement {
 public:
  // The frame fills `frame`, a rectangle of the desktop.
  void Fill(QWidget& window, const QRect& frame);
  // The frame stands centred over `over`, with the margins the window is
  // thought to get.
  void Centre(QWidget& window, const QRect& over, QMargins margins);
  void Follow(QWidget& window);

 private:
  void Give(QWidget& window);
  std::optional<FrameKeeper> keeper_;
};
