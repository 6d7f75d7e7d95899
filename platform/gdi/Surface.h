#pragma once
// Window handles handed to the chart libraries. The program registers a
// surface (a widget whose backing image the libraries draw into and which
// paints that image) and passes the opaque handle across the C boundary.
// A handle is only read through while it is registered: the drawing layer
// (one shared copy per process) keeps the set of live surfaces, so a handle
// whose window is gone is refused like a null one.

class QImage;

extern "C" {

struct VtSurfaceCallbacks {
  void* user = nullptr;
  void (*clientSize)(void* user, int* width, int* height) = nullptr;
  void (*screenOrigin)(void* user, int* x, int* y) = nullptr;  // client (0,0) on screen
  void (*invalidate)(void* user) = nullptr;                      // schedule a paint
  // Optional: desktop work area (the program's screen seam).
  void (*workArea)(void* user, int* left, int* top, int* right, int* bottom) = nullptr;
};

}  // extern "C"

namespace gdi {

struct VtSurface {
  VtSurfaceCallbacks callbacks;
  QImage* backing = nullptr;  // owned; sized to the client area by GetDC
  int paintDepth = 0;         // > 0 while the surface paints itself
};

// Registration by the widget side. The handle stays valid until unregistered;
// after that every call taking it answers as for a null handle.
VtSurface* RegisterSurface(const VtSurfaceCallbacks& callbacks);
void UnregisterSurface(VtSurface* surface);
// The widget brackets its paint with these so drawing done from inside the
// paint (the chart repaint) does not schedule yet another paint.
void BeginSurfacePaint(VtSurface* surface);
void EndSurfacePaint(VtSurface* surface);
// The image the widget shows (may be null before the first draw).
const QImage* SurfaceImage(const VtSurface* surface);

}  // namespace gdi
