/*
 * Registers a surface without a window whose callbacks receive this object's address: size queries
 * read its fields and repaint requests raise its counter. The object must stay in place until its
 * destructor unregisters the surface.
 */
#include "gdi/FixedSurface.h"

namespace gdi {

FixedSurface::FixedSurface(int width, int height,
                           void (*workArea)(void* user, int* left, int* top, int* right, int* bottom))
    : width_(width), height_(height) {
  VtSurfaceCallbacks cb;
  cb.user = this;
  cb.clientSize = [](void* u, int* w, int* h) {
    *w = static_cast<FixedSurface*>(u)->width_;
    *h = static_cast<FixedSurface*>(u)->height_;
  };
  cb.invalidate = [](void* u) { static_cast<FixedSurface*>(u)->invalidations_++; };
  cb.workArea = workArea;
  surface_ = RegisterSurface(cb);
}

FixedSurface::~FixedSurface() { UnregisterSurface(surface_); }

}  // namespace gdi
