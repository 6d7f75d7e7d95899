#include "ScreenPointer.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace vt::test {

ScreenPointer::ScreenPointer(const std::string& display) {
  int screenNo = 0;
  connection_ = xcb_connect(display.c_str(), &screenNo);
  if (xcb_connection_has_error(connection_)) return;
  auto it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int i = 0; i < screenNo; ++i) xcb_screen_next(&it);
  root_ = it.data->root;
  rootWidth_ = it.data->width_in_pixels;
  rootHeight_ = it.data->height_in_pixels;
  std::unique_ptr<xcb_test_get_version_reply_t, decltype(&std::free)> version(
      xcb_test_get_version_reply(connection_, xcb_test_get_version(connection_, 2, 2), nullptr), &std::free);
  ok_ = version != nullptr;
}

ScreenPointer::~ScreenPointer() { xcb_disconnect(connection_); }

void ScreenPointer::MoveTo(int x, int y) {
  xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), 0);
}

void ScreenPointer::Click(unsigned window, QPoint at) { Click(window, at, 1); }

void ScreenPointer::Click(unsigned window, QPoint at, int count) {
  std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
      xcb_translate_coordinates_reply(connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0),
                                      nullptr),
      &std::free);
  if (!origin) return;
  MoveTo(origin->dst_x + at.x(), origin->dst_y + at.y());
  for (int i = 0; i < count; ++i) {
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  }
  MoveTo(rootWidth_ - 1, rootHeight_ - 1);
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

std::optional<QRect> FindPicture(const QImage& screenImage, const QImage& pictureImage, int tolerance) {
  const QImage screen = screenImage.convertToFormat(QImage::Format_RGB32);
  const QImage picture = pictureImage.convertToFormat(QImage::Format_ARGB32);
  if (picture.isNull() || picture.width() > screen.width() || picture.height() > screen.height()) return {};
  // The opaque pixels, a spread-out few first so that most places fail fast.
  std::vector<QPoint> opaque;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (qAlpha(picture.pixel(x, y)) == 255) opaque.emplace_back(x, y);
  if (opaque.empty()) return {};
  std::vector<QPoint> order;
  const size_t step = std::max<size_t>(1, opaque.size() / 16);
  for (size_t i = 0; i < opaque.size(); i += step) order.push_back(opaque[i]);
  order.insert(order.end(), opaque.begin(), opaque.end());
  auto close = [tolerance](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
  };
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
