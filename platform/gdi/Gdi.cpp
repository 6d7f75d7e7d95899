/*
 * Carries out Windows GDI drawing calls with Qt. A device context holds the selected pen, brush,
 * font and bitmap; a shape call first logs a record of itself, then asks CanvasOf for an image or
 * an active painter and draws there. Thin lines and plain fills on images are written pixel by
 * pixel, other shapes go through ScopedPainter. Logging does not depend on there being something
 * to draw on. The id counter, stock objects and image pool are shared by the whole process without
 * locks.
 */
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "gdi/GdiInternal.h"
#include "gdi/Surface.h"

namespace gdi {
namespace {

// Ids only count up, so records can tell contexts apart even after one of them has been deleted.
int g_nextId = 1;

// The stock pens are static, so their pointers stay the same for the whole run, and the stock flag
// makes DeleteObject refuse them. An index other than WHITE_PEN or NULL_PEN gives the black pen.
PenObj* StockPen(int index) {
  static PenObj black, white, null;
  static bool init = false;
  if (!init) {
    init = true;
    black.stock = white.stock = null.stock = true;
    white.color = RGB(255, 255, 255);
    null.style = PS_NULL;
  }
  return index == WHITE_PEN ? &white : index == NULL_PEN ? &null : &black;
}

BrushObj* StockBrush(int index) {
  static BrushObj white, black, null;
  static bool init = false;
  if (!init) {
    init = true;
    white.stock = black.stock = null.stock = true;
    white.color = RGB(255, 255, 255);
    null.null = true;
  }
  return index == BLACK_BRUSH ? &black : index == NULL_BRUSH ? &null : &white;
}

FontObj* StockFont() {
  static FontObj sys;
  sys.stock = true;
  return &sys;  // height 0: the default cell height
}

// Gives a new context a pen, brush and font at once, so the first SelectObject of each kind has an
// old object to return.
void InitContext(DeviceContext* dc) {
  dc->id = g_nextId++;
  dc->pen = StockPen(BLACK_PEN);
  dc->brush = StockBrush(WHITE_BRUSH);
  dc->font = StockFont();
}

bool PenVisible(const PenObj* p) { return p && p->style != PS_NULL; }
bool BrushVisible(const BrushObj* b) { return b && !b->null; }

// COLORREF keeps red in the lowest byte, QRgb keeps blue there, so the channels must be swapped.
// RGB(255, 0, 0) is 0x0000FF and becomes 0xFFFF0000, with alpha set to opaque.
QRgb Rgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

void PutPixel(QImage* img, int x, int y, QRgb c) {
  if (x < 0 || y < 0 || x >= img->width() || y >= img->height()) return;
  reinterpret_cast<QRgb*>(img->scanLine(y))[x] = c;
}

// Right and bottom are exclusive, and the area is cut to the image first. On an image 8 wide, l =
// -5 and r = 10 fill columns 0 to 7. The image must hold 32-bit pixels.
void FillSpan(QImage* img, int l, int t, int r, int b, QRgb c) {
  l = std::max(l, 0);
  t = std::max(t, 0);
  r = std::min(r, img->width());
  b = std::min(b, img->height());
  if (l >= r || t >= b) return;
  // The first row pixel by pixel, the others copied from it a row at a time.
  uchar* bits = img->bits();
  const qsizetype stride = img->bytesPerLine();
  QRgb* first = reinterpret_cast<QRgb*>(bits + t * stride) + l;
  std::fill(first, first + (r - l), c);
  const std::size_t bytes = static_cast<std::size_t>(r - l) * sizeof(QRgb);
  for (int y = t + 1; y < b; ++y) std::memcpy(reinterpret_cast<QRgb*>(bits + y * stride) + l, first, bytes);
}

// Tells whether the pixel at this step of a line is drawn. PS_DASH is 18 on and 6 off, PS_DOT 3 on
// and 3 off, PS_DASHDOT 12 on, 3 off, 3 on, 6 off. Other styles are solid.
bool DashOn(int style, int step) {
  if (style == PS_DASH) return step % 24 < 18;
  if (style == PS_DOT) return step % 6 < 3;
  if (style == PS_DASHDOT) return step % 24 < 12 || (step % 24 >= 15 && step % 24 < 18);
  return true;
}

// One-pixel line, last pixel left out.
void ThinLine(QImage* img, int x0, int y0, int x1, int y1, QRgb c, int style) {
  // Bresenham's algorithm, with dy kept negative so one error term serves both axes. From (0,0) to
  // (3,1), err starts at 2 and the pixels drawn are (0,0), (1,0) and (2,1). A line whose ends are
  // equal draws nothing.
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  int step = 0;
  while (!(x0 == x1 && y0 == y1)) {
    // The step counts pixels that are clipped away too, so a dash pattern does not shift when part
    // of the line lies outside the image.
    if (DashOn(style, step++)) PutPixel(img, x0, y0, c);
    // Taken once, before err changes: both tests below must see the same value, or diagonal steps
    // would go wrong.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// The same two on any canvas; a painter draws a hairline in the pen's style.
void FillArea(const Canvas& c, int l, int t, int r, int b, COLORREF color) {
  if (c.image) {
    FillSpan(c.image, l, t, r, b, Rgb(color));
  } else if (c.painter && r > l && b > t) {
    ScopedPainter p(c);
    p->fillRect(QRect(l, t, r - l, b - t), ToQColor(color));
  }
}

void HairLine(const Canvas& c, int x0, int y0, int x1, int y1, COLORREF color, int style) {
  if (c.image) {
    ThinLine(c.image, x0, y0, x1, y1, Rgb(color), style);
  } else if (c.painter) {
    ScopedPainter p(c);
    // Width 0 is Qt's cosmetic pen: one device pixel wide whatever scale the painter has.
    QPen pen(ToQColor(color), 0);
    if (style == PS_DASH) pen.setStyle(Qt::DashLine);
    if (style == PS_DOT) pen.setStyle(Qt::DotLine);
    p->setPen(pen);
    p->drawLine(x0, y0, x1, y1);
  }
}

// Raster operations on a painter that cannot combine pixels: a copy is drawn
// as it is; an AND leaves the destination where the source is white and an
// OR where it is black, so those parts are drawn transparent.
QImage WithTransparentKey(const QImage& src, DWORD rop) {
  if (rop != SRCAND && rop != SRCPAINT) return src;
  const QRgb key = rop == SRCAND ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
  QImage out = src.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    // Alpha is forced on for both sides of the comparison, so only the colour decides. A match
    // becomes 0, which is fully transparent in ARGB32; other pixels are drawn as they are.
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] | 0xFF000000u) == (key | 0xFF000000u)) line[x] = 0;
  }
  return out;
}

