#pragma once
// A window's picture, for the window tests (vt_window_test_support).
#include <QImage>

class QWidget;

namespace vt::test {

// The window's picture: under a real X server as the server shows it once
// the window is on screen, otherwise as the window paints itself.
QImage WindowPicture(QWidget& window);

}  // namespace vt::test
