#include "forms/WindowSubclass.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>

#include "core/QVCommon.h"
#include "forms/WindowPlacement.h"
#include "seams/StateReset.h"

namespace {

std::function<void()> g_formResize;
std::function<void()> g_reDrawChart;
bool g_busy = false;
bool g_maximised = false;

// The limits hold the whole frame; the window's own area is that less the
// frame's margins as far as the window manager has made them known.
void ApplyTrackingLimits(QWidget* window) {
  const QMargins margins = FrameMarginsOf(*window);
  window->setMinimumSize(QSize(kMinTrackWidth, kMinTrackHeight).shrunkBy(margins));
  const Qt::WindowStates state = window->windowState();
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  const QSize most = QSize(kMaxTrackWidth, kMaxTrackHeight).shrunkBy(margins);
  const QSize size = window->size();
  if (size.width() > most.width() || size.height() > most.height()) window->resize(size.boundedTo(most));
}

void LayOutAndRedraw() {
  if (IsScreenJob() && g_formResize) g_formResize();
  if (IsScreenJob() && g_reDrawChart) g_reDrawChart();
}

// Stands in for the subclassed window procedure: translates the window's Qt
// events into the notifications of MainWindowProc and passes every event on.
class MainWindowProcFilter : public QObject {
 public:
  explicit MainWindowProcFilter(QWidget* window) : QObject(window), window_(window) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kSizeMoveQuietMs);
    connect(&quiet_, &QTimer::timeout, this, [this] {
      if (window_) MainWindowProc(window_, WindowMessage::ExitSizeMove);
    });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::WindowStateChange: {
        const Qt::WindowStates state = window_->windowState();
        const int kind = state & Qt::WindowMinimized   ? kSizeMinimized
                         : state & Qt::WindowMaximized ? kSizeMaximized
                                                       : kSizeRestored;
        sinceStateChange_.start();
        MainWindowProc(window_, WindowMessage::Size, kind);
        break;
      }
      case QEvent::Resize:
      case QEvent::Move:
        // Either may bring the frame's margins, by which the limits hold.
        MainWindowProc(window_, WindowMessage::GetMinMaxInfo);
        // A drag by the user arrives from the window system as a burst of
        // moves or resizes; the first starts the loop, a quiet time ends it.
        // The new geometry of a maximise or restore is no drag.
        if (event->spontaneous() && !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) &&
            (!sinceStateChange_.isValid() || sinceStateChange_.hasExpired(kSizeMoveQuietMs))) {
          if (!quiet_.isActive()) MainWindowProc(window_, WindowMessage::EnterSizeMove);
          quiet_.start();
        }
        break;
      default:
        break;
    }
    return false;  // the window's own handling always runs
  }

 private:
  QPointer<QWidget> window_;
  QTimer quiet_;
  QElapsedTimer sinceStateChange_;
};

struct SavedState {
  QPointer<MainWindowProcFilter> filter;
  QSize minimumSize;
  QSize maximumSize;
};
std::map<const QWidget*, SavedState> g_saved;

}  // namespace

void SetMainWindowProcHandlers(std::function<void()> formResize, std::function<void()> reDrawChart) {
  g_formResize = std::move(formResize);
  g_reDrawChart = std::move(reDrawChart);
}

void StartSubclass(QWidget* window) {
  if (!window) return;
  EndSubclass(window);  // a second start replaces the first, keeping the original state
  SavedState saved;
  saved.minimumSize = window->minimumSize();
  saved.maximumSize = window->maximumSize();
  saved.filter = new MainWindowProcFilter(window);
  window->installEventFilter(saved.filter);
  g_saved[window] = saved;
  // Entries of windows destroyed without EndSubclass must not linger.
  QObject::connect(window, &QObject::destroyed, [window] { g_saved.erase(window); });
  ApplyTrackingLimits(window);
}

void EndSubclass(QWidget* window) {
  const auto it = g_saved.find(window);
  if (it == g_saved.end()) return;
  if (it->second.filter) {
    window->removeEventFilter(it->second.filter);
    delete it->second.filter.data();
  }
  window->setMinimumSize(it->second.minimumSize);
  window->setMaximumSize(it->second.maximumSize);
  g_saved.erase(it);
}

bool IsSubclassed(const QWidget* window) { return g_saved.count(window) != 0; }

bool MainWindowProc(QWidget* window, WindowMessage message, int sizeKind) {
  if (g_busy) return false;
  g_busy = true;
  bool consumed = false;
  switch (message) {
    case WindowMessage::GetMinMaxInfo:
      if (window) ApplyTrackingLimits(window);
      consumed = true;
      break;
    case WindowMessage::Size:
      if (sizeKind == kSizeMaximized) {
        g_maximised = true;
        LayOutAndRedraw();
      } else if (sizeKind == kSizeRestored && g_maximised) {
        g_maximised = false;
        LayOutAndRedraw();
      }
      break;
    case WindowMessage::EnterSizeMove:
    case WindowMessage::ExitSizeMove:
      if (IsScreenJob() && g_reDrawChart) g_reDrawChart();
      break;
    case WindowMessage::Other:
      break;
  }
  g_busy = false;
  return consumed;
}

void ResetMainWindowProcForTests() {
  g_busy = false;
  g_maximised = false;
  g_formResize = nullptr;
  g_reDrawChart = nullptr;
}

namespace {
[[maybe_unused]] const bool kStateResetRegistered = platform::RegisterStateReset(ResetMainWindowProcForTests);
}  // namespace