QPen ToQPen(const PenObj* p) {
  if (!PenVisible(p)) return QPen(Qt::NoPen);
  QPen pen(ToQColor(p->color));
  // A width of 0 would make the pen cosmetic in Qt, so 1 is the least.
  pen.setWidth(std::max(1, p->width));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  if (p->style == PS_DASH) pen.setStyle(Qt::DashLine);
  if (p->style == PS_DOT) pen.setStyle(Qt::DotLine);
  if (p->style == PS_DASHDOT) pen.setStyle(Qt::DashDotLine);
  return pen;
}

QBrush ToQBrush(const BrushObj* b) {
  if (!BrushVisible(b)) return QBrush(Qt::NoBrush);
  return QBrush(ToQColor(b->color));
}

// Lays points out as a record's argument list: (1,2), (3,4) becomes 1, 2, 3, 4.
std::vector<int> Flat(const POINT* pts, int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) {
    v.push_back(pts[i].x);
    v.push_back(pts[i].y);
  }
  return v;
}

double AngleDeg(double cx, double cy, int x, int y) {
  // Screen y grows downwards; angles count counter-clockwise on screen.
  double a = std::atan2(-(y - cy), x - cx) * 180.0 / M_PI;
  // atan2 gives -180 to 180, and the negative half is moved up. Around centre (50,50), the point
  // (50,0) is at 90 degrees, while (50,100) comes out as -90 and is returned as 270.
  return a < 0 ? a + 360.0 : a;
}

// Freed bitmap images are kept for reuse: the charts replace full-window
// bitmaps at every draw, and fresh allocations of that size cost more than
// the drawing itself.
constexpr std::size_t kPoolSize = 6;
std::vector<QImage>& ImagePool() {
  // Never destroyed: bitmaps are still freed while the process unloads.
  static auto* pool = new std::vector<QImage>;
  return *pool;
}

