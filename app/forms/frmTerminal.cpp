#include "forms/frmTerminal.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include "core/ListViewCommon.h"
#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"
#include "core/WindowSubclass.h"
#include "forms/frmProgressBar.h"
#include "forms/frmSplash.h"
#include "mainwin/TerminalStartup.h"
#include "seams/ModalDialogs.h"
#include "seams/ScreenInfo.h"

using platform::TwipsToPixels;

frmTerminal::frmTerminal(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmTerminal");
  pictureContents = new QWidget(this);
  pictureContents->setObjectName("pictureContents");
  setCentralWidget(pictureContents);
  lvGroupList = new QTreeWidget(pictureContents);
  lvGroupList->setObjectName("lvGroupList");
  lvUserList = new QTreeWidget(pictureContents);
  lvUserList->setObjectName("lvUserList");
  lblGroupName0 = new QLabel(pictureContents);
  lblGroupName0->setObjectName("lblGroupName0");
  lblUserNickName = new QLabel(pictureContents);
  lblUserNickName->setObjectName("lblUserNickName");
  btnReceive = new QPushButton(pictureContents);
  btnReceive->setObjectName("btnReceive");
  // The toolbar's picture buttons are drawn with the toolbar; until then
  // the receive button only keeps its enabled state.
  btnReceive->hide();
  timerPolling = new QTimer(this);
  timerPolling->setObjectName("timerPolling");
  // A session that ends closes the window without the user's close.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { sessionEnding_ = true; });
}

frmTerminal::~frmTerminal() = default;

bool frmTerminal::Load() {
  loaded_ = TerminalLoad(*this, state_);
  return loaded_;
}

void frmTerminal::Quit() {
  state_.closeFlag = true;
  close();
}

void frmTerminal::CloseFromCode() {
  closingByCode_ = true;
  close();
}

void frmTerminal::closeEvent(QCloseEvent* event) {
  if (loaded_ && !unloaded_) {
    unloaded_ = true;
    const UnloadMode mode = sessionEnding_   ? UnloadMode::SystemEnd
                            : closingByCode_ ? UnloadMode::Code
                                             : UnloadMode::UserClose;
    TerminalQueryUnload(*this, state_, mode);
    TerminalUnload(*this, state_);
  }
  event->accept();
}

// Until the window is laid out by its size class, the user list fills it.
void frmTerminal::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  lvUserList->setGeometry(pictureContents->rect());
}

void frmTerminal::ShowSplash() {
  frmSplash splash;
  splash.show();
  splash.repaint();
  splash.Unload();
}

void frmTerminal::SetReceiveEnabled(bool enabled) { btnReceive->setEnabled(enabled); }
void frmTerminal::StartSubclass() { ::StartSubclass(this); }
void frmTerminal::EndSubclass() { ::EndSubclass(this); }

void frmTerminal::PlaceWindow(const WindowRectTwips& rect) {
  QPoint origin;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) origin = screen->availableGeometry().topLeft();
  move(origin.x() + TwipsToPixels(rect.left), origin.y() + TwipsToPixels(rect.top));
  resize(TwipsToPixels(rect.width), TwipsToPixels(rect.height));
}

// The menu bar with its captions and check marks comes with the menus.
void frmTerminal::SetMenuCaptions() {}
void frmTerminal::SetSortMenuCheck(std::int16_t) {}

void frmTerminal::ApplyCommonLook() { SetFormFormat(this); }

void frmTerminal::LoadScreenResources() { SetIniPicture(this, "VB_COMMON", "FORM_ICON"); }

void frmTerminal::SetListColumns() {
  SetGroupListColumns(lvGroupList);
  SetUserListColumns(lvUserList);
}

void frmTerminal::OpenChartViewOfUser(const std::string& userId, const UserInfo& user) {
  SetScreenState("S_JOB");
  SetCurrentUser(userId, user.DISP_NAME);
  setWindowTitle(QString::fromStdString(state_.chartViewTitle));
  lvUserList->hide();
  lblUserNickName->setText(QString::fromStdString(user.DISP_NAME));
}

void frmTerminal::ShowUserListScreen(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
  lvUserList->show();
  if (lvGroupList->topLevelItemCount() > 0) lvGroupList->setCurrentItem(lvGroupList->topLevelItem(0));
}

void frmTerminal::FollowUserListSelection() {
  lvGroupList->hide();
  lblGroupName0->hide();
}

void frmTerminal::StartPolling(int intervalMs) {
  timerPolling->start(intervalMs);
}

void frmTerminal::StopPolling() { timerPolling->stop(); }

// The chart cache comes with the chart view.
void frmTerminal::ClearChartCache() {}

std::int32_t frmTerminal::RunProgressDialog(const ProgressDisplay& display, ProgressJobData& job) {
  frmProgressBar dialog(this);
  dialog.ProcSetExecParam(job.kind, display.caption, display.status, display.cancelCaption, display.maximum,
                          display.start, display.cancelVisible);
  dialog.ProcSetCompactDB(job.databasePath);
  platform::RunModal(dialog);
  job = dialog.Job();
  return dialog.ProcGetExecRetParam();
}
