/*
 * Reduces mouse events to a button mask, lets the LookOnMouse functions turn mask and position
 * into a look, and has Refresh fetch that look's picture from the store labels. With actOnPress_
 * set, a press only emits its signal, moves and releases are ignored, and the look changes only
 * through ShowLook.
 */
#include "forms/PictureButton.h"

#include <QEvent>
#include <QIcon>
#include <QMouseEvent>


namespace {

int ButtonMask(Qt::MouseButtons buttons) {
  int mask = 0;
  if (buttons & Qt::LeftButton) mask |= 1;
  if (buttons & Qt::RightButton) mask |= 2;
  if (buttons & Qt::MiddleButton) mask |= 4;
  return mask;
}

// A missing store gives a null pixmap, which Refresh treats the same as a store without a picture.
QPixmap StorePicture(const QLabel* store) { return store ? store->pixmap() : QPixmap(); }

}  // namespace

PictureButton::PictureButton(QWidget* parent) : QLabel(parent) {
  setProperty("controlKind", "Image");
  setAlignment(Qt::AlignCenter);
}

void PictureButton::SetStores(QLabel* up, QLabel* down, QLabel* disabled) {
  up_ = up;
  down_ = down;
  disabled_ = disabled;
  Refresh();
}

void PictureButton::ShowLook(ButtonLook look) {
  look_ = look;
  Refresh();
}

void PictureButton::Refresh() {
  QPixmap picture = StorePicture(look_ == ButtonLook::Down ? down_ : up_);
  if (!isEnabled()) {
    const QPixmap own = StorePicture(disabled_);
    // The disabled store's own picture wins; without one, the picture of the current look is
    // greyed.
    picture = !own.isNull() ? own
              : picture.isNull() ? picture
                                 : QIcon(picture).pixmap(picture.size(), QIcon::Disabled);
  }
  // When no store has a picture, the pixmap already shown stays.
  if (!picture.isNull()) setPixmap(picture);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
  if (actOnPress_) {
    if (isEnabled()) emit pressed(ButtonMask(event->button()));
    return;
  }
  // The pressed button is in the event's buttons as well.
  if (const auto look = LookOnMouseDown(isEnabled(), ButtonMask(event->buttons()))) ShowLook(*look);
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
  if (actOnPress_) return;
  const QPointF at = event->position();
  if (const auto look = LookOnMouseMove(ButtonMask(event->buttons()), static_cast<float>(at.x()),
                                        static_cast<float>(at.y()), static_cast<float>(width()),
                                        static_cast<float>(height())))
    ShowLook(*look);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing left while right is still held gives 2 | 1 = 3, so the look rule still sees the left
  // button.
  if (actOnPress_) return;
  // The released button is no longer among the event's buttons.
  const int mask = ButtonMask(event->buttons() | event->button());
  if (const auto look = LookOnMouseUp(mask)) ShowLook(*look);
  // Dragging off the button before letting go gives no click.
  if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
    emit clicked();
}

void PictureButton::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) Refresh();
}