// Only an exact size match is reused. The image comes back with whatever pixels it held, and a new
// one is not cleared either, so the caller must fill it.
QImage TakeImage(int width, int height) {
  auto& pool = ImagePool();
  for (auto it = pool.begin(); it != pool.end(); ++it) {
    if (it->width() == width && it->height() == height) {
      QImage img = std::move(*it);
      pool.erase(it);
      return img;
    }
  }
  return QImage(width, height, QImage::Format_RGB32);
}

void GiveImage(QImage&& img) {
  // TakeImage compares sizes alone, so only RGB32 images may enter the pool. An image that still
  // shares its pixels with another is left out, since writing to it later would force a full copy.
  if (img.isNull() || img.format() != QImage::Format_RGB32 || !img.isDetached()) return;
  auto& pool = ImagePool();
  // The front is the image that has waited longest, so that one is dropped when the pool is full.
  if (pool.size() >= kPoolSize) pool.erase(pool.begin());
  pool.push_back(std::move(img));
}

}  // namespace

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Finds the image a context draws on, or null when there is none. A context made for a paint
// device has no image here, which is how StretchBlt knows to turn to the painter.
QImage* Target(HDC dc) {
  if (!dc) return nullptr;
  QImage* img = nullptr;
  if (dc->external) img = dc->external;
  else if (dc->ownImage) img = dc->ownImage.get();
  // A window context that outlives its window draws nothing.
  else if (dc->surface) img = IsLiveSurface(dc->surface) ? dc->surface->backing : nullptr;
  else if (dc->bitmap) img = &dc->bitmap->image;
  if (!img || img->isNull()) return nullptr;
  return img;
}

// Yields a painter for paint device contexts and an image for the others, not both. Either can be
// missing, so callers test the canvas before they draw.
Canvas CanvasOf(HDC dc) {
  Canvas c;
  if (!dc) return c;
  if (dc->device) c.painter = dc->device->ActivePainter();
  else c.image = Target(dc);
  return c;
}

// A device's painter is borrowed for one drawing call, and save and restore keep that call's pen
// and brush from leaking into the next. For an image, a painter is made and ends with this object.
// The canvas must not be empty.
ScopedPainter::ScopedPainter(const Canvas& canvas) {
  if (canvas.painter) {
    painter_ = canvas.painter;
    painter_->save();
  } else {
    own_ = std::make_unique<QPainter>(canvas.image);
    painter_ = own_.get();
  }
}

ScopedPainter::~ScopedPainter() {
  if (!own_) painter_->restore();
}

Record MakeRecord(HDC dc, const char* op, std::vector<int> args) {
  Record r;
  r.op = op;
  r.dc = dc->id;
  r.args = std::move(args);
  // 0xFFFFFFFF stands for no visible pen or brush. CreatePen and CreateSolidBrush cut colours to
  // 24 bits, so their colours cannot collide with it.
  r.pen = PenVisible(dc->pen) ? dc->pen->color : 0xFFFFFFFFu;
  r.penWidth = dc->pen ? dc->pen->width : 0;
  r.brush = BrushVisible(dc->brush) ? dc->brush->color : 0xFFFFFFFFu;
  r.textColor = dc->textColor;
  r.fontHeight = dc->font ? dc->font->lf.lfHeight : 0;
  r.fontWeight = dc->font ? dc->font->lf.lfWeight : 0;
  r.escapement = dc->font ? dc->font->lf.lfEscapement : 0;
  return r;
}

void Log(HDC dc, Record r) {
  if (dc && dc->recorder) dc->recorder->Add(std::move(r));
}

// ---- contexts -----------------------------------------------------------

HDC CreateImageDC(QImage* image) {
  auto* dc = new DeviceContext;
  InitContext(dc);
  // The image is held by plain pointer, so the caller must keep it alive for as long as the
  // context draws.
  dc->external = image;
  return dc;
}

