#include "forms/UserIconList.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"
#include "core/TraceLog.h"
#include "fs/NativePath.h"

namespace {
// The designed person pictures of the user list: a head and shoulders in
// one of six tints, kept where a picture file is missing.
QPixmap DesignedPerson(int index) {
  static const QColor kTints[] = {{0x2E, 0x6D, 0xA4}, {0xF2, 0x8C, 0x28}, {0x3A, 0x9D, 0x5D},
                                  {0x8E, 0x5B, 0xB5}, {0xD0, 0x4E, 0x5E}, {0x4A, 0x9F, 0xB0}};
  QPixmap picture(48, 48);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kTints[index % 6]);
  p.drawEllipse(QRectF(16, 6, 16, 16));
  p.drawRoundedRect(QRectF(9, 25, 30, 19), 8, 8);
  return picture;
}

constexpr int kPersonImages = 6;
}  // namespace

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
  for (int i = 0; i < kPersonImages; ++i) pictures_.push_back(DesignedPerson(i));
}

void UserIconList::LoadPersonImages() {
  pictures_.clear();
  const std::string ini = GetResourceIniPath();
  for (int i = 1; i <= kPersonImages; ++i) {
    pictures_.push_back(DesignedPerson(i - 1));
    const std::string key = "IMAGE_USERICON_" + std::to_string(i);
    const std::string path = GetIniString(ini, "VB_COMMON", key);
    if (path.empty()) {
      WriteTraceLog("1", "SetIniPicture", "image file not found: VB_COMMON," + key);
      continue;
    }
    QPixmap picture;
    if (IsPictureFileExist(path) != kFalse && picture.load(QString::fromStdString(platform::NativePath(path))))
      pictures_.back() = picture;
  }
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
