/*
 * Gives the drawing layer a widget's size, position and repaint request as plain C callbacks; each
 * paint runs the hook first and then copies the backing image to the screen.
 */
#include "gdi/SurfaceWidget.h"

#include <QPainter>

#include "seams/ScreenInfo.h"

namespace gdi {

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
  // Qt then skips erasing the background, so paintEvent has to cover the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  VtSurfaceCallbacks cb;
  cb.user = this;
  cb.clientSize = [](void* u, int* w, int* h) {
    auto* self = static_cast<SurfaceWidget*>(u);
    *w = self->width();
    *h = self->height();
  };
  cb.screenOrigin = [](void* u, int* x, int* y) {
    const QPoint p = static_cast<SurfaceWidget*>(u)->mapToGlobal(QPoint(0, 0));
    *x = p.x();
    *y = p.y();
  };
  cb.invalidate = [](void* u) { static_cast<SurfaceWidget*>(u)->update(); };
  cb.workArea = [](void*, int* l, int* t, int* r, int* b) {
    const platform::ScreenSize s = platform::GetScreenInfo().WorkArea();
    *l = 0;
    *t = 0;
    *r = s.width;
    *b = s.height;
  };
  surface_ = RegisterSurface(cb);
}

SurfaceWidget::~SurfaceWidget() { UnregisterSurface(surface_); }

void SurfaceWidget::paintEvent(QPaintEvent*) {
  BeginSurfacePaint(surface_);
  if (paintHook_) paintHook_();
  EndSurfacePaint(surface_);
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  // Fetched after the hook, whose drawing may create or resize the image; white stays wherever it
  // doesn't reach.
  if (const QImage* img = SurfaceImage(surface_)) p.drawImage(0, 0, *img);
}

}  // namespace gdi
