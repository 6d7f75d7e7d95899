#include "forms/WindowPlacement.h"

#include <QEvent>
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

constexpr char kCentreFollowerName[] = "frameCentreFollower";

// Keeps a centred window centred when its frame's margins, once the window
// manager tells them, differ from those it was centred with.
class CentreFollower : public QObject {
 public:
  CentreFollower(QWidget& window, const QRect& over, QMargins margins) : QObject(&window), window_(window) {
    setObjectName(kCentreFollowerName);
    place_.Centre(window, over, margins);
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
      place_.Follow(window_);
    return false;
  }

 private:
  QWidget& window_;
  FramePlacement place_;
};

// Centres the window's frame over `over`: a window not shown yet has no
// frame, and the window manager is thought to draw it as it draws `like`'s
// (none without a `like`).
void CentreFrame(QWidget& window, const QRect& over, const QWidget* like) {
  delete window.findChild<QObject*>(kCentreFollowerName, Qt::FindDirectChildrenOnly);
  QMargins margins;
  if (window.isVisible())
    margins = FrameMarginsOf(window);
  else if (like)
    margins = FrameMarginsOf(*like);
  new CentreFollower(window, over, margins);
}

}  // namespace

QMargins FrameMarginsOf(const QWidget& window) { return FrameMarginsOf(window.frameGeometry(), window.geometry()); }

void CentreOnScreen(QWidget& window) { CentreFrame(window, ScreenPlace(), nullptr); }

void CentreOverOwner(QWidget& window, const QWidget* owner) {
  if (!owner) return CentreOnScreen(window);
  CentreFrame(window, owner->window()->frameGeometry(), owner->window());
}

void MoveFrameCentredOver(QWidget& window, const QWidget& owner, QSize frame) {
  window.move(CentredPlace(owner.window()->frameGeometry(), frame));
}

void FramePlacement::Fill(QWidget& window, const QRect& frame) {
  keeper_ = FrameKeeper::Filling(frame, FrameMarginsOf(window));
  Give(window);
}

void FramePlacement::Centre(QWidget& window, const QRect& over, QMargins margins) {
  keeper_ = FrameKeeper::CentredOver(over, window.size(), margins);
  Give(window);
}

void FramePlacement::Follow(QWidget& window) {
  if (!keeper_) return;
  const bool normal = !(window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
  if (keeper_->Follow(FrameMarginsOf(window), window.frameGeometry().topLeft(), window.size(), normal)) Give(window);
}

// A top-level window's move places its frame's top-left corner.
void FramePlacement::Give(QWidget& window) {
  window.move(keeper_->At());
  window.resize(keeper_->Own());
}
