#pragma once
// The pointer of a test's X server, moved and clicked through the XTEST
// extension as a mouse would (the program sees real button events), and
// finding on a window's picture where a button's picture is shown.
#include <QImage>
#include <QRect>
#include <optional>
#include <string>

struct xcb_connection_t;

namespace vt::test {

class ScreenPointer {
 public:
  explicit ScreenPointer(const std::string& display);
  ~ScreenPointer();
  ScreenPointer(const ScreenPointer&) = delete;
  ScreenPointer& operator=(const ScreenPointer&) = delete;

  // False when the server has no XTEST extension.
  bool Ok() const { return ok_; }
  // A left click at `at`, a point of `window`'s content; the pointer is then
  // parked outside every window so that nothing stays hovered.
  void Click(unsigned window, QPoint at);
  // `count` left clicks at `at` with the pointer kept there in between (two
  // make a double click), then parked as after Click.
  void Click(unsigned window, QPoint at, int count);

 private:
  void MoveTo(int x, int y);
  bool UnderWindowManager();
  xcb_connection_t* connection_ = nullptr;
  unsigned root_ = 0;
  int rootWidth_ = 0, rootHeight_ = 0;
  bool ok_ = false;
};

// Where `picture` is shown unscaled in `screen` (the first place, row by
// row), compared colour by colour within `tolerance`; its pixels that are not
// fully opaque (blended with what lies below) match anything.
std::optional<QRect> FindPicture(const QImage& screen, const QImage& picture, int tolerance = 8);

}  // namespace vt::test
