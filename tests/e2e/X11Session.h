#pragma once
// A private X server (Xvfb) for a test, and what a user's desktop does to
// the program's windows there: find a window by its title, look at it, and
// close it with the request the close box sends (WM_DELETE_WINDOW).
#include <sys/types.h>

#include <QImage>
#include <chrono>
#include <string>

struct xcb_connection_t;

namespace vt::test {

class X11Session {
 public:
  // Starts Xvfb on a free display with one screen of the given size.
  X11Session(int width, int height);
  ~X11Session();
  X11Session(const X11Session&) = delete;
  X11Session& operator=(const X11Session&) = delete;

  bool Ok() const { return connection_ != nullptr; }
  const std::string& Display() const { return display_; }

  // The top-level window whose title is `title` once it is shown; 0 when
  // none shows within the time.
  unsigned WaitForWindow(const std::string& title, std::chrono::milliseconds timeout);
  // The window's content as the X server holds it.
  QImage Grab(unsigned window);
  // The close box's request.
  void RequestClose(unsigned window);

 private:
  unsigned Atom(const char* name);
  std::string Title(unsigned window);

  pid_t server_ = -1;
  std::string display_;
  xcb_connection_t* connection_ = nullptr;
  unsigned root_ = 0;
};

}  // namespace vt::test
