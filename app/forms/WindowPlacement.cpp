#include "forms/WindowPlacement.h"

#include <QWidget>

#include "seams/ScreenInfo.h"

namespace {

// The screen windows appear on, where it lies on the desktop.
QRect ScreenPlace() {
  platform::ScreenInfo& screen = platform::GetScreenInfo();
  const platform::ScreenPoint origin = screen.ScreenOrigin();
  const platform::ScreenSize size = screen.Screen();
  return {origin.x, origin.y, size.width, size.height};
}

}  // namespace

QPoint CentredPlace(const QRect& over, const QSize& size) {
  return {over.x() + (over.width() - size.width()) / 2, over.y() + (over.height() - size.height()) / 2};
}

void CentreOnScreen(QWidget& window) { window.move(CentredPlace(ScreenPlace(), window.size())); }

void CentreOverOwner(QWidget& window, const QWidget* owner) {
  if (!owner) return CentreOnScreen(window);
  // Frame over frame: a window is placed by its frame, which the window
  // manager draws as it draws the owner's.
  const QWidget* main = owner->window();
  const QSize frame = main->frameGeometry().size() - main->size();
  window.move(CentredPlace(main->frameGeometry(), window.size() + frame));
}
