#pragma once
// Where the program's windows appear: the splash in the middle of the
// screen, a dialog in the middle of the window that opens it. The screen
// comes through the screen seam (seams/ScreenInfo.h), which tests fix.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner of a window of `size` whose middle is the middle of
// `over`.
QPoint CentredPlace(const QRect& over, const QSize& size);

// Moves the window to the middle of the screen.
void CentreOnScreen(QWidget& window);
// Moves the window to the middle of its owner's window; to the middle of
// the screen when it has no owner.
void CentreOverOwner(QWidget& window, const QWidget* owner);