HDC CreateRecordingDC(int width, int height, std::shared_ptr<Recorder> recorder) {
  auto* dc = new DeviceContext;
  InitContext(dc);
  // A size below 1 would give a null image, which Target treats as nothing to draw on.
  dc->ownImage = std::make_unique<QImage>(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  dc->ownImage->fill(Qt::white);
  dc->recorder = std::move(recorder);
  return dc;
}

HDC CreatePaintDeviceDC(std::unique_ptr<PaintDevice> device) {
  if (!device) return nullptr;
  auto* dc = new DeviceContext;
  InitContext(dc);
  dc->device = std::move(device);
  return dc;
}

PaintDevice* DCPaintDevice(HDC dc) { return dc ? dc->device.get() : nullptr; }

// The document and page calls work only on contexts that own a paint device; on others they return
// 0 and do nothing.
int StartDoc(HDC dc, const std::string& documentName) {
  PaintDevice* d = DCPaintDevice(dc);
  return d && d->BeginDocument(documentName) ? 1 : 0;
}
int StartPage(HDC dc) {
  PaintDevice* d = DCPaintDevice(dc);
  return d && d->BeginPage() ? 1 : 0;
}
int EndPage(HDC dc) {
  PaintDevice* d = DCPaintDevice(dc);
  if (!d) return 0;
  d->EndPage();
  return 1;
}
int EndDoc(HDC dc) {
  PaintDevice* d = DCPaintDevice(dc);
  return d && d->EndDocument() ? 1 : 0;
}

HDC CreateCompatibleDC(HDC src) {
  auto* dc = new DeviceContext;
  InitContext(dc);
  // The context's own 1 by 1 bitmap, in place until another is selected. Having one is also what
  // marks this as a memory context for SelectObject.
  dc->defaultBitmap = std::make_unique<BitmapObj>();
  dc->defaultBitmap->image = QImage(1, 1, QImage::Format_RGB32);
  dc->defaultBitmap->image.fill(Qt::black);
  dc->bitmap = dc->defaultBitmap.get();
  // Sharing the source's recorder puts drawing on the memory context into the same log, in call
  // order.
  if (src) dc->recorder = src->recorder;
  return dc;
}

BOOL DeleteDC(HDC dc) {
  if (!dc) return 0;
  // Gives up the hold on the selected bitmap; otherwise its count would stay above zero and
  // DeleteObject would refuse it for good.
  if (dc->bitmap && dc->bitmap != dc->defaultBitmap.get()) dc->bitmap->selectedIn--;
  delete dc;
  return 1;
}

int GetDeviceCaps(HDC dc, int index) {
  if (!dc) return 0;
  // A paint device answers with its own resolution and size, while image contexts report the fixed
  // kLogPixels and the size of their target.
  if (dc->device) {
    const QPaintDevice* d = dc->device->Device();
    if (!d) return 0;
    switch (index) {
      case LOGPIXELSX: return d->logicalDpiX();
      case LOGPIXELSY: return d->logicalDpiY();
      case HORZRES: return d->width();
      case VERTRES: return d->height();
      default: return 0;
    }
  }
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
      return kLogPixels;
    case HORZRES: {
      QImage* img = Target(dc);
      return img ? img->width() : 0;
    }
    case VERTRES: {
      QImage* img = Target(dc);
      return img ? img->height() : 0;
    }
    default:
      return 0;
  }
}

QImage* DCImage(HDC dc) { return Target(dc); }
std::shared_ptr<Recorder> DCRecorder(HDC dc) { return dc ? dc->recorder : nullptr; }

// ---- objects ------------------------------------------------------------

HPEN CreatePen(int style, int width, COLORREF color) {
  auto* p = new PenObj;
  p->style = style;
  p->width = width;
  p->color = color & 0xFFFFFF;
  return p;
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto* b = new BrushObj;
  b->color = color & 0xFFFFFF;
  return b;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  auto* b = new BitmapObj;
  b->image = TakeImage(width, height);
  if (b->image.isNull()) {
    delete b;
    return nullptr;
  }
  // Clears what a pooled image still shows from its last use.
  b->image.fill(Qt::black);
  return b;
}

HBITMAP CreateDIBSection32(int width, int height, void** bits) {
  HBITMAP b = CreateCompatibleBitmap(nullptr, width, height);
  // The pointer leads straight into the bitmap's pixels, so it is good only while the bitmap
  // exists. On failure it is set to null.
  if (bits) *bits = b ? static_cast<BitmapObj*>(b)->image.bits() : nullptr;
  return b;
}

