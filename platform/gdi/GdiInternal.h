#pragma once
// Internals shared by the files of the device-context layer.
#include <QFont>
#include <QImage>
#include <QPolygon>
#include <memory>

#include "gdi/Gdi.h"
#include "gdi/Recorder.h"

namespace gdi {

enum class ObjKind { Pen, Brush, Font, Bitmap, Region };

struct GdiObject {
  explicit GdiObject(ObjKind k) : kind(k) {}
  virtual ~GdiObject() = default;
  ObjKind kind;
  bool stock = false;
};

struct PenObj : GdiObject {
  PenObj() : GdiObject(ObjKind::Pen) {}
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

struct BrushObj : GdiObject {
  BrushObj() : GdiObject(ObjKind::Brush) {}
  bool null = false;
  COLORREF color = 0;
};

struct FontObj : GdiObject {
  FontObj() : GdiObject(ObjKind::Font) {}
  LOGFONTA lf;
  bool resolved = false;
  QFont qfont;  // made on first use
};

struct BitmapObj : GdiObject {
  BitmapObj() : GdiObject(ObjKind::Bitmap) {}
  QImage image;
  int selectedIn = 0;  // contexts holding it
};

struct RegionObj : GdiObject {
  RegionObj() : GdiObject(ObjKind::Region) {}
  QPolygon polygon;
  int fillMode = ALTERNATE;
};

// Whether the handle names a registered surface; decided by the handle's
// value alone, before anything reads through it.
bool IsLiveSurface(const VtSurface* surface);

struct DeviceContext {
  int id = 0;
  QImage* external = nullptr;      // image contexts
  VtSurface* surface = nullptr;    // window contexts
  BitmapObj* bitmap = nullptr;     // memory contexts
  std::unique_ptr<BitmapObj> defaultBitmap;
  std::unique_ptr<QImage> ownImage;  // recording contexts
  std::unique_ptr<PaintDevice> device;  // paint-device contexts (printer pages)
  PenObj* pen = nullptr;
  BrushObj* brush = nullptr;
  FontObj* font = nullptr;
  COLORREF textColor = 0;
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  int polyFillMode = ALTERNATE;
  POINT current;
  std::shared_ptr<Recorder> recorder;
};

// Text metrics of a context's selected font: Qt's, or the recording back
// end's fixed ones.
struct TextMetrics {
  int height = 0;
  int ascent = 0;
  int Width(const std::string& text) const;
  bool fixed = false;
  int charWidth = 0;
  QFont font;
};
TextMetrics MetricsOf(HDC dc);
QFont ResolveFont(FontObj* font);
int LogicalHeight(const FontObj* font);

QImage* Target(HDC dc);

// Where a context's drawing lands: an image (drawn pixel by pixel where the
// layout rules need it) or the active painter of a paint device.
struct Canvas {
  QImage* image = nullptr;
  QPainter* painter = nullptr;
  explicit operator bool() const { return image || painter; }
};
Canvas CanvasOf(HDC dc);

// A painter for one operation: a fresh one on an image, or the device's own
// painter with its state saved and restored around the operation.
class ScopedPainter {
 public:
  explicit ScopedPainter(const Canvas& canvas);
  ~ScopedPainter();
  ScopedPainter(const ScopedPainter&) = delete;
  ScopedPainter& operator=(const ScopedPainter&) = delete;
  QPainter* operator->() { return painter_; }
  QPainter& operator*() { return *painter_; }

 private:
  std::unique_ptr<QPainter> own_;
  QPainter* painter_ = nullptr;
};
Record MakeRecord(HDC dc, const char* op, std::vector<int> args);
void Log(HDC dc, Record r);
QColor ToQColor(COLORREF c);

}  // namespace gdi
