/*
 * Gives the chart classes short names for the GDI types and adds a point and a rectangle. The
 * rectangle converts both ways with gdi::RECT, but as a copy, so a later change to one does not
 * reach the other.
 */
#pragma once
// Value types shared by the chart classes: rectangles and points in device
// units (right and bottom exclusive), texts as UTF-8 strings.
#include <string>
#include <vector>

#include "gdi/Gdi.h"

using gdi::COLORREF;
using gdi::HBITMAP;
using gdi::HDC;
using gdi::HFONT;
using gdi::HGDIOBJ;
using gdi::HPEN;
using gdi::HWND;
using gdi::UINT;
using gdi::DWORD;

using CString = std::string;
using CStringArray = std::vector<std::string>;

struct CPoint {
  int x = 0;
  int y = 0;
  CPoint() = default;
  CPoint(int px, int py) : x(px), y(py) {}
};

struct CRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  CRect() = default;
  CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
  CRect(const gdi::RECT& r) : left(r.left), top(r.top), right(r.right), bottom(r.bottom) {}
  operator gdi::RECT() const { return {left, top, right, bottom}; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  void MoveToXY(int x, int y) {
    // Right and bottom move first because they need the old left and top: moving 10,20,50,40 to
    // 0,0 gives 0,0,40,20 and keeps the size.
    right += x - left;
    bottom += y - top;
    left = x;
    top = y;
  }
  void OffsetRect(int dx, int dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
  }
  bool PtInRect(const CPoint& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool operator==(const CRect&) const = default;
};