HBITMAP LoadBitmapFile(const std::string& path, int cx, int cy) {
  QImage img;
  if (!img.load(QString::fromStdString(path))) return nullptr;
  img = img.convertToFormat(QImage::Format_RGB32);
  // Scaling needs both sizes above zero. The fast transformation picks existing pixels and blends
  // none, so exact colours, such as the black and white of a mask, survive.
  if (cx > 0 && cy > 0 && (img.width() != cx || img.height() != cy))
    img = img.scaled(cx, cy, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  auto* b = new BitmapObj;
  b->image = img;
  return b;
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  auto* r = new RegionObj;
  for (int i = 0; i < count; ++i) r->polygon << QPoint(points[i].x, points[i].y);
  r->fillMode = fillMode;
  return r;
}

HGDIOBJ GetStockObject(int index) {
  switch (index) {
    case WHITE_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH:
      return StockBrush(index);
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN:
      return StockPen(index);
    case SYSTEM_FONT:
      return StockFont();
    default:
      return nullptr;
  }
}

// Returns the object that was selected before, so the caller can put it back. The context does not
// take ownership of what is selected.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj) {
  if (!dc || !obj) return nullptr;
  switch (obj->kind) {
    case ObjKind::Pen: {
      HGDIOBJ old = dc->pen;
      dc->pen = static_cast<PenObj*>(obj);
      return old;
    }
    case ObjKind::Brush: {
      HGDIOBJ old = dc->brush;
      dc->brush = static_cast<BrushObj*>(obj);
      return old;
    }
    case ObjKind::Font: {
      HGDIOBJ old = dc->font;
      dc->font = static_cast<FontObj*>(obj);
      return old;
    }
    case ObjKind::Bitmap: {
      if (!dc->defaultBitmap) return nullptr;  // only memory contexts take bitmaps
      BitmapObj* old = dc->bitmap;
      // selectedIn counts the contexts that hold a bitmap, and the default one is not counted as
      // its context owns it. Going from bitmap A to B takes A from 1 to 0 and B from 0 to 1;
      // selecting A again leaves it at 1.
      if (old != dc->defaultBitmap.get()) old->selectedIn--;
      dc->bitmap = static_cast<BitmapObj*>(obj);
      if (dc->bitmap != dc->defaultBitmap.get()) dc->bitmap->selectedIn++;
      return old;
    }
    case ObjKind::Region:
      return nullptr;
  }
  return nullptr;
}

// Refuses stock objects and bitmaps still selected somewhere. Pens, brushes and fonts carry no
// such count, so the caller must select them out of a context before deleting them.
BOOL DeleteObject(HGDIOBJ obj) {
  if (!obj || obj->stock) return 0;
  if (obj->kind == ObjKind::Bitmap) {
    auto* bmp = static_cast<BitmapObj*>(obj);
    if (bmp->selectedIn > 0) return 0;
    // Must come before the delete, which would free the pixels instead of keeping them for reuse.
    GiveImage(std::move(bmp->image));
  }
  delete obj;
  return 1;
}

int GetObjectBitmap(HBITMAP bmp, BITMAP* out) {
  if (!bmp || bmp->kind != ObjKind::Bitmap || !out) return 0;
  const QImage& img = static_cast<BitmapObj*>(bmp)->image;
  out->bmWidth = img.width();
  out->bmHeight = img.height();
  return sizeof(BITMAP);
}

QImage* BitmapImage(HBITMAP bmp) {
  if (!bmp || bmp->kind != ObjKind::Bitmap) return nullptr;
  return &static_cast<BitmapObj*>(bmp)->image;
}

// ---- state ----------------------------------------------------------------

COLORREF SetTextColor(HDC dc, COLORREF color) {
  if (!dc) return 0xFFFFFFFF;
  COLORREF old = dc->textColor;
  // Cutting to 24 bits keeps a stored colour from looking like the 0xFFFFFFFF returned for a null
  // context.
  dc->textColor = color & 0xFFFFFF;
  return old;
}
COLORREF GetTextColor(HDC dc) { return dc ? dc->textColor : 0; }
COLORREF SetBkColor(HDC dc, COLORREF color) {
  if (!dc) return 0xFFFFFFFF;
  COLORREF old = dc->bkColor;
  dc->bkColor = color & 0xFFFFFF;
  return old;
}
int SetBkMode(HDC dc, int mode) {
  if (!dc) return 0;
  int old = dc->bkMode;
  dc->bkMode = mode;
  return old;
}
int GetBkMode(HDC dc) { return dc ? dc->bkMode : 0; }
int SetPolyFillMode(HDC dc, int mode) {
  if (!dc) return 0;
  int old = dc->polyFillMode;
  dc->polyFillMode = mode;
  return old;
}

// ---- primitives -------------------------------------------------------------

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return 0;
  if (previous) *previous = dc->current;
  dc->current = {x, y};
  return 1;
}

