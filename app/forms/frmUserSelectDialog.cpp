/*
 * Shows the users of a group as icons under a strip holding the chosen user's name and Cancel. A
 * press on the icon list goes through step_.MouseDown, whose answer becomes the current user and
 * fills the name label; a double-click or Cancel asks step_ what comes next and closes the window
 * with it. items_ holds the rows in the order shown, so an index from the icon list is an index
 * into items_. When the window unloads, the user returned by step_.Unload becomes the current one.
 */
#include "forms/frmUserSelectDialog.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"
#include "db/QVCommon_Records.h"
#include "forms/FormLook.h"
#include "forms/HeaderNameLabel.h"
#include "forms/ListViewCommon.h"
#include "forms/UserIconList.h"
#include "forms/WindowSubclass.h"
#include "mainwin/UserNameLabel.h"
#include "seams/ScreenInfo.h"

using platform::PixelsToTwips;
using platform::TwipsToPixels;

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
  SetHeaderNameLook(lblUserNickName);
  // Never shown: the label only holds the text that SetUserNameLabel passes to FitUserNameLabel.
  lblSama = AddLabel("lblSama", "CAPTION_LBLSAMA");
  lblSama->hide();
  lvUserList = new UserIconList(this);
  lvUserList->setObjectName("lvUserList");
  lvGroupList = new QTreeWidget(this);
  lvGroupList->setObjectName("lvGroupList");
  lvGroupList->installEventFilter(this);
  connect(lvUserList, &UserIconList::mouseDown, this, &frmUserSelectDialog::OnMouseDown);
  connect(lvUserList, &UserIconList::mouseUp, this, &frmUserSelectDialog::OnMouseUp);
  connect(lvUserList, &UserIconList::doubleClicked, this, &frmUserSelectDialog::OnDoubleClick);
  // The entries of kUserSelectGeometry carry the object names set above, so renaming a widget
  // means renaming its entry too.
  base_.Place(kUserSelectGeometry);
  base_.ApplyCommonLook();
  SetCaption();
  // Both lists have the same place in the geometry; the hidden group list only supplies the group
  // chosen below.
  lvGroupList->hide();
  StartSubclass(this);
  step_.Load();
  InitLists();
  // ShowGroupList adds at most one row, the default group, with its id in column 1 and its name in
  // column 2. ShowUserList reads the current group, so the next fill, from resizeEvent, uses the
  // one set here.
  if (lvGroupList->topLevelItemCount() > 0) {
    QTreeWidgetItem* first = lvGroupList->topLevelItem(0);
    first->setSelected(true);
    SetCurrentGroup(first->text(1).toStdString(), first->text(2).toStdString());
  }
  // setGeometry places the area inside the frame, so the frame's share is taken off the height.
  setGeometry(TwipsToPixels(kUserSelectPlace[0]), TwipsToPixels(kUserSelectPlace[1]),
              TwipsToPixels(kUserSelectPlace[2]), TwipsToPixels(kUserSelectPlace[3] - kWindowFrameTwips));
  connect(btnCancel, &QPushButton::clicked, this, [this] { Cancel(); });
}

void frmUserSelectDialog::SetCaption() {
  QPalette palette = picGroupInfo->palette();
  // The colour is painted only because the constructor turned on autoFillBackground for the strip.
  palette.setColor(QPalette::Window, ColorFromValue(GetIniBackColor("USERLIST", "BKCOLOUR_GROUPINFO")));
  picGroupInfo->setPalette(palette);
  lvUserList->LoadPersonImages();
}

void frmUserSelectDialog::InitLists() {
  SetGroupListColumns(lvGroupList);
  SetListViewMode(lvGroupList, 0);
  ShowGroupList();
  ShowUserList();
  SetUserNameLabel("");
}

// Stops at the first group with the default id. Without one the list stays empty, and the
// constructor then selects no group.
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

// Reads and sorts the current group's users anew. Since resizeEvent calls this too, resizing the
// window also drops the selection.
void frmUserSelectDialog::ShowUserList() {
  items_ = ReadUserListItems(GetCurrentGroupID());
  SortUserListItems(items_, GetSortOrder());
  lvUserList->ShowItems(items_);
  lvUserList->SelectOnly(-1);
}

