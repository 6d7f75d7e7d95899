#pragma once
// Our device-context layer: device contexts with selected pen, brush, font,
// bitmap, text and background colours and background mode, drawn over
// QImage/QPainter with the pixel rules the chart layouts depend on:
//  - rectangles, ellipses and pies cover left..right-1 and top..bottom-1;
//  - a line does not draw its last pixel;
//  - pies run counter-clockwise from the first radial point to the second;
//  - text is placed by the top-left corner of its cell, escapement 900/2700
//    turns it a quarter left/right around that point;
//  - a null context (or one without a surface to draw on) draws nothing.
// Only QtGui is used here: the chart libraries link no widgets.
#include <memory>
#include <string>
#include <vector>

#include "gdi/GdiTypes.h"

class QImage;
class QPainter;
class QPaintDevice;

namespace gdi {

struct GdiObject;
struct DeviceContext;
struct VtSurface;
class Recorder;

using HGDIOBJ = GdiObject*;
using HPEN = GdiObject*;
using HBRUSH = GdiObject*;
using HFONT = GdiObject*;
using HBITMAP = GdiObject*;
using HRGN = GdiObject*;
using HDC = DeviceContext*;
using HWND = VtSurface*;

// A paint device that a context draws on through one painter, a document of
// pages: a printer's, or an image's in tests. Shapes and text go to the
// painter as they are (text stays text); drawing while no page is open is
// dropped.
class PaintDevice {
 public:
  virtual ~PaintDevice() = default;
  virtual QPaintDevice* Device() = 0;     // size and resolution of the page
  virtual QPainter* ActivePainter() = 0;  // null while no page is open
  virtual bool BeginDocument(const std::string& name) = 0;
  virtual bool BeginPage() = 0;
  virtual void EndPage() = 0;
  // Hands the document over (to the printer); false when it was not taken.
  virtual bool EndDocument() = 0;
};

// ---- notices ------------------------------------------------------------
// Where the layer tells what the program's trace log keeps (a face it could
// not load); told nowhere until the program names a writer.
using NoticeWriter = void (*)(const std::string& procedure, const std::string& message);
void SetNoticeWriter(NoticeWriter writer);

// ---- contexts -----------------------------------------------------------
// A context drawing into a caller-owned image (tests, bitmap files, pages).
HDC CreateImageDC(QImage* image);
// A context of the recording back end: every primitive is logged to the
// recorder with its coordinates, and text is measured with fixed metrics
// (a character is half the cell height wide) so layouts can be computed by
// hand. Shapes are still painted into an image of width x height.
HDC CreateRecordingDC(int width, int height, std::shared_ptr<Recorder> recorder);
// A context on a paint device, which it owns and deletes with itself. Its
// resolution and size (GetDeviceCaps) are the device's.
HDC CreatePaintDeviceDC(std::unique_ptr<PaintDevice> device);
PaintDevice* DCPaintDevice(HDC dc);  // null for other contexts
HDC CreateCompatibleDC(HDC dc);  // memory context, 1x1 bitmap selected
// Documents and pages of a paint-device context. StartDoc answers above 0
// when the document started, 0 or less when it could not (also for any
// other context); the others answer above 0 on success.
int StartDoc(HDC dc, const std::string& documentName);
int StartPage(HDC dc);
int EndPage(HDC dc);
int EndDoc(HDC dc);
BOOL DeleteDC(HDC dc);
HDC GetDC(HWND wnd);             // draws into the surface's backing image
int ReleaseDC(HWND wnd, HDC dc); // schedules a repaint unless inside a paint
int GetDeviceCaps(HDC dc, int index);
QImage* DCImage(HDC dc);         // the image a context draws into, or null
std::shared_ptr<Recorder> DCRecorder(HDC dc);

// ---- objects ------------------------------------------------------------
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HFONT CreateFontIndirectA(const LOGFONTA* lf);
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, const char* face);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);  // cleared to black
// A 32-bit top-down bitmap whose bits the caller may write (ARGB32 words).
HBITMAP CreateDIBSection32(int width, int height, void** bits);
// Loads a bitmap file; with cx/cy > 0 it is stretched to that size on
// loading, else kept at its own size. Null when it cannot be read.
HBITMAP LoadBitmapFile(const std::string& path, int cx, int cy);
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
HGDIOBJ GetStockObject(int index);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj);  // returns what was selected
BOOL DeleteObject(HGDIOBJ obj);
int GetObjectBitmap(HBITMAP bmp, BITMAP* out);
const LOGFONTA* FontDescription(HFONT font);
QImage* BitmapImage(HBITMAP bmp);

// ---- state ----------------------------------------------------------------
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int SetPolyFillMode(HDC dc, int mode);

// ---- primitives -------------------------------------------------------------
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
int FillRect(HDC dc, const RECT* rc, HBRUSH brush);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL Pie(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);  // 0xFFFFFFFF outside

// ---- text -------------------------------------------------------------------
BOOL TextOutA(HDC dc, int x, int y, const std::string& text);
BOOL GetTextExtentPoint32A(HDC dc, const std::string& text, SIZE* size);
int GetTextHeight(HDC dc);  // cell height of the selected font
int DrawTextA(HDC dc, const std::string& text, RECT* rc, UINT format);
int DrawTextExA(HDC dc, const std::string& text, RECT* rc, UINT format);

// ---- copies -----------------------------------------------------------------
BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh,
                DWORD rop);
BOOL GdiFlush();

// ---- windows ----------------------------------------------------------------
BOOL IsWindow(HWND wnd);
BOOL GetClientRect(HWND wnd, RECT* rc);
BOOL GetWindowRect(HWND wnd, RECT* rc);
BOOL GetCursorPos(POINT* pt);  // the last position the surfaces reported (screen)
BOOL ScreenToClient(HWND wnd, POINT* pt);
void SetCursorOverride(const POINT* pt);  // tests pin the cursor; null clears
// Work area of the desktop; a surface can answer it (the program's screen
// seam), tests can pin it, else the primary screen's available area.
RECT GetWorkArea(HWND wnd);
void SetWorkAreaOverride(const RECT* rc);  // null clears

}  // namespace gdi
