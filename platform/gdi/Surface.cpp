// Window handles: surfaces registered by the widget side, and the window
// queries the charts make of them.
#include "gdi/Surface.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <mutex>
#include <optional>
#include <unordered_set>

#include "gdi/GdiInternal.h"

namespace gdi {
namespace {

std::optional<RECT> g_workAreaOverride;

// The registered surfaces. Never destroyed: a window may be unregistered
// from a static destructor at the program's end.
struct LiveSurfaces {
  std::mutex lock;
  std::unordered_set<const VtSurface*> handles;
};
LiveSurfaces& Live() {
  static auto* const live = new LiveSurfaces;
  return *live;
}

// The zeros stand when the surface has no size callback, so callers may pass uninitialized
// variables.
void ClientSize(const VtSurface* s, int* w, int* h) {
  *w = *h = 0;
  if (s->callbacks.clientSize) s->callbacks.clientSize(s->callbacks.user, w, h);
}

}  // namespace

bool IsLiveSurface(const VtSurface* s) {
  if (!s) return false;
  LiveSurfaces& live = Live();
  std::lock_guard<std::mutex> guard(live.lock);
  return live.handles.count(s) != 0;
}

VtSurface* RegisterSurface(const VtSurfaceCallbacks& callbacks) {
  auto* s = new VtSurface;
  s->callbacks = callbacks;
  s->backing = new QImage;
  LiveSurfaces& live = Live();
  std::lock_guard<std::mutex> guard(live.lock);
  // Inserted last, so a handle found in the set already has its callbacks and backing image. That
  // image stays empty until GetDC gives it a size.
  live.handles.insert(s);
  return s;
}

void UnregisterSurface(VtSurface* s) {
  {
    LiveSurfaces& live = Live();
    std::lock_guard<std::mutex> guard(live.lock);
    // Erasing decides who deletes: null, an unknown handle or a second call ends here. Once
    // erased, the handle no longer counts as a window, even before its memory is freed.
    if (!s || live.handles.erase(s) == 0) return;
  }
  delete s->backing;
  delete s;
}

void BeginSurfacePaint(VtSurface* s) {
  // A counter rather than a flag, so paints may nest; ReleaseDC asks for a repaint only at depth
  // 0.
  if (IsLiveSurface(s)) s->paintDepth++;
}
void EndSurfacePaint(VtSurface* s) {
  if (IsLiveSurface(s) && s->paintDepth > 0) s->paintDepth--;
}
const QImage* SurfaceImage(const VtSurface* s) { return IsLiveSurface(s) ? s->backing : nullptr; }

BOOL IsWindow(HWND wnd) { return IsLiveSurface(wnd) ? 1 : 0; }

HDC GetDC(HWND wnd) {
  if (!IsLiveSurface(wnd)) return nullptr;
  int w, h;
  ClientSize(wnd, &w, &h);
  // The image is replaced by a white one only when the client size has changed; otherwise earlier
  // drawing stays. An empty client area leaves the old image in place.
  if (w > 0 && h > 0 && (wnd->backing->width() != w || wnd->backing->height() != h)) {
    QImage resized(w, h, QImage::Format_RGB32);
    resized.fill(Qt::white);
    *wnd->backing = resized;
  }
  auto* dc = CreateImageDC(wnd->backing);
  // Starts as an image context for its default state, then becomes a window context by naming the
  // surface instead of the image.
  dc->external = nullptr;
  dc->surface = wnd;
  return dc;
}

int ReleaseDC(HWND wnd, HDC dc) {
  if (!dc) return 0;
  // The context is deleted even if its window has gone in the meantime; only the repaint request
  // needs a live surface.
  DeleteDC(dc);
  // Drawing done from inside the surface's own paint is shown by that paint.
  if (IsLiveSurface(wnd) && wnd->paintDepth == 0 && wnd->callbacks.invalidate)
    wnd->callbacks.invalidate(wnd->callbacks.user);
  return 1;
}

BOOL GetClientRect(HWND wnd, RECT* rc) {
  if (!IsLiveSurface(wnd) || !rc) return 0;
  int w, h;
  ClientSize(wnd, &w, &h);
  *rc = {0, 0, w, h};
  return 1;
}

BOOL GetWindowRect(HWND wnd, RECT* rc) {
  if (!IsLiveSurface(wnd) || !rc) return 0;
  POINT o;
  // Without this callback the origin stays (0, 0). An origin of (100, 50) and a client size of 300
  // x 200 give {100, 50, 400, 250}.
  if (wnd->callbacks.screenOrigin) wnd->callbacks.screenOrigin(wnd->callbacks.user, &o.x, &o.y);
  int w, h;
  ClientSize(wnd, &w, &h);
  *rc = {o.x, o.y, o.x + w, o.y + h};
  return 1;
}

namespace {
std::optional<POINT> g_cursorOverride;
}

void SetCursorOverride(const POINT* pt) {
  if (pt) g_cursorOverride = *pt;
  else g_cursorOverride.reset();
}

// A pinned position wins over the real cursor; with neither a pin nor a Qt application the call
// fails and leaves pt untouched.
BOOL GetCursorPos(POINT* pt) {
  if (!pt) return 0;
  if (g_cursorOverride) {
    *pt = *g_cursorOverride;
    return 1;
  }
  if (!QGuiApplication::instance()) return 0;
  const QPoint p = QCursor::pos();
  *pt = {p.x(), p.y()};
  return 1;
}

BOOL ScreenToClient(HWND wnd, POINT* pt) {
  if (!IsLiveSurface(wnd) || !pt) return 0;
  POINT o;
  if (wnd->callbacks.screenOrigin) wnd->callbacks.screenOrigin(wnd->callbacks.user, &o.x, &o.y);
  pt->x -= o.x;
  pt->y -= o.y;
  return 1;
}

// Sources are tried in order: the pinned area, the surface's callback, the primary screen, then a
// fixed size that also serves when no Qt application is running.
RECT GetWorkArea(HWND wnd) {
  if (g_workAreaOverride) return *g_workAreaOverride;
  if (IsLiveSurface(wnd) && wnd->callbacks.workArea) {
    RECT rc;
    wnd->callbacks.workArea(wnd->callbacks.user, &rc.left, &rc.top, &rc.right, &rc.bottom);
    return rc;
  }
  if (QGuiApplication::instance()) {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
      const QRect a = s->availableGeometry();
      // QRect::right() is the last pixel inside, whereas RECT excludes its right edge: left 0 and
      // width 1920 must give 1920, not 1919.
      return {a.left(), a.top(), a.left() + a.width(), a.top() + a.height()};
    }
  }
  return {0, 0, 1280, 1024};
}

void SetWorkAreaOverride(const RECT* rc) {
  if (rc) g_workAreaOverride = *rc;
  else g_workAreaOverride.reset();
}

}  // namespace gdi
