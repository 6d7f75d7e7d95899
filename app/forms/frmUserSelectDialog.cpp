#include "forms/frmUserSelectDialog.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>

#include "core/ListViewCommon.h"
#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"
#include "core/WindowSubclass.h"
#include "db/QVCommon_Records.h"
#include "seams/ScreenInfo.h"

using platform::PixelsToTwips;
using platform::TwipsToPixels;

namespace {
// Mouse buttons as the list's handlers number them.
int ButtonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

// The designed user icon n (from 0): a figure in the icon's colour, kept when
// the picture file named for it is missing.
QIcon DesignedUserIcon(int n) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  static constexpr QRgb kColors[kUserIconCount] = {0x2E6DA4, 0xF28C28, 0x3A9D5D, 0xC8506E, 0x7A5BC8, 0x4AA3B8};
  p.setBrush(QColor::fromRgb(kColors[n % kUserIconCount]));
  p.drawEllipse(QRectF(10, 3, 12, 12));
  p.drawRoundedRect(QRectF(5, 17, 22, 13), 6, 6);
  return QIcon(pixmap);
}

QTreeWidgetItem* AddUserItem(QTreeWidget* list, const UserInfo& user, const std::vector<QIcon>& icons) {
  auto* item = new QTreeWidgetItem(list);
  item->setText(0, QString::fromStdString(user.DISP_NAME));
  if (user.ICONINDEX >= 0 && user.ICONINDEX < static_cast<int>(icons.size())) item->setIcon(0, icons[user.ICONINDEX]);
  const std::string* subItems[] = {&user.USER_ID, &user.FIRST_NAME, &user.MIDDLE_NAME,
                                   &user.LAST_NAME, &user.NICK_NAME,  &user.COMMENT};
  for (int i = 0; i < 6; ++i) item->setText(i + 1, QString::fromStdString(*subItems[i]));
  item->setSelected(false);
  return item;
}
}  // namespace

frmUserSelectDialog::frmUserSelectDialog(QWidget* parent)
    : RecvRoadDialog(kFormUserSelect, "USERLIST", parent) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
  picGroupInfo = new QWidget(this);
  picGroupInfo->setObjectName("picGroupInfo");
  picGroupInfo->setProperty("controlKind", "PictureBox");
  picGroupInfo->setAutoFillBackground(true);
  btnCancel = new QPushButton(QString::fromStdString(Caption("CAPTION_BTNCANCEL")), picGroupInfo);
  btnCancel->setObjectName("btnCancel");
  btnCancel->setAutoDefault(false);
  lblUserNickName = AddLabel("lblUserNickName", "", picGroupInfo);
  lblUserNickName->setWordWrap(false);
  lblSama = AddLabel("lblSama", "CAPTION_LBLSAMA");
  lblSama->hide();
  lvUserList = new QTreeWidget(this);
  lvUserList->setObjectName("lvUserList");
  lvGroupList = new QTreeWidget(this);
  lvGroupList->setObjectName("lvGroupList");
  for (QTreeWidget* list : {lvUserList, lvGroupList}) {
    list->viewport()->installEventFilter(this);
    list->installEventFilter(this);
  }
  base_.Place(kUserSelectGeometry);
  base_.ApplyCommonLook();
  SetCaption();
  lvGroupList->hide();
  StartSubclass(this);
  step_.Load();
  InitLists();
  if (lvGroupList->topLevelItemCount() > 0) {
    QTreeWidgetItem* first = lvGroupList->topLevelItem(0);
    first->setSelected(true);
    SetCurrentGroup(first->text(1).toStdString(), first->text(2).toStdString());
  }
  setGeometry(TwipsToPixels(kUserSelectPlace[0]), TwipsToPixels(kUserSelectPlace[1]),
              TwipsToPixels(kUserSelectPlace[2]), TwipsToPixels(kUserSelectPlace[3] - kWindowFrameTwips));
  connect(btnCancel, &QPushButton::clicked, this, [this] { Cancel(); });
}

void frmUserSelectDialog::SetCaption() {
  QPalette palette = picGroupInfo->palette();
  palette.setColor(QPalette::Window, ColorFromValue(GetIniBackColor("USERLIST", "BKCOLOUR_GROUPINFO")));
  picGroupInfo->setPalette(palette);
  LoadUserIcons();
}

void frmUserSelectDialog::LoadUserIcons() {
  ilPersonImage.clear();
  for (int n = 1; n <= kUserIconCount; ++n) {
    const std::string path = GetIniCaption("VB_COMMON", "IMAGE_USERICON_" + std::to_string(n));
    ilPersonImage.push_back(IsPictureFileExist(path) != kFalse ? QIcon(QString::fromStdString(path))
                                                               : DesignedUserIcon(n - 1));
  }
}

void frmUserSelectDialog::InitLists() {
  SetGroupListColumns(lvGroupList);
  SetUserListColumns(lvUserList);
  SetListViewMode(lvGroupList, 0);
  SetListViewMode(lvUserList, 0);
  ShowGroupList();
  ShowUserList();
  SetUserNameLabel("");
}

