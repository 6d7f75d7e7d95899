/*
 * Drives the pointer of an X server through its XTEST extension and finds a small picture inside a
 * screen picture. The constructor opens one connection and keeps the root window and its size,
 * which the later moves and clicks rely on. A click turns a point of a window into a point of the
 * screen, moves there, presses and releases, then parks the pointer in a corner. Requests are
 * queued in order on that connection, and waiting for a reply makes sure the server has handled
 * the earlier ones. The picture search uses no connection.
 */
#include "ScreenPointer.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace vt::test {

ScreenPointer::ScreenPointer(const std::string& display) {
  int screenNo = 0;
  connection_ = xcb_connect(display.c_str(), &screenNo);
  // xcb_connect returns an object even when it fails, so the error has to be asked for; ok_ is not
  // set on this path.
  if (xcb_connection_has_error(connection_)) return;
  auto it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  // The display name selects the screen: ":5.1" gives screenNo 1 and so one step.
  for (int i = 0; i < screenNo; ++i) xcb_screen_next(&it);
  root_ = it.data->root;
  rootWidth_ = it.data->width_in_pixels;
  rootHeight_ = it.data->height_in_pixels;
  std::unique_ptr<xcb_test_get_version_reply_t, decltype(&std::free)> version(
      xcb_test_get_version_reply(connection_, xcb_test_get_version(connection_, 2, 2), nullptr), &std::free);
  // Without the extension there is no version reply, and no input could be sent.
  ok_ = version != nullptr;
}

// A connection that failed to open must be released this way too.
ScreenPointer::~ScreenPointer() { xcb_disconnect(connection_); }

bool ScreenPointer::UnderWindowManager() {
  // The 1 asks only for an existing atom, so a server where nobody has used the name answers none;
  // 24 is the name's length.
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection_, 1, 24, "_NET_SUPPORTING_WM_CHECK");
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(connection_, cookie, nullptr), &std::free);
  if (!atom || atom->atom == XCB_ATOM_NONE) return false;
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
      xcb_get_property_reply(connection_,
                             xcb_get_property(connection_, 0, root_, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
      &std::free);
  return property && xcb_get_property_value_length(property.get()) > 0;
}

void ScreenPointer::MoveTo(int x, int y) {
  // Detail 0 makes the position absolute on the root window.
  xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), 0);
}

void ScreenPointer::Click(unsigned window, QPoint at) { Click(window, at, 1); }

void ScreenPointer::Click(unsigned window, QPoint at, int count) {
  std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
      xcb_translate_coordinates_reply(connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0),
                                      nullptr),
      &std::free);
  // No reply comes for a window that is already gone, and then nothing is clicked.
  if (!origin) return;
  // With the window's corner at (100, 50), the point (20, 10) becomes (120, 60) on the screen.
  MoveTo(origin->dst_x + at.x(), origin->dst_y + at.y());
  // A window manager holds the pointer at each press until it has seen the
  // press and passed it on to the window; a release or move sent before
  // reaches the window at the pointer's later place (outside the button),
  // so on a desktop each step waits for it.
  const bool managed = UnderWindowManager();
  const auto step = [&](uint8_t event) {
    xcb_test_fake_input(connection_, event, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    if (!managed) return;
    // The focus itself is not used; waiting for the reply sends the queued event and confirms the
    // server has processed it.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  };
  // The pointer does not move between rounds, so a count of 2 clicks twice on the same spot.
  for (int i = 0; i < count; ++i) {
    step(XCB_BUTTON_PRESS);
    step(XCB_BUTTON_RELEASE);
  }
  // The bottom right pixel, so the pointer no longer rests on what was clicked.
  MoveTo(rootWidth_ - 1, rootHeight_ - 1);
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

std::optional<QRect> FindPicture(const QImage& screenImage, const QImage& pictureImage, int tolerance) {
  const QImage screen = screenImage.convertToFormat(QImage::Format_RGB32);
  const QImage picture = pictureImage.convertToFormat(QImage::Format_ARGB32);
  // A picture larger than the screen has no possible place.
  if (picture.isNull() || picture.width() > screen.width() || picture.height() > screen.height()) return {};
  // The opaque pixels, a spread-out few first so that most places fail fast.
  std::vector<QPoint> opaque;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (qAlpha(picture.pixel(x, y)) == 255) opaque.emplace_back(x, y);
  // A picture without opaque pixels would match anywhere.
  if (opaque.empty()) return {};
  std::vector<QPoint> order;
  // 1600 opaque pixels give a step of 100 and 16 early probes; with fewer than 16 the step stays
  // 1, as 0 would never end the loop.
  const size_t step = std::max<size_t>(1, opaque.size() / 16);
  for (size_t i = 0; i < opaque.size(); i += step) order.push_back(opaque[i]);
  // The full list follows, so a match still means every opaque pixel was compared.
  order.insert(order.end(), opaque.begin(), opaque.end());
  auto close = [tolerance](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
  };
  // Places touching the right and bottom edges are included. The topmost match wins, then the
  // leftmost.
  for (int top = 0; top + picture.height() <= screen.height(); ++top)
    for (int left = 0; left + picture.width() <= screen.width(); ++left) {
      bool match = true;
      for (const QPoint& p : order)
        if (!close(screen.pixel(left + p.x(), top + p.y()), picture.pixel(p))) {
          match = false;
          break;
        }
      if (match) return QRect(QPoint(left, top), picture.size());
    }
  return {};
}

}  // namespace vt::test
