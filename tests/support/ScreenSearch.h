#pragma once
// Where a window's part lies on a picture of the whole screen: the windows
// tests find what a window painted (its own rendering) among the screen's
// pixels, wherever the window manager placed the window.
#include <QImage>
#include <QPoint>
#include <optional>

namespace vt::test {

// The top-left corner of the first place where every pixel of `part` has
// the colour of the screen's pixel (alpha aside); none when it is nowhere.
std::optional<QPoint> FindOnScreen(const QImage& screen, const QImage& part);

}  // namespace vt::test
