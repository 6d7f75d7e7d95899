#include "WindowPicture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace vt::test {

QImage WindowPicture(QWidget& window) {
  // Shown and active on either platform, so the focus and the default
  // button look as on screen.
  window.show();
  window.activateWindow();
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 3000 && !(window.windowHandle() && window.windowHandle()->isExposed()))
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
  if (QGuiApplication::platformName() != "xcb") return window.grab().toImage();
  return window.screen()->grabWindow(window.winId()).toImage();
}

}  // namespace vt::test
