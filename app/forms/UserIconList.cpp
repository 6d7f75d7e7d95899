#include "forms/UserIconList.h"

#include <QKeyEvent>
#include <QMouseEvent>

int MouseButtonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

UserIconList::UserIconList(QWidget* parent) : QListWidget(parent) {
  setViewMode(QListView::IconMode);
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setFlow(QListView::LeftToRight);
  setWrapping(true);
  setWordWrap(true);
  setIconSize(QSize(48, 48));
  // Room for a name of two lines under each picture; a longer one is cut
  // with an ellipsis (the whole name shows as the item's tooltip).
  setGridSize(QSize(128, 100));
  setSpacing(8);
  setTextElideMode(Qt::ElideRight);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragEnabled(false);
  setFocusPolicy(Qt::StrongFocus);
}

void UserIconList::ShowItems(const std::vector<UserListItem>& items) {
  clear();
  for (const UserListItem& u : items) {
    auto* item = new QListWidgetItem(QString::fromStdString(u.text), this);
    if (u.iconIndex >= 1 && u.iconIndex <= static_cast<int>(pictures_.size()))
      item->setIcon(QIcon(pictures_[u.iconIndex - 1]));
    item->setData(Qt::UserRole, QString::fromStdString(u.userId));
    item->setToolTip(QString::fromStdString(u.text));
  }
}

void UserIconList::SelectOnly(int index) {
  clearSelection();
  if (index >= 0 && index < count()) {
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  } else {
    setCurrentItem(nullptr, QItemSelectionModel::Clear);
  }
}

int UserIconList::ItemIndexAt(const QPoint& viewportPos) const {
  const QListWidgetItem* item = itemAt(viewportPos);
  return item ? row(item) : -1;
}

void UserIconList::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  emit mouseDown(MouseButtonNumber(event->button()), ItemIndexAt(event->position().toPoint()));
}

void UserIconList::mouseReleaseEvent(QMouseEvent* event) { emit mouseUp(ItemIndexAt(event->position().toPoint())); }

// The press before it was reported; the double-click acts by the button of
// that press.
void UserIconList::mouseDoubleClickEvent(QMouseEvent* event) {
  emit doubleClicked(ItemIndexAt(event->position().toPoint()));
}

// A drag of a user leads nowhere: no control of the window takes the drop.
void UserIconList::mouseMoveEvent(QMouseEvent*) {}

void UserIconList::keyPressEvent(QKeyEvent* event) { event->accept(); }