void frmUserSelectDialog::ShowGroupList() {
  std::vector<GroupInfo> groups;
  GetGroupInfo(groups);
  lvGroupList->clear();
  for (const GroupInfo& group : groups) {
    if (group.GROUP_ID != kDefaultGroupId) continue;
    auto* item = new QTreeWidgetItem(lvGroupList);
    item->setText(0, QString::fromStdString(group.GROUP_NAME));
    item->setText(1, QString::fromStdString(group.GROUP_ID));
    item->setText(2, QString::fromStdString(group.GROUP_NAME));
    item->setText(3, QString::fromStdString(group.COMMENT));
    break;
  }
}

void frmUserSelectDialog::ShowUserList() {
  const UserListContents contents = UserListOf("");
  lvUserList->clear();
  switch (contents.sort) {
    case ListSort::None: lvUserList->setSortingEnabled(false); break;
    case ListSort::Ascending:
      lvUserList->setSortingEnabled(true);
      lvUserList->sortByColumn(0, Qt::AscendingOrder);
      break;
    case ListSort::Descending:
      lvUserList->setSortingEnabled(true);
      lvUserList->sortByColumn(0, Qt::DescendingOrder);
      break;
    case ListSort::Unchanged: break;
  }
  for (const UserInfo& user : contents.users) AddUserItem(lvUserList, user, ilPersonImage);
  lvUserList->setCurrentItem(nullptr);
  lvUserList->clearSelection();
}

void frmUserSelectDialog::SetUserNameLabel(const std::string& userId) {
  const QFontMetrics metrics(lblUserNickName->font());
  const auto width = [&](const std::string& text) {
    return PixelsToTwips(metrics.horizontalAdvance(QString::fromStdString(text)));
  };
  const std::string name =
      FittedUserName(userId, lblSama->text().toStdString(), PixelsToTwips(lblUserNickName->width()), width);
  lblUserNickName->setText(QString::fromStdString(name));
}

void frmUserSelectDialog::resizeEvent(QResizeEvent* event) {
  RecvRoadDialog::resizeEvent(event);
  if (isMinimized()) return;
  const int innerWidth = PixelsToTwips(width());
  const int innerHeight = PixelsToTwips(height());
  picGroupInfo->setGeometry(0, 0, TwipsToPixels(innerWidth), TwipsToPixels(kGroupStripTwips));
  btnCancel->move(picGroupInfo->width() - btnCancel->width() - TwipsToPixels(200), TwipsToPixels(200));
  lblUserNickName->move(btnCancel->x() - lblUserNickName->width() - TwipsToPixels(200), TwipsToPixels(300));
  const int listHeight = innerHeight - kGroupStripTwips;
  lvUserList->setGeometry(0, picGroupInfo->height(), width(),
                          listHeight > 0 ? TwipsToPixels(listHeight) : lvUserList->height());
  ShowUserList();
}

bool frmUserSelectDialog::eventFilter(QObject* watched, QEvent* event) {
  const bool userList = watched == lvUserList->viewport() || watched == lvUserList;
  // Keys are discarded by both lists.
  if (event->type() == QEvent::KeyPress && (watched == lvUserList || watched == lvGroupList)) return true;
  if (!userList || watched != lvUserList->viewport()) return RecvRoadDialog::eventFilter(watched, event);
  auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (!mouse) return RecvRoadDialog::eventFilter(watched, event);
  QTreeWidgetItem* item = lvUserList->itemAt(mouse->position().toPoint());
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      OnMouseDown(ButtonNumber(mouse->button()), item);
      return true;
    case QEvent::MouseButtonRelease:
      if (!item) {
        lvUserList->clearSelection();
        lvUserList->setCurrentItem(nullptr);
      }
      return true;
    case QEvent::MouseButtonDblClick:
      OnDoubleClick(item);
      return true;
    default:
      return RecvRoadDialog::eventFilter(watched, event);
  }
}

void frmUserSelectDialog::OnMouseDown(int button, QTreeWidgetItem* item) {
  if (!item) {
    lvUserList->clearSelection();
    step_.MouseDown(button, nullptr);
  } else {
    lvUserList->clearSelection();
    item->setSelected(true);
    UserInfo user;
    user.USER_ID = item->text(1).toStdString();
    user.DISP_NAME = item->text(0).toStdString();
    step_.MouseDown(button, &user);
  }
  SetUserNameLabel(GetCurrentUserID());
}

void frmUserSelectDialog::OnDoubleClick(QTreeWidgetItem* item) {
  const auto next = step_.DoubleClick(item != nullptr);
  if (!next) return;
  CloseWith(*next);
}

frmUserSelectDialog::~frmUserSelectDialog() {
  if (!base_.Unloaded()) OnUnload();
}

void frmUserSelectDialog::OnUnload() {
  step_.Unload();
  EndSubclass(this);
}

void frmUserSelectDialog::Cancel() {
  // The kept group and user are back before the new-device question opens.
  const RecvNext next = step_.Cancel();
  CloseWith(next);
}
