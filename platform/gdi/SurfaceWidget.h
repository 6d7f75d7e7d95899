#pragma once
// The widget side of a chart surface: registers itself as a surface, shows
// the backing image the chart libraries draw into, and calls a paint hook
// (the chart repaint) from inside its paint.
#include <QWidget>
#include <functional>

#include "gdi/Surface.h"

namespace gdi {

class SurfaceWidget : public QWidget {
 public:
  explicit SurfaceWidget(QWidget* parent = nullptr);
  ~SurfaceWidget() override;

  VtSurface* Handle() const { return surface_; }
  void SetPaintHook(std::function<void()> hook) { paintHook_ = std::move(hook); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  VtSurface* surface_ = nullptr;
  std::function<void()> paintHook_;
};

}  // namespace gdi
