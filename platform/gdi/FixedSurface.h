#pragma once
// A chart surface without a window: a fixed client size with its origin at
// the screen's top left. What the chart libraries draw stays in its backing
// image; a repaint it asks for is only counted. Lets widget-free code and
// its tests hand the chart libraries a real surface.
#include "gdi/Surface.h"

namespace gdi {

class FixedSurface {
 public:
  // `workArea` (optional) answers the desktop work area, as a window's would.
  FixedSurface(int width, int height,
               void (*workArea)(void* user, int* left, int* top, int* right, int* bottom) = nullptr);
  ~FixedSurface();
  FixedSurface(const FixedSurface&) = delete;
  FixedSurface& operator=(const FixedSurface&) = delete;

  VtSurface* Handle() const { return surface_; }
  const QImage* Image() const { return SurfaceImage(surface_); }
  int Invalidations() const { return invalidations_; }

 private:
  int width_, height_;
  int invalidations_ = 0;
  VtSurface* surface_ = nullptr;
};

}  // namespace gdi
