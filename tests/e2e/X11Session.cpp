/*
 * Runs an Xvfb server as a child process and talks to it over one xcb connection to find, measure,
 * capture and close windows. The constructor works in stages: server, display number read back
 * through a pipe, connection, then the window manager if asked for. connection_ stays set only
 * when the stages asked for succeed, and Ok() reports that. WaitForWindow searches through
 * FindTitled and Title and returns the window id that Frame, Area, Grab and RequestClose take;
 * those use the connection unchecked, so Ok() must hold first.
 */
#include "X11Session.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "ScreenFramebuffer.h"
#include "TiedProcess.h"

namespace vt::test {
namespace {

// xcb allocates replies with malloc and leaves freeing them to the caller.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* p) {
  return Reply<T>(p, &std::free);
}

// Ids start at -1, and kill(-1) would signal every process this user may signal, hence the guard.
// The wait reaps the child and has no time limit.
void Stop(pid_t process) {
  if (process <= 0) return;
  kill(process, SIGTERM);
  int status = 0;
  waitpid(process, &status, 0);
}

}  // namespace

X11Session::X11Session(int width, int height, Desktop desktop) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // With -displayfd the server picks a free display itself and writes its number to the pipe;
  // -noreset keeps it from resetting when its last client leaves.
  std::vector<std::string> server{"/usr/bin/Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", screen,
                                  "-nolisten", "tcp", "-noreset"};
  if (desktop == Desktop::WindowManager) {
    char dir[] = "/tmp/vt-desktop.XXXXXX";
    if (!mkdtemp(dir)) return;
    // Also the mark of a desktop session: Screen() gives a null image while this is empty.
    framebufferDir_ = dir;
    // No pointer drawn into the framebuffer: it would stand in the middle
    // of the screen, over the windows placed there.
    server.insert(server.end(), {"-fbdir", framebufferDir_, "-nocursor"});
  }
  server_ = StartTiedProcess(server);
  // Our copy of the write end must go first, or the read below would never see end of file if the
  // server died without writing a number.
  close(pipeFds[1]);
  std::string number;
  char c;
  while (server_ > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeFds[0]);
  if (number.empty()) return;
  display_ = ":" + number;
  int screenNo = 0;
  connection_ = xcb_connect(display_.c_str(), &screenNo);
  // xcb_connect never returns null; even a failed connection has to be released with
  // xcb_disconnect.
  if (xcb_connection_has_error(connection_)) {
    xcb_disconnect(connection_);
    connection_ = nullptr;
    return;
  }
  auto it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int i = 0; i < screenNo; ++i) xcb_screen_next(&it);
  root_ = it.data->root;
  if (desktop == Desktop::WindowManager && !StartWindowManager()) {
    xcb_disconnect(connection_);
    connection_ = nullptr;
  }
}

X11Session::~X11Session() {
  // The clients go before the server, and the folder last, because the running server keeps its
  // framebuffer file there.
  if (connection_) xcb_disconnect(connection_);
  Stop(manager_);
  Stop(server_);
  if (!framebufferDir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(framebufferDir_, ignored);
  }
}

bool X11Session::StartWindowManager() {
  // openbox runs its start-up command once it manages the screen.
  const std::string ready = framebufferDir_ + "/manager-ready";
  manager_ = StartTiedProcess(
      {"/usr/bin/env", "DISPLAY=" + display_, "openbox", "--sm-disable", "--startup", "touch " + ready});
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (manager_ > 0 && !std::filesystem::exists(ready) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The loop also ends on timeout, so the marker file decides.
  return manager_ > 0 && std::filesystem::exists(ready);
}

unsigned X11Session::Atom(const char* name) {
  // The 0 is only_if_exists: an unknown name is created, so 0 comes back only when the request
  // fails.
  auto reply = Own(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : 0;
}

std::string X11Session::Title(unsigned window) {
  // The UTF-8 desktop title is preferred, the older WM_NAME is the fallback. The limit of 1024
  // counts 4-byte units, so 4096 bytes are read at most.
  for (unsigned atom : {Atom("_NET_WM_NAME"), static_cast<unsigned>(XCB_ATOM_WM_NAME)}) {
    auto reply = Own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    if (reply && xcb_get_property_value_length(reply.get()) > 0)
      return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                         xcb_get_property_value_length(reply.get()));
  }
  return "";
}

// A viewable window titled `title` among the descendants of `parent`, at
// most `depth` levels down: a window manager puts the program's window in
// a frame, and the frame's parts in windows of their own.
unsigned X11Session::FindTitled(unsigned parent, const std::string& title, int depth) {
  auto tree = Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr));
  if (!tree) return 0;
  // Points into the reply, so `tree` must outlive the loop.
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  const int count = xcb_query_tree_children_length(tree.get());
  for (int i = 0; i < count; ++i) {
    auto attributes =
        Own(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
    // A window may vanish between the two requests. Below an unmapped window nothing is viewable,
    // so its whole subtree is skipped.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    if (Title(children[i]) == title) return children[i];
    if (depth > 1)
      if (unsigned found = FindTitled(children[i], title, depth - 1)) return found;
  }
  return 0;
}

unsigned X11Session::WaitForWindow(const std::string& title, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (connection_ && std::chrono::steady_clock::now() < until) {
    // Unframed windows are direct children of the root, so one level is enough there.
    if (unsigned found = FindTitled(root_, title, HasWindowManager() ? 3 : 1)) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return 0;
}

QImage X11Session::Screen() {
  if (framebufferDir_.empty()) return {};
  return ReadScreenFramebuffer(framebufferDir_ + "/Xvfb_screen0");
}

QRect X11Session::Frame(unsigned window) {
  // The window's ancestor just below the root is the frame a window manager
  // drew around it (the window itself when none did).
  unsigned top = window;
  for (;;) {
    auto tree = Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, top), nullptr));
    if (!tree) return {};
    // The parent is none only when `window` is the root itself.
    if (tree->parent == root_ || tree->parent == XCB_WINDOW_NONE) break;
    top = tree->parent;
  }
  auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, top), nullptr));
  if (!geometry) return {};
  const int border = geometry->border_width;
  // X sizes leave out the border: 800 wide with a border of 2 gives 804.
  return {geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border};
}

QRect X11Session::Area(unsigned window) {
  auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
  // Geometry positions are relative to the parent, which may be a frame, so the window's origin is
  // translated to root coordinates instead.
  auto place = Own(xcb_translate_coordinates_reply(
      connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
  if (!geometry || !place) return {};
  return {place->dst_x, place->dst_y, geometry->width, geometry->height};
}

QImage X11Session::Grab(unsigned window) {
  auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
  if (!geometry) return {};
  auto image = Own(xcb_get_image_reply(
      connection_,
      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
      nullptr));
  if (!image) return {};
  // Only wraps the reply's memory; the copy is what survives once `image` is freed.
  const QImage view(xcb_get_image_data(image.get()), geometry->width, geometry->height, QImage::Format_RGB32);
  return view.copy();
}

void X11Session::RequestClose(unsigned window) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = Atom("WM_PROTOCOLS");
  event.data.data32[0] = Atom("WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  // With an empty event mask the server delivers to the client that created the window.
  xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
  // No reply is awaited that would push the request out, so it needs the flush.
  xcb_flush(connection_);
}

}  // namespace vt::test
