#pragma once
// A picture button: shows the picture of its "up" store, the "down" store's
// while the left mouse button holds it over the button, and a disabled
// picture while disabled (the disabled store's, or the up picture greyed).
// A left-button release over the enabled button is a click.
#include <QLabel>

#include "mainwin/PictureButtonLook.h"

class PictureButton : public QLabel {
  Q_OBJECT
 public:
  explicit PictureButton(QWidget* parent = nullptr);

  // The hidden images that hold the looks (any may be null).
  void SetStores(QLabel* up, QLabel* down, QLabel* disabled = nullptr);
  void ShowLook(ButtonLook look);
  ButtonLook Look() const { return look_; }
  // A button that acts on the mouse-down of any mouse button and whose look
  // shows a selection, set from outside (chart kinds, periods, dates).
  void SetActOnPress(bool on) { actOnPress_ = on; }

 signals:
  void clicked();
  // Mouse-down on an enabled act-on-press button: 1 left, 2 right, 4 middle.
  void pressed(int button);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Refresh();

  QLabel* up_ = nullptr;
  QLabel* down_ = nullptr;
  QLabel* disabled_ = nullptr;
  ButtonLook look_ = ButtonLook::Up;
  bool actOnPress_ = false;
};