BOOL LineTo(HDC dc, int x, int y) {
  if (!dc) return 0;
  const POINT from = dc->current;
  // The position moves before any check for a canvas or pen, so a chain of lines stays right even
  // where nothing is drawn.
  dc->current = {x, y};
  Log(dc, MakeRecord(dc, "LineTo", {from.x, from.y, x, y}));
  const Canvas canvas = CanvasOf(dc);
  if (!canvas || !PenVisible(dc->pen)) return 1;
  // Thin lines leave out their last pixel on an image, so joined segments do not draw the shared
  // point twice. Wider pens need Qt's round caps and joins.
  if (dc->pen->width <= 1) {
    HairLine(canvas, from.x, from.y, x, y, dc->pen->color, dc->pen->style);
  } else {
    ScopedPainter p(canvas);
    p->setPen(ToQPen(dc->pen));
    p->drawLine(from.x, from.y, x, y);
  }
  return 1;
}

BOOL Rectangle(HDC dc, int l, int t, int r, int b) {
  if (!dc) return 0;
  Log(dc, MakeRecord(dc, "Rectangle", {l, t, r, b}));
  const Canvas canvas = CanvasOf(dc);
  if (!canvas) return 1;
  // Swapped only after logging, so the record keeps the corners as the caller gave them.
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  if (BrushVisible(dc->brush)) FillArea(canvas, l, t, r, b, dc->brush->color);
  if (PenVisible(dc->pen)) {
    // The frame lies inside the rectangle, as an inside-frame pen draws it.
    const int w = std::max(1, dc->pen->width);
    const COLORREF c = dc->pen->color;
    // Four bands make the frame. For 0, 0, 10, 10 and width 2 they cover rows 0-1 and 8-9 and
    // columns 0-1 and 8-9. The min and max keep a pen wider than the rectangle from reaching
    // outside it.
    FillArea(canvas, l, t, r, std::min(b, t + w), c);
    FillArea(canvas, l, std::max(t, b - w), r, b, c);
    FillArea(canvas, l, t, std::min(r, l + w), b, c);
    FillArea(canvas, std::max(l, r - w), t, r, b, c);
  }
  return 1;
}

int FillRect(HDC dc, const RECT* rc, HBRUSH brush) {
  if (!dc || !rc || !brush) return 0;
  auto* b = static_cast<BrushObj*>(brush);
  Record rec = MakeRecord(dc, "FillRect", {rc->left, rc->top, rc->right, rc->bottom});
  // The fill uses the brush passed in, not the selected one that MakeRecord noted, so the record
  // is corrected.
  rec.brush = b->null ? 0xFFFFFFFFu : b->color;
  Log(dc, rec);
  if (!b->null) FillArea(CanvasOf(dc), rc->left, rc->top, rc->right, rc->bottom, b->color);
  return 1;
}

BOOL Ellipse(HDC dc, int l, int t, int r, int b) {
  if (!dc) return 0;
  Log(dc, MakeRecord(dc, "Ellipse", {l, t, r, b}));
  const Canvas canvas = CanvasOf(dc);
  if (!canvas || r - l < 1 || b - t < 1) return 1;
  ScopedPainter p(canvas);
  p->setPen(ToQPen(dc->pen));
  p->setBrush(ToQBrush(dc->brush));
  // Qt draws a one-pixel outline one column and row beyond the given size. With l = 0 and r = 10
  // the width is 9, so the outline touches columns 0 to 9 and stays left of r.
  p->drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
  return 1;
}

BOOL Pie(HDC dc, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
  if (!dc) return 0;
  Log(dc, MakeRecord(dc, "Pie", {l, t, r, b, x1, y1, x2, y2}));
  const Canvas canvas = CanvasOf(dc);
  if (!canvas || r - l < 1 || b - t < 1) return 1;
  const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
  const double a1 = AngleDeg(cx, cy, x1, y1);
  const double a2 = AngleDeg(cx, cy, x2, y2);
  double span = a2 - a1;
  // The slice runs counter-clockwise from the first point to the second. From 350 to 10 degrees
  // the difference is -340, so the span becomes 20; Qt then gets sixteenths of a degree, 5600 and
  // 320.
  if (span <= 0) span += 360.0;  // same point: the full circle
  ScopedPainter p(canvas);
  p->setPen(ToQPen(dc->pen));
  p->setBrush(ToQBrush(dc->brush));
  p->drawPie(QRect(l, t, r - l - 1, b - t - 1), static_cast<int>(std::lround(a1 * 16)),
            static_cast<int>(std::lround(span * 16)));
  return 1;
}