void frmUserSelectDialog::SetUserNameLabel(const std::string& userId) {
  UserInfo user;
  // An empty id skips the lookup; a failed one resets the record, so nothing the call left in it
  // reaches the label.
  if (!userId.empty() && GetUserInfoFromUserId(user, userId) == kFalse) user = UserInfo{};
  const QFontMetrics metrics(lblUserNickName->font());
  const std::string name = FitUserNameLabel(
      user, GetLanguage(), lblSama->text().toStdString(), static_cast<float>(PixelsToTwips(lblUserNickName->width())),
      [&](const std::string& text) {
        return static_cast<float>(PixelsToTwips(metrics.horizontalAdvance(QString::fromStdString(text))));
      });
  lblUserNickName->setText(QString::fromStdString(name));
}

void frmUserSelectDialog::resizeEvent(QResizeEvent* event) {
  RecvRoadDialog::resizeEvent(event);
  if (isMinimized()) return;
  const int innerWidth = PixelsToTwips(width());
  const int innerHeight = PixelsToTwips(height());
  picGroupInfo->setGeometry(0, 0, TwipsToPixels(innerWidth), TwipsToPixels(kGroupStripTwips));
  // Laid out from the right edge. At 12000 twips wide, Cancel (1200) starts at 12000 - 1200 - 200
  // = 10600 and the name label (5000) at 10600 - 5000 - 200 = 5400, as in kUserSelectGeometry.
  btnCancel->move(picGroupInfo->width() - btnCancel->width() - TwipsToPixels(200), TwipsToPixels(200));
  lblUserNickName->move(btnCancel->x() - lblUserNickName->width() - TwipsToPixels(200), TwipsToPixels(300));
  // Zero or negative once the window is no taller than the strip; the list then keeps its old
  // height.
  const int listHeight = innerHeight - kGroupStripTwips;
  lvUserList->setGeometry(0, picGroupInfo->height(), width(),
                          listHeight > 0 ? TwipsToPixels(listHeight) : lvUserList->height());
  ShowUserList();
}

bool frmUserSelectDialog::eventFilter(QObject* watched, QEvent* event) {
  // Keys are discarded by the group list as by the user list.
  if (watched == lvGroupList && event->type() == QEvent::KeyPress) return true;
  return RecvRoadDialog::eventFilter(watched, event);
}

void frmUserSelectDialog::OnMouseDown(int button, int index) {
  // With three items, index 2 is a hit, while -1 or 3 counts as empty space and sends step_ empty
  // strings.
  const bool onItem = index >= 0 && index < static_cast<int>(items_.size());
  lvUserList->SelectOnly(onItem ? index : -1);
  const SelectedUser user =
      onItem ? step_.MouseDown(button, items_[static_cast<std::size_t>(index)].userId,
                               items_[static_cast<std::size_t>(index)].text)
             : step_.MouseDown(button, "", "");
  SetCurrentUser(user.id, user.name);
  SetUserNameLabel(GetCurrentUserID());
}

void frmUserSelectDialog::OnMouseUp(int index) {
  if (index < 0) lvUserList->SelectOnly(-1);
}

void frmUserSelectDialog::OnDoubleClick(int index) {
  // Only whether an item was hit is passed on, so the user must already have reached step_ through
  // OnMouseDown. An empty answer leaves the window open.
  const auto turn = step_.DoubleClick(index >= 0, Context());
  if (turn) CloseWith(*turn);
}

frmUserSelectDialog::~frmUserSelectDialog() {
  // Covers a window destroyed without being closed. It has to happen in this destructor, while
  // step_ and this class's OnUnload still exist.
  if (!base_.Unloaded()) OnUnload();
}

void frmUserSelectDialog::OnUnload() {
  const SelectedUser kept = step_.Unload();
  SetCurrentUser(kept.id, kept.name);
  EndSubclass(this);
}

void frmUserSelectDialog::Cancel() {
  // The kept group and user are back before the new-device question opens.
  const RecvNext next = step_.Cancel();
  CloseWith(next);
}
