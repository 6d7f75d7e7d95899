#include "widgets/WindowOnScreen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

bool Exposed(const QWidget& widget) {
  const QWindow* window = widget.window()->windowHandle();
  return window && window->isExposed();
}

// Hidden or minimised: no exposure is coming.
bool Unseen(const QWidget& widget) { return !widget.isVisible() || widget.window()->isMinimized(); }

// Watches one window for its first exposure; lives on `widget`, so it and
// its pending work go with it.
class FirstExposure : public QObject {
 public:
  FirstExposure(QWidget& widget, std::function<void(bool)> done, std::chrono::milliseconds bound)
      : QObject(&widget), widget_(widget), done_(std::move(done)) {
    if (Unseen(widget)) {
      Finish(false);
      return;
    }
    if (Exposed(widget)) {
      // Already on the screen: its paint happens now, the work next.
      widget.repaint();
      Finish(true);
      return;
    }
    if (QWindow* window = widget.window()->windowHandle()) window->installEventFilter(this);
    QTimer::singleShot(bound, this, [this] { Finish(false); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The exposure reaches this filter before the window paints itself for
    // it; the work is queued behind that paint.
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) Finish(true);
    return QObject::eventFilter(watched, event);
  }

 private:
  void Finish(bool exposed) {
    if (finished_) return;
    finished_ = true;
    if (QWindow* window = widget_.window()->windowHandle()) window->removeEventFilter(this);
    QTimer::singleShot(0, this, [this, exposed] {
      auto done = std::move(done_);
      deleteLater();
      done(exposed);
    });
  }

  QWidget& widget_;
  std::function<void(bool)> done_;
  bool finished_ = false;
};

}  // namespace

void WhenOnScreen(QWidget& widget, std::function<void()> work, std::chrono::milliseconds bound) {
  new FirstExposure(widget, [work = std::move(work)](bool) { work(); }, bound);
}

bool WaitUntilOnScreen(QWidget& widget, std::chrono::milliseconds bound) {
  // A window on the screen already is painted here and now, without a
  // nested event loop.
  if (Unseen(widget)) return false;
  if (Exposed(widget)) {
    widget.repaint();
    return true;
  }
  QEventLoop loop;
  bool exposed = false;
  QPointer<QWidget> alive(&widget);
  new FirstExposure(widget, [&](bool seen) {
    exposed = seen;
    loop.quit();
  }, bound);
  // Should the widget go while this waits, its watcher goes with it.
  QObject::connect(&widget, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return exposed && alive;
}

void RunPaintWork() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                  QEventLoop::X11ExcludeTimers);
}

}  // namespace platform
