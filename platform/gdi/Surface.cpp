// Window handles: surfaces registered by the widget side, and the window
// queries the charts make of them.
#include "gdi/Surface.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <optional>

#include "gdi/GdiInternal.h"

namespace gdi {
namespace {

std::optional<RECT> g_workAreaOverride;

bool Valid(const VtSurface* s) { return s && s->magic == kSurfaceMagic; }

void ClientSize(const VtSurface* s, int* w, int* h) {
  *w = *h = 0;
  if (s->callbacks.clientSize) s->callbacks.clientSize(s->callbacks.user, w, h);
}

}  // namespace

VtSurface* RegisterSurface(const VtSurfaceCallbacks& callbacks) {
  auto* s = new VtSurface;
  s->callbacks = callbacks;
  s->backing = new QImage;
  return s;
}

void UnregisterSurface(VtSurface* s) {
  if (!Valid(s)) return;
  s->magic = 0;
  delete s->backing;
  delete s;
}

void BeginSurfacePaint(VtSurface* s) {
  if (Valid(s)) s->paintDepth++;
}
void EndSurfacePaint(VtSurface* s) {
  if (Valid(s) && s->paintDepth > 0) s->paintDepth--;
}
const QImage* SurfaceImage(const VtSurface* s) { return Valid(s) ? s->backing : nullptr; }

BOOL IsWindow(HWND wnd) { return Valid(wnd) ? 1 : 0; }

HDC GetDC(HWND wnd) {
  if (!Valid(wnd)) return nullptr;
  int w, h;
  ClientSize(wnd, &w, &h);
  if (w > 0 && h > 0 && (wnd->backing->width() != w || wnd->backing->height() != h)) {
    QImage resized(w, h, QImage::Format_RGB32);
    resized.fill(Qt::white);
    *wnd->backing = resized;
  }
  auto* dc = CreateImageDC(wnd->backing);
  dc->external = nullptr;
  dc->surface = wnd;
  return dc;
}

int ReleaseDC(HWND wnd, HDC dc) {
  if (!dc) return 0;
  DeleteDC(dc);
  // Drawing done from inside the surface's own paint is shown by that paint.
  if (Valid(wnd) && wnd->paintDepth == 0 && wnd->callbacks.invalidate)
    wnd->callbacks.invalidate(wnd->callbacks.user);
  return 1;
}

BOOL GetClientRect(HWND wnd, RECT* rc) {
  if (!Valid(wnd) || !rc) return 0;
  int w, h;
  ClientSize(wnd, &w, &h);
  *rc = {0, 0, w, h};
  return 1;
}

BOOL GetWindowRect(HWND wnd, RECT* rc) {
  if (!Valid(wnd) || !rc) return 0;
  POINT o;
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
  if (!Valid(wnd) || !pt) return 0;
  POINT o;
  if (wnd->callbacks.screenOrigin) wnd->callbacks.screenOrigin(wnd->callbacks.user, &o.x, &o.y);
  pt->x -= o.x;
  pt->y -= o.y;
  return 1;
}

RECT GetWorkArea(HWND wnd) {
  if (g_workAreaOverride) return *g_workAreaOverride;
  if (Valid(wnd) && wnd->callbacks.workArea) {
    RECT rc;
    wnd->callbacks.workArea(wnd->callbacks.user, &rc.left, &rc.top, &rc.right, &rc.bottom);
    return rc;
  }
  if (QGuiApplication::instance()) {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
      const QRect a = s->availableGeometry();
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
