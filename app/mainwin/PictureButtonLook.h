#pragma once
// The look of a picture button (toolbar) under the mouse: the down picture
// while the left button holds it over the button, the up picture otherwise.
// Each function gives the picture to show, or nothing when the look stays.
#include <optional>

enum class ButtonLook { Up, Down };

constexpr int kLeftButton = 1;  // bit 0 of the mouse button mask

// A disabled button keeps its picture; a press of another button shows up.
std::optional<ButtonLook> LookOnMouseDown(bool enabled, int buttons);
// Only while the left button is held: outside the button up, inside down.
std::optional<ButtonLook> LookOnMouseMove(int buttons, float x, float y, float width, float height);
std::optional<ButtonLook> LookOnMouseUp(int buttons);
