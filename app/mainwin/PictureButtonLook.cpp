/*
 * Turns the button mask and pointer position into an optional look, with no state kept between
 * events.
 */
#include "mainwin/PictureButtonLook.h"

std::optional<ButtonLook> LookOnMouseDown(bool enabled, int buttons) {
  if (!enabled) return std::nullopt;
  return (buttons & kLeftButton) ? ButtonLook::Down : ButtonLook::Up;
}

std::optional<ButtonLook> LookOnMouseMove(int buttons, float x, float y, float width, float height) {
  if (!(buttons & kLeftButton)) return std::nullopt;
  // The far edges count as outside: at width 100, x = 99 is inside and x = 100 is not.
  const bool outside = x < 0 || y < 0 || x >= width || y >= height;
  return outside ? ButtonLook::Up : ButtonLook::Down;
}

std::optional<ButtonLook> LookOnMouseUp(int buttons) {
  if (!(buttons & kLeftButton)) return std::nullopt;
  return ButtonLook::Up;
}