BOOL Polygon(HDC dc, const POINT* pts, int n) {
  if (!dc || !pts || n < 2) return 0;
  Log(dc, MakeRecord(dc, "Polygon", Flat(pts, n)));
  const Canvas canvas = CanvasOf(dc);
  if (!canvas) return 1;
  QPolygon poly;
  for (int i = 0; i < n; ++i) poly << QPoint(pts[i].x, pts[i].y);
  ScopedPainter p(canvas);
  p->setPen(ToQPen(dc->pen));
  p->setBrush(ToQBrush(dc->brush));
  // A self-crossing outline is filled whole or with holes according to the context's mode.
  p->drawPolygon(poly, dc->polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  return 1;
}

BOOL Polyline(HDC dc, const POINT* pts, int n) {
  if (!dc || !pts || n < 2) return 0;
  const POINT keep = dc->current;
  MoveToEx(dc, pts[0].x, pts[0].y, nullptr);
  // Each segment goes through LineTo, so the log shows LineTo records, and a dash pattern starts
  // anew at every corner.
  for (int i = 1; i < n; ++i) LineTo(dc, pts[i].x, pts[i].y);
  dc->current = keep;  // Polyline leaves the current position alone
  return 1;
}

BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush) {
  if (!dc || !rgn || !brush || rgn->kind != ObjKind::Region) return 0;
  auto* region = static_cast<RegionObj*>(rgn);
  auto* b = static_cast<BrushObj*>(brush);
  std::vector<int> args;
  for (const QPoint& pt : region->polygon) {
    args.push_back(pt.x());
    args.push_back(pt.y());
  }
  Record rec = MakeRecord(dc, "FillRgn", args);
  rec.brush = b->null ? 0xFFFFFFFFu : b->color;
  Log(dc, rec);
  const Canvas canvas = CanvasOf(dc);
  if (!canvas || b->null) return 1;
  QPainterPath path;
  path.addPolygon(QPolygonF(region->polygon));
  path.closeSubpath();
  // The region carries the fill mode it was made with; the context's own mode plays no part.
  path.setFillRule(region->fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  ScopedPainter p(canvas);
  p->fillPath(path, ToQColor(b->color));
  return 1;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  const Canvas canvas = CanvasOf(dc);
  if (!canvas) return 0xFFFFFFFF;
  if (canvas.image) PutPixel(canvas.image, x, y, Rgb(color));
  else FillArea(canvas, x, y, x + 1, y + 1, color);
  return color;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  // Only images can be read back. A paint device context has no target here and gets the same
  // 0xFFFFFFFF as a point outside.
  QImage* img = Target(dc);
  if (!img || x < 0 || y < 0 || x >= img->width() || y >= img->height()) return 0xFFFFFFFF;
  const QRgb c = img->pixel(x, y);
  return RGB(qRed(c), qGreen(c), qBlue(c));
}

// ---- copies -----------------------------------------------------------------

namespace {

// Combines `n` source pixels into a destination row. `src` is the source
// row (null: all outside), `sx` the first source column; columns outside
// 0..srcWidth-1 read as black.
void CombineRow(QRgb* dst, const QRgb* src, int sx, int srcWidth, int n, DWORD rop) {
  // The part of the run that lies inside the source row.
  const int in0 = src ? std::clamp(-sx, 0, n) : n;
  // With sx = -2, srcWidth = 5 and n = 10, in0 is 2 and in1 is 7: pixels 0-1 and 7-9 are outside,
  // 2-6 come from source columns 0-4. A null row makes both equal n, so the whole run is outside.
  const int in1 = src ? std::clamp(srcWidth - sx, in0, n) : n;
  // Black changes no colour under OR, so only alpha is set there. Under AND and copy the result is
  // black itself.
  auto black = [&](int from, int to) {
    if (rop == SRCPAINT) {
      for (int i = from; i < to; ++i) dst[i] |= 0xFF000000u;
    } else if (from < to) {
      std::fill(dst + from, dst + to, 0xFF000000u);
    }
  };
  black(0, in0);
  if (rop == SRCAND) {
    // The alpha byte is forced on because an RGB32 image expects 0xFF there.
    for (int i = in0; i < in1; ++i) dst[i] = (dst[i] & src[sx + i]) | 0xFF000000u;
  } else if (rop == SRCPAINT) {
    for (int i = in0; i < in1; ++i) dst[i] = dst[i] | src[sx + i] | 0xFF000000u;
  } else if (in0 < in1) {
    // Sources are RGB32 here, whose pixels are all opaque already.
    std::memcpy(dst + in0, src + sx + in0, static_cast<std::size_t>(in1 - in0) * sizeof(QRgb));
  }
  black(in1, n);
}

// Only these formats have rows that may be read and written as QRgb.
bool Is32Bit(const QImage& img) {
  const auto f = img.format();
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh,
                DWORD rop) {
  if (!dst || !src) return 0;
  Log(dst, MakeRecord(dst, "StretchBlt", {x, y, w, h, src->id, sx, sy, sw, sh, static_cast<int>(rop)}));
  QImage* d = Target(dst);
  QImage* s = Target(src);
  // An empty size or a missing source is not an error: the call is logged and returns 1.
  if (!s || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return 1;
  if (!d) {
    const Canvas canvas = CanvasOf(dst);
    if (!canvas.painter) return 1;
    ScopedPainter p(canvas);
    // The source part is cut out first, then scaled by drawImage into the target rectangle.
    p->drawImage(QRect(x, y, w, h), WithTransparentKey(s->copy(sx, sy, sw, sh), rop));
    return 1;
  }
  // Columns of the run that land inside the destination.
  const int c0 = std::max(0, -x), c1 = std::min(w, d->width() - x);
  if (sw == w && sh == h && s->format() == QImage::Format_RGB32 && d->format() == QImage::Format_RGB32) {
    // Same size: combined straight from the source rows, a row at a time.
    if (c0 >= c1) return 1;
    const int r0 = std::max(0, -y), r1 = std::min(h, d->height() - y);
    if (r0 >= r1) return 1;
    // Must also come before constBits: if both contexts draw on one image, detaching could move
    // the pixels and leave the source pointer on the old ones.
    uchar* dBits = d->bits();  // detaches once, not per row
    const qsizetype dStride = d->bytesPerLine();
    const uchar* sBits = s->constBits();
    const qsizetype sStride = s->bytesPerLine();
    for (int row = r0; row < r1; ++row) {
      const int sy2 = sy + row;
      auto* dl = reinterpret_cast<QRgb*>(dBits + (y + row) * dStride) + x + c0;
      const auto* sl =
          sy2 >= 0 && sy2 < s->height() ? reinterpret_cast<const QRgb*>(sBits + sy2 * sStride) : nullptr;
      // The source start moves by the columns cut off on the left. With x = -3, w = 10 and a
      // destination 5 wide, c0 is 3 and c1 is 8, so five pixels are combined from column sx + 3
      // on.
      CombineRow(dl, sl, sx + c0, s->width(), c1 - c0, rop);
    }
    return 1;
  }
  QImage part = s->copy(sx, sy, sw, sh);  // outside the source reads as black
  if (sw != w || sh != h) part = part.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  // CombineRow reads QRgb rows, and scaling or the source may have left another format.
  part = part.convertToFormat(QImage::Format_RGB32);
  if (!Is32Bit(*d)) {
    QPainter p(d);
    p.drawImage(x, y, part);
    return 1;
  }
  if (c0 >= c1) return 1;
  for (int row = 0; row < h; ++row) {
    const int dy = y + row;
    if (dy < 0 || dy >= d->height()) continue;
    const auto* sl = reinterpret_cast<const QRgb*>(part.constScanLine(row));
    auto* dl = reinterpret_cast<QRgb*>(d->scanLine(dy)) + x + c0;
    // The part is now exactly w wide, so the run starts at c0 without sx and never leaves the
    // source.
    CombineRow(dl, sl, c0, w, c1 - c0, rop);
  }
  return 1;
}

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop) {
  if (!dst || !src) return 0;
  Log(dst, MakeRecord(dst, "BitBlt", {x, y, w, h, src->id, sx, sy, static_cast<int>(rop)}));
  // The recorder is held here while the context has none, and put back whatever StretchBlt
  // returns.
  auto rec = dst->recorder;
  dst->recorder = nullptr;  // logged once, as BitBlt
  const BOOL ok = StretchBlt(dst, x, y, w, h, src, sx, sy, w, h, rop);
  dst->recorder = rec;
  return ok;
}

// Drawing calls take effect at once, so nothing is waiting to be flushed.
BOOL GdiFlush() { return 1; }

}  // namespace gdi
