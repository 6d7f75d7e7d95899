#pragma once
// Small drawing helpers shared by the chart classes.
#include <string>

#include "GraphTypes.h"

// Extent of a text measured with calculate-rectangle and `flags`.
inline gdi::SIZE MeasureText(HDC dc, const std::string& text, UINT flags) {
  gdi::RECT rc{0, 0, 0, 0};
  gdi::DrawTextExA(dc, text, &rc, flags | gdi::DT_CALCRECT);
  return {rc.right - rc.left, rc.bottom - rc.top};
}

// Selects an object it owns for its lifetime, then restores and frees it.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ obj) : dc_(dc), obj_(obj), old_(gdi::SelectObject(dc, obj)) {}
  ~SelectedObject() {
    gdi::SelectObject(dc_, old_);
    gdi::DeleteObject(obj_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ obj_;
  HGDIOBJ old_;
};
