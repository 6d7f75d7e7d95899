#pragma once
// The screen as a user sees it: the framebuffer a virtual X server (Xvfb
// started with -fbdir) keeps in a file, read at any moment from another
// process or thread, whatever the program's own windows think they drew.
#include <QImage>
#include <string>

namespace vt::test {

// Names the framebuffer file of the desktop a test runs on (set by
// tests/support/desktop-run.sh and by X11Session's desktop mode).
inline constexpr const char* kDesktopFramebufferVariable = "VT_DESKTOP_FRAMEBUFFER";

// The screen held in Xvfb's framebuffer file `file` (its screen dump
// format), as RGB32; a null image when the file is missing or not such a
// dump of a 24- or 32-bit screen.
QImage ReadScreenFramebuffer(const std::string& file);

// The screen of the desktop the test runs on; a null image when the test
// runs on none (no framebuffer file named).
QImage DesktopScreen();

}  // namespace vt::test
