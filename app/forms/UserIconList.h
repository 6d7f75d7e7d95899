#pragma once
// The user list as an icon view: each user a 48 x 48 picture with the
// display name under it. The mouse and keys are the window's: a press, a
// release and a double-click are reported with the item under the pointer
// (-1: none) and change nothing by themselves; keys do nothing.
#include <QListWidget>
#include <QPixmap>
#include <vector>

#include "mainwin/UserListModel.h"

class UserIconList : public QListWidget {
  Q_OBJECT
 public:
  explicit UserIconList(QWidget* parent = nullptr);

  // The six person pictures (ilPersonImage); an icon index 1 to 6 picks one.
  void SetPersonImages(const std::vector<QPixmap>& pictures) { pictures_ = pictures; }
  const std::vector<QPixmap>& PersonImages() const { return pictures_; }
  // The designed person pictures, each replaced by the picture file that the
  // resource INI names under VB_COMMON IMAGE_USERICON_n (1 to 6) when that
  // file can be read; a missing file is traced and keeps its design.
  void LoadPersonImages();
  void ShowItems(const std::vector<UserListItem>& items);
  void SelectOnly(int index);
  int ItemIndexAt(const QPoint& viewportPos) const;

 signals:
  void mouseDown(int button, int itemIndex);
  void mouseUp(int itemIndex);
  void doubleClicked(int itemIndex);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::vector<QPixmap> pictures_;
};

// The button number of a mouse button: 1 left, 2 right, 4 middle.
int MouseButtonNumber(Qt::MouseButton button);
