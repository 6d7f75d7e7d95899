#pragma once
// What every entry point of the front end does around its work: borrow the
// window's device context for the length of the call, and turn an exception
// into chart::kLibraryException with its message in the chart log.
#include <exception>
#include <string>

#include "GraphLog.h"
#include "GraphText.h"
#include "MarluneExports.h"
#include "gdi/Gdi.h"

inline int LogException(const std::exception& e) {
  writeLog(kGraphLogPath, "%s", CutText(e.what(), 255).c_str());
  return chart::kLibraryException;
}

// The window's device context for the length of one call.
struct WindowDC {
  gdi::HWND wnd;
  gdi::HDC dc;
  explicit WindowDC(gdi::HWND w) : wnd(w), dc(gdi::GetDC(w)) {}
  ~WindowDC() { gdi::ReleaseDC(wnd, dc); }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  gdi::RECT Client() const {
    gdi::RECT rc{0, 0, 0, 0};
    gdi::GetClientRect(wnd, &rc);
    return rc;
  }
};
