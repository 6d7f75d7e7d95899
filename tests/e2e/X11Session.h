#pragma once
// A private X server (Xvfb) for a test, and what a user's desktop does to
// the program's windows there: find a window by its title, look at it, and
// close it with the request the close box sends (WM_DELETE_WINDOW). As a
// desktop, it also runs a reparenting window manager (openbox), which
// frames, places and exposes the windows, and shows the screen as the
// server's framebuffer holds it.
#include <sys/types.h>

#include <QImage>
#include <QRect>
#include <chrono>
#include <string>

struct xcb_connection_t;

namespace vt::test {

enum class Desktop { Bare, WindowManager };

class X11Session {
 public:
  // Starts Xvfb on a free display with one screen of the given size; with
  // Desktop::WindowManager also the window manager, ready when this returns.
  X11Session(int width, int height, Desktop desktop = Desktop::Bare);
  ~X11Session();
  X11Session(const X11Session&) = delete;
  X11Session& operator=(const X11Session&) = delete;

  bool Ok() const { return connection_ != nullptr; }
  bool HasWindowManager() const { return manager_ > 0; }
  const std::string& Display() const { return display_; }

  // The program's top-level window whose title is `title` once it is shown
  // (inside the window manager's frame, on a desktop); 0 when none shows
  // within the time.
  unsigned WaitForWindow(const std::string& title, std::chrono::milliseconds timeout);
  // The window's content as the X server holds it.
  QImage Grab(unsigned window);
  // The whole screen as the framebuffer holds it, what a user sees; a null
  // image without the window manager's desktop.
  QImage Screen();
  // Where the window's whole frame lies on the screen: the window manager's
  // frame around it, title bar included, or the window itself unframed.
  QRect Frame(unsigned window);
  // Where the window's own area lies on the screen.
  QRect Area(unsigned window);
  // The close box's request.
  void RequestClose(unsigned window);

 private:
  unsigned Atom(const char* name);
  std::string Title(unsigned window);
  unsigned FindTitled(unsigned parent, const std::string& title, int depth);
  bool StartWindowManager();

  pid_t server_ = -1;
  pid_t manager_ = -1;
  std::string framebufferDir_;
  std::string display_;
  xcb_connection_t* connection_ = nullptr;
  unsigned root_ = 0;
};

}  // namespace vt::test
