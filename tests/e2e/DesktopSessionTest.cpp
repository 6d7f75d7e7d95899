// The desktop the window tests read the screen from: a window another
// client maps is framed by the window manager, and the framebuffer shows
// its colour where the server says its area lies, inside its frame.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "X11Session.h"

using namespace std::chrono_literals;

namespace {

constexpr uint32_t kColour = 0x2E8B57;  // a colour no frame or desktop uses

// A plain client of the desktop: one window of one colour, titled.
class ColouredWindow {
 public:
  ColouredWindow(const std::string& display, const std::string& title) {
    int screenNo = 0;
    connection_ = xcb_connect(display.c_str(), &screenNo);
    if (xcb_connection_has_error(connection_)) return;
    auto it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNo; ++i) xcb_screen_next(&it);
    window_ = xcb_generate_id(connection_);
    const uint32_t values[] = {kColour};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, it.data->root, 100, 80, 320, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, it.data->root_visual, XCB_CW_BACK_PIXEL, values);
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(title.size()), title.data());
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
  }
  ~ColouredWindow() { xcb_disconnect(connection_); }

 private:
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t window_ = 0;
};

TEST(DesktopSession, TheFramebufferShowsAFramedWindowWhereTheServerPutsIt) {
  vt::test::X11Session desktop(800, 600, vt::test::Desktop::WindowManager);
  ASSERT_TRUE(desktop.Ok()) << "Xvfb or the window manager did not start";
  ASSERT_TRUE(desktop.HasWindowManager());
  ColouredWindow client(desktop.Display(), "desktop check");
  const unsigned window = desktop.WaitForWindow("desktop check", 10s);
  ASSERT_NE(window, 0u);

  // The manager frames the window and exposes it; wait for the colour.
  QRect area, frame;
  QImage screen;
  const auto until = std::chrono::steady_clock::now() + 10s;
  do {
    std::this_thread::sleep_for(50ms);
    area = desktop.Area(window);
    frame = desktop.Frame(window);
    screen = desktop.Screen();
  } while (std::chrono::steady_clock::now() < until &&
           (screen.isNull() || !screen.rect().contains(area) || area.isEmpty() ||
            (screen.pixel(area.center()) & 0xFFFFFF) != kColour));

  ASSERT_EQ(screen.size(), QSize(800, 600));
  EXPECT_EQ(area.size(), QSize(320, 200));
  EXPECT_TRUE(frame.contains(area)) << "frame and area on the screen";
  EXPECT_GT(frame.height(), area.height()) << "a title bar above the window";
  for (const QPoint corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
    EXPECT_EQ(screen.pixel(corner) & 0xFFFFFF, kColour) << corner.x() << "," << corner.y();
  EXPECT_NE(screen.pixel(area.left(), frame.top()) & 0xFFFFFF, kColour) << "the title bar is the manager's";
  EXPECT_NE(screen.pixel(0, 0) & 0xFFFFFF, kColour) << "the desktop around it";
}

TEST(DesktopSession, WithoutAWindowManagerThereIsNoFramebufferScreen) {
  vt::test::X11Session bare(320, 200);
  ASSERT_TRUE(bare.Ok());
  EXPECT_FALSE(bare.HasWindowManager());
  EXPECT_TRUE(bare.Screen().isNull());
}

}  // namespace
