/*
 * Runs the main window: it builds menus and controls, turns what the user does into calls on
 * screen_, chart_ and the receive functions, and carries out what these ask of the window. Load
 * hands the window to the start-up steps, and closeEvent runs the matching unload steps once for a
 * window that did load. GetScreenState tells whether the user list or the chart view is up, and
 * layout and redrawing depend on it. Layout is computed in twips and turned into pixels here.
 * Range pickers are set with their signals blocked, so that chart_ hears of the user's changes and
 * not of its own.
 */
#include "forms/frmTerminal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <exception>
#include <functional>

#include "chartdata/GraphMakeSolen.h"
#include "core/DateText.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVMenuResource.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "forms/DateRangeCommon.h"
#include "forms/EditionLanguage.h"
#include "forms/FormLook.h"
#include "forms/ListViewCommon.h"
#include "forms/PictureButton.h"
#include "forms/RecvRoad.h"
#include "forms/TerminalReceive.h"
#include "forms/UserFormDialog.h"
#include "forms/UserIconList.h"
#include "forms/WindowSubclass.h"
#include "forms/frmPrinterSetup.h"
#include "forms/frmProgressBar.h"
#include "forms/frmSimulationWeight.h"
#include "forms/frmSplash.h"
#include "forms/frmUserDelete.h"
#include "forms/frmVersion.h"
#include "fs/NativePath.h"
#include "gdi/SurfaceWidget.h"
#include "mainwin/MainWindowLayout.h"
#include "mainwin/TerminalStartup.h"
#include "widgets/ModalDialogs.h"
#include "widgets/WindowOnScreen.h"
#include "seams/ScreenInfo.h"

using platform::TwipsToPixels;

namespace {

// name becomes the object name and the key in menu_. designCaption is what the menu shows until
// SetMenuCaptions finds a text for key.
struct MenuEntry {
  const char* name;
  const char* key;  // "" : no caption from menu.res
  const char* designCaption;
};
struct MenuTable {
  MenuEntry menu;
  std::vector<MenuEntry> items;  // none: a command on the bar itself
};

// Built on the first call and then shared by MakeMenus and SetMenuCaptions. The order here is the
// order on the bar. Other methods fetch items with menu_.at, so a name changed here alone makes
// them throw.
const std::vector<MenuTable>& Menus() {
  static const std::vector<MenuTable> menus = {
      {{"mnuMenuEdit", "MENU_EDIT", "Edit"},
       {{"mnuNewUser", "MENU_EDIT_NEW_USER", "New User"},
        {"mnuEditUser", "MENU_EDIT_EDIT_USER", "Edit User"},
        {"mnuDeleteUser", "MENU_EDIT_DELETE_USER", "Delete User"}}},
      {{"mnuDisplay", "MENU_DISPLAY", "Display"},
       {{"mnuNameAscend", "MENU_DISPLAY_ALPHABET_ASC", "Alphabet (Ascending)"},
        {"mnuNameDescend", "MENU_DISPLAY_ALPHABET_DESC", "Alphabet (Descending)"},
        {"mnuRegistAscend", "MENU_DISPLAY_REG_ASC", "User Reg. (Ascending)"},
        {"mnuRegistDescend", "MENU_DISPLAY_REG_DESC", "User Reg. (Descending)"}}},
      {{"mnuMenuJob", "MENU_JOB", "Job"},
       {{"mnuReceive", "MENU_JOB_DOWNLOAD", "Download"}, {"mnuReport", "MENU_JOB_REPORT", "Report"}}},
      {{"mnuMenuMove", "MENU_MOVE", "Go To"},
       {{"mnuUserList", "MENU_MOVE_USERLIST", "User List"}, {"mnuBack", "", "Back"}}},
      {{"mnuMenuHelp", "MENU_HELP", "Help"},
       {{"mnuHelp", "MENU_HELP_HELP", "Help"}, {"mnuVersion", "MENU_HELP_VERSION", "Version"}}},
      {{"mnuVitrano", "MENU_VITRANO", "Vitrano"}, {}},
      {{"mnuQuit", "MENU_QUIT", "Quit"}, {}},
  };
  return menus;
}

// The sort item of each sort order (0 to 3).
const char* const kSortItems[] = {"mnuRegistAscend", "mnuRegistDescend", "mnuNameAscend", "mnuNameDescend"};

}  // namespace

// The menus are made before ConnectControls, which looks them up in menu_. The timer is only
// prepared; it runs from StartPolling on. Handlers may be called before Load has succeeded, which
// is why some of them test loaded_.
frmTerminal::frmTerminal(QWidget* parent) : QMainWindow(parent), c_(MakeTerminalControls(this)) {
  setObjectName("frmTerminal");
  setCentralWidget(c_.client);
  MakeMenus();
  timerPolling = new QTimer(this);
  timerPolling->setObjectName("timerPolling");
  connect(timerPolling, &QTimer::timeout, this, [this] { PollingTick(*this); });
  // An unregistered device's download goes on through a new user.
  SetNewDeviceRegistration([this] { return ShowUserRegist(this); });
  ConnectControls();
  ConnectChartView();
  SetMainWindowProcHandlers([this] { Form_Resize(); }, [this] { ReDrawChart(); });
  c_.pictureContents->SetPaintHook([this] { Form_Paint(); });
  // A session that ends closes the window without the user's close.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { sessionEnding_ = true; });
}

// Both registrations hold lambdas with this window in them and are kept outside it, so they are
// taken back before the window is gone.
frmTerminal::~frmTerminal() {
  SetMainWindowProcHandlers(nullptr, nullptr);
  SetNewDeviceRegistration({});
}

void frmTerminal::MakeMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("menuBar");
  for (const MenuTable& table : Menus()) {
    QAction* head = nullptr;
    // A table without items becomes a plain command on the bar, as with mnuQuit. Otherwise head is
    // the menu's own action, so that menu_ can treat menus and commands alike when captions are
    // set.
    if (table.items.empty()) {
      head = bar->addAction(QString::fromUtf8(table.menu.designCaption));
    } else {
      QMenu* menu = bar->addMenu(QString::fromUtf8(table.menu.designCaption));
      menu->setObjectName(table.menu.name);
      head = menu->menuAction();
      for (const MenuEntry& item : table.items) {
        QAction* action = menu->addAction(QString::fromUtf8(item.designCaption));
        action->setObjectName(item.name);
        menu_[item.name] = action;
      }
    }
    head->setObjectName(table.menu.name);
    menu_[table.menu.name] = head;
  }
  // Without this setChecked would have no effect, and SetSortChecks could not mark the current
  // order.
  for (const char* sort : kSortItems) menu_.at(sort)->setCheckable(true);
}

// Gives null for an unknown name, unlike menu_.at, which the methods of this class use for names
// they count on.
QAction* frmTerminal::MenuItem(const std::string& name) const {
  const auto it = menu_.find(name);
  return it == menu_.end() ? nullptr : it->second;
}

void frmTerminal::ConnectControls() {
  // at throws for a name that is not in the table, so a mistyped item shows at once when the
  // window is made and not as a dead menu entry.
  auto on = [this](const char* item, auto handler) {
    connect(menu_.at(item), &QAction::triggered, this, handler);
  };
  on("mnuNewUser", [this] { screen_.NewUser(); });
  on("mnuEditUser", [this] { screen_.EditUser(); });
  on("mnuDeleteUser", [this] { screen_.DeleteUser(); });
  // The position in kSortItems is the sort order: order 2 connects mnuNameAscend to SortBy(2).
  for (std::int16_t order = 0; order < 4; ++order) on(kSortItems[order], [this, order] { screen_.SortBy(order); });
  on("mnuReceive", [this] { ReceiveCommand(*this); });
  on("mnuReport", [this] { screen_.Report(); });
  on("mnuUserList", [this] { screen_.UserList(); });
  on("mnuBack", [this] { screen_.Back(); });
  on("mnuHelp", [this] { screen_.Help(); });
  on("mnuVersion", [this] { screen_.Version(); });
  on("mnuVitrano", [this] { screen_.Vitrano(); });
  on("mnuQuit", [this] { screen_.Quit(); });

  // The buttons run the same commands as the menu items. This one goes to the user list, as
  // mnuUserList does, and not to Back.
  connect(c_.btnBack, &PictureButton::clicked, this, [this] { screen_.UserList(); });
  connect(c_.btnUserNew, &PictureButton::clicked, this, [this] { screen_.NewUser(); });
  connect(c_.btnUserEdit, &PictureButton::clicked, this, [this] { screen_.EditUser(); });
  connect(c_.btnReceive, &PictureButton::clicked, this, [this] { ReceiveCommand(*this); });
  connect(c_.btnPrint, &PictureButton::clicked, this, [this] { screen_.Report(); });

  connect(c_.lvUserList, &UserIconList::mouseDown, this,
          [this](int button, int index) { screen_.UserListMouseDown(button, index); });
  connect(c_.lvUserList, &UserIconList::mouseUp, this, [this](int index) { screen_.UserListMouseUp(index); });
  connect(c_.lvUserList, &UserIconList::doubleClicked, this,
          [this](int index) { screen_.UserListDoubleClick(index); });
}

// If loading fails, loaded_ stays false: the chart is not redrawn, and closing skips the unload
// steps that would have no counterpart.
bool frmTerminal::Load() {
  loaded_ = TerminalLoad(*this, state_);
  return loaded_;
}

// The flag is set before close, because closeEvent hands state_ to the unload steps while close is
// still running.
void frmTerminal::Quit() {
  state_.closeFlag = true;
  close();
}

// Marks the close as coming from the program, which closeEvent reads to choose the unload mode.
void frmTerminal::CloseFromCode() {
  closingByCode_ = true;
  close();
}

void frmTerminal::closeEvent(QCloseEvent* event) {
  if (loaded_ && !unloaded_) {
    // Set before the steps run, so that a further close raised by one of them does not run them
    // again.
    unloaded_ = true;
    // The end of the session outranks the other reasons: with both flags set the mode is
    // SystemEnd. Quit sets neither flag, so it counts as UserClose and is told apart by closeFlag
    // in state_.
    const UnloadMode mode = sessionEnding_   ? UnloadMode::SystemEnd
                            : closingByCode_ ? UnloadMode::Code
                                             : UnloadMode::UserClose;
    TerminalQueryUnload(*this, state_, mode);
    TerminalUnload(*this, state_);
  }
  // Nothing the unload steps do can keep the window open; the close is accepted in each case.
  event->accept();
}

// A window manager tells the frame's margins with a move or a resize.
void frmTerminal::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  place_.Follow(*this);
}

void frmTerminal::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  place_.Follow(*this);
  Form_Resize();
}

// Collects the screen, the inner area and the control sizes in twips, lets LayOutMainWindow
// compute the places and applies them. It is reached from resizeEvent and from the handler given
// to SetMainWindowProcHandlers.
void frmTerminal::Form_Resize() {
  LayoutInput in;
  in.sizeClass = GetScreenSizeClass();
  const std::string screen = GetScreenState();
  // Any state besides these two counts as Other.
  in.screen = screen == "S_USERSELECT" ? LayoutScreen::UserSelect
              : screen == "S_JOB"      ? LayoutScreen::Job
                                       : LayoutScreen::Other;
  in.minimised = isMinimized();
  // The inner area below the menu bar, also before the window is first shown.
  const int menuHeight = menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height();
  // Before the client area is visible its size is not yet right, so the inner area is worked out:
  // a window 600 pixels high with a menu bar of 22 leaves 578.
  const QSize inner = c_.client->isVisible() ? c_.client->size() : QSize(width(), height() - menuHeight);
  in.scale = {0, 0, PixelsToTwipsF(inner.width()), PixelsToTwipsF(inner.height())};
  // The search goes through all levels, so controls inside panels are reported as well. Those
  // without an object name are left out, since the result is keyed by name.
  for (QWidget* w : c_.client->findChildren<QWidget*>())
    if (!w->objectName().isEmpty())
      in.sizes[w->objectName().toStdString()] = {PixelsToTwipsF(w->width()), PixelsToTwipsF(w->height())};
  const LayoutResult result = LayOutMainWindow(in);
  for (const auto& [name, r] : result.places) {
    auto* w = c_.client->findChild<QWidget*>(QString::fromStdString(name));
    // The layout may name a control that this window does not have; it is passed over.
    if (!w) continue;
    w->setGeometry(TwipsToPixelsRounded(r.left), TwipsToPixelsRounded(r.top), TwipsToPixelsRounded(r.width),
                   TwipsToPixelsRounded(r.height));
  }
  // Comes after the loop, because PlaceChartArea measures picGraph, which may just have got its
  // new size.
  if (result.placeWaitPicture) PlaceChartArea();
  if (result.refillUserList) {
    screen_.ShowUserList("", true);
    screen_.FollowRefilledUserList();
  }
}

// After a maximise, a restore or a drag: the chart at the window's new size.
void frmTerminal::ReDrawChart() {
  // The call can arrive before loading is done or while the user list is up, so a chart is drawn
  // again only when one can be seen.
  if (loaded_ && GetScreenState() == "S_JOB" && c_.picGraph->isVisible()) chart_.ReDrawChart();
}

// The chart library copies its chart to the drawing window again; only
// while the chart area shows (a hidden window is not painted).
void frmTerminal::Form_Paint() {
  if (!c_.picGraph->isVisible()) return;
  // Qt does not allow exceptions to leave its event handling, and this runs as part of painting. A
  // failure is therefore logged and the old picture left as it is.
  try {
    GraphMakeSolen::ChartReMakeSolen(c_.pictureContents->Handle());
  } catch (const std::exception& e) {
    WriteTraceLog("1", "frmTerminal", std::string("ChartReMakeSolen: ") + e.what());
  }
}

void frmTerminal::ShowSplash() {
  frmSplash splash;
  splash.show();
  // On the screen, painted, before its hold holds the start-up.
  platform::WaitUntilOnScreen(splash);
  // repaint draws at once, whereas update would wait for an event loop that does not run during
  // the hold. Unload then returns after the splash time has passed.
  splash.repaint();
  splash.Unload();
}

void frmTerminal::SpeakLanguage(const std::string& languageCode) { SpeakEditionLanguage(languageCode); }

void frmTerminal::SetReceiveEnabled(bool enabled) { c_.btnReceive->setEnabled(enabled); }
// The method hides the free function of the same name, hence the leading "::".
void frmTerminal::StartSubclass() { ::StartSubclass(this); }
void frmTerminal::EndSubclass() { ::EndSubclass(this); }

// The rectangle counts from the corner of the work area, not of the screen. If the work area
// starts 40 pixels down and top is 300 twips, which is 20 pixels at 15 twips each, the window's y
// is 60.
void frmTerminal::PlaceWindow(const WindowRectTwips& rect) {
  const platform::ScreenPoint origin = platform::GetScreenInfo().WorkAreaOrigin();
  place_.Fill(*this, QRect(origin.x + TwipsToPixels(rect.left), origin.y + TwipsToPixels(rect.top),
                           TwipsToPixels(rect.width), TwipsToPixels(rect.height)));
}

// menu.res missing: the design captions stay and every item stays visible.
void frmTerminal::SetMenuCaptions() {
  if (LoadMenuResource() == kFalse) return;
  auto caption = [this](const MenuEntry& entry) {
    // An item with an empty key, such as mnuBack, is skipped here and dealt with below.
    if (*entry.key) menu_.at(entry.name)->setText(QString::fromStdString(GetMenuText(entry.key)));
  };
  for (const MenuTable& table : Menus()) {
    caption(table.menu);
    for (const MenuEntry& item : table.items) caption(item);
  }
  // Reached only when the menu texts were loaded. The two items are hidden, not removed, so the
  // other methods can still find them in menu_.
  menu_.at("mnuBack")->setText(QString());
  menu_.at("mnuBack")->setVisible(false);
  menu_.at("mnuVitrano")->setVisible(false);
}

void frmTerminal::ApplyCommonLook() { SetFormFormat(this); }

// The background depends on the screen's size class, which supplies the suffix of the key.
void frmTerminal::LoadScreenResources() {
  const std::string sizeClass = GetScreenSizeClass();
  LoadTerminalPictures(c_, sizeClass);
  const std::string key = "IMAGE_BG_" + PictureSuffixOf(sizeClass);
  const std::string path = GetIniString(GetResourceIniPath(), "USERSELECTION", key);
  QPixmap background;
  // The tests run from cheap to costly, and load both reads the picture and tells whether it could
  // be read. Each failure ends in the same log entry and leaves the present background alone.
  if (!path.empty() && IsFileExist(path) != kFalse && background.load(QString::fromStdString(platform::NativePath(path))))
    c_.client->SetBackground(background);
  else
    WriteTraceLog("1", "SetIniPicture", "image file not found: USERSELECTION," + key);
  SetIniPicture(this, "VB_COMMON", "FORM_ICON");
}

void frmTerminal::SetSortMenuCheck(std::int16_t order) { screen_.SetSortMenuCheck(order); }

// The user list is an icon view: its items carry the user's identifier
// and names themselves (UserListItem), so it has no columns to set.
void frmTerminal::SetListColumns() { SetGroupListColumns(c_.lvGroupList); }

void frmTerminal::OpenChartViewOfUser(const std::string& userId, const UserInfo& user) {
  screen_.OpenChartViewOfUser(userId, user);
}

void frmTerminal::ShowUserListScreen(const std::string& caption) { screen_.ShowUserListScreen(caption); }

// The two hides come last, so the group controls are off whatever screen_ did with them.
// lblGroupName must hold at least one label.
void frmTerminal::FollowUserListSelection() {
  screen_.FollowUserListSelection();
  c_.lvGroupList->hide();
  c_.lblGroupName.front()->hide();
}

// Starting a timer that already runs restarts it with the new interval, so no stop is needed
// first.
void frmTerminal::StartPolling(int intervalMs) { timerPolling->start(intervalMs); }
void frmTerminal::StopPolling() { timerPolling->stop(); }
void frmTerminal::StartPolling() { StartPolling(state_.pollingIntervalMs); }
void frmTerminal::RefreshUserList() { screen_.RefreshUserList(GetCurrentGroupID()); }

void frmTerminal::PrepareChartViewReceive() {
  FocusPeriodArea();
  SetWindowCaption(state_.chartViewTitle);
}

// The "::" picks the free function. Without it the method would call itself without end; the same
// goes for RunReceiveCommand.
Flag frmTerminal::RunAutomaticDownload() { return ::RunAutomaticDownload(); }
void frmTerminal::RunReceiveCommand() { ::RunReceiveCommand(); }

void frmTerminal::ClearChartCache() { chart_.ClearChartCache(); }

// job goes in as the order and comes back as the result. The dialog gets all its settings before
// it is shown.
JobStatus frmTerminal::RunProgressDialog(const ProgressDisplay& display, ProgressJobData& job) {
  frmProgressBar dialog(this);
  dialog.ProcSetExecParam(job.kind, display.caption, display.status, display.cancelCaption, display.maximum,
                          display.start, display.cancelVisible);
  dialog.ProcSetCompactDB(job.databasePath);
  platform::RunModal(dialog);
  // Copied out while the dialog still exists, and whatever the outcome, so the caller has to look
  // at the status before using the rest.
  job = dialog.Job();
  return job.status;
}

void frmTerminal::ShowUserItems(const std::vector<UserListItem>& items) { c_.lvUserList->ShowItems(items); }

// With focus off the selection changes without taking the keyboard from another control.
void frmTerminal::SelectUserItem(int index, bool focus) {
  c_.lvUserList->SelectOnly(index);
  if (focus) c_.lvUserList->setFocus();
}

// Shows one group or, without a value, an empty list.
void frmTerminal::ShowGroupItem(const std::optional<GroupInfo>& group) {
  c_.lvGroupList->clear();
  if (!group) return;
  // An item made with the tree as its parent is added to it and owned by it, so it is not deleted
  // here.
  auto* item = new QTreeWidgetItem(c_.lvGroupList);
  item->setText(0, QString::fromStdString(group->GROUP_NAME));
  item->setText(1, QString::fromStdString(group->GROUP_ID));
  item->setText(2, QString::fromStdString(group->GROUP_NAME));
  item->setText(3, QString::fromStdString(group->COMMENT));
  c_.lvGroupList->setCurrentItem(item);
}

void frmTerminal::ShowGroupName(const std::string& name) {
  for (QLabel* label : c_.lblGroupName) label->setText(QString::fromStdString(name));
}

void frmTerminal::SetWindowCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

// A screen name other than these two hides the group list and leaves the other panels as they
// were.
void frmTerminal::ShowScreenPanels(const std::string& screen) {
  c_.lvGroupList->hide();
  if (screen == "S_USERSELECT") {
    c_.lvUserList->show();
    for (QWidget* w : c_.chartPanels) w->hide();
  } else if (screen == "S_JOB") {
    c_.lvUserList->hide();
    for (QWidget* w : c_.chartPanels) w->show();
  }
}

void frmTerminal::SetMenuEnabled(const MenuEnabled& m) {
  menu_.at("mnuNewUser")->setEnabled(m.newUser);
  menu_.at("mnuEditUser")->setEnabled(m.editUser);
  menu_.at("mnuDeleteUser")->setEnabled(m.deleteUser);
  for (const char* sort : kSortItems) menu_.at(sort)->setEnabled(m.sortOrders);
  menu_.at("mnuReceive")->setEnabled(m.receive);
  menu_.at("mnuReport")->setEnabled(m.report);
  menu_.at("mnuUserList")->setEnabled(m.userList);
  menu_.at("mnuBack")->setEnabled(m.back);
}

void frmTerminal::SetToolButtonsEnabled(const ToolButtonsEnabled& b) {
  c_.btnBack->setEnabled(b.back);
  c_.btnUserNew->setEnabled(b.userNew);
  c_.btnUserEdit->setEnabled(b.userEdit);
  c_.btnReceive->setEnabled(b.receive);
  c_.btnPrint->setEnabled(b.print);
}

void frmTerminal::SetPrintEnabled(bool enabled) { c_.btnPrint->setEnabled(enabled); }

// All four marks are written each time, so the former one goes off. An order outside 0 to 3 leaves
// none marked.
void frmTerminal::SetSortChecks(std::int16_t order) {
  for (std::int16_t i = 0; i < 4; ++i) menu_.at(kSortItems[i])->setChecked(i == order);
}

// In twips, as MeasureText answers, so that the two can be compared.
float frmTerminal::UserNameLabelWidth() { return PixelsToTwipsF(c_.lblUserNickName->width()); }
std::string frmTerminal::HonorificCaption() { return c_.lblSama->text().toStdString(); }

// The hidden label takes over the font of the label that shows the name; otherwise the width would
// be measured for other letters than those drawn.
float frmTerminal::MeasureText(const std::string& text) {
  c_.lblNameLength->setFont(c_.lblUserNickName->font());
  return PixelsToTwipsF(QFontMetrics(c_.lblNameLength->font()).horizontalAdvance(QString::fromStdString(text)));
}

void frmTerminal::SetUserNameText(const std::string& text) {
  c_.lblUserNickName->setText(QString::fromStdString(text));
}

void frmTerminal::FocusPeriodArea() { c_.picPeriodArea->setFocus(); }

// The chart view's date controls at today, the shown range hidden.
void frmTerminal::ResetChartDates(const std::string& today, const std::string& rangeEnd) {
  // Three pickers get today and dtDateEnd gets rangeEnd. Each is blocked while it is set, or the
  // range handlers connected in ConnectChartView would run during the reset.
  for (QDateEdit* picker : {c_.dateChartFrom, c_.dateChartTo, c_.dtDateStart, c_.dtDateEnd}) {
    const QSignalBlocker quiet(picker);
    picker->setDate(DateFromText(picker == c_.dtDateEnd ? rangeEnd : today));
  }
  c_.lblDispChartRange->hide();
  c_.lblDispChartOneday->hide();
  for (QWidget* w : {static_cast<QWidget*>(c_.dtDateStart), static_cast<QWidget*>(c_.lblKara),
                     static_cast<QWidget*>(c_.dtDateEnd)})
    w->hide();
  for (PictureButton* b : c_.chartViewButtons)
    if (b->objectName() == "btnDateUpdate") b->hide();
}

void frmTerminal::RunDialog(DialogCommand dialog) {
  switch (dialog) {
    case DialogCommand::NewUser: ShowUserRegist(this); break;
    case DialogCommand::EditUser: ShowUserModify(this); break;
    case DialogCommand::DeleteUser: ShowUserDelete(this); break;
    case DialogCommand::Version: ShowVersionWindow(this); break;
  }
}

// Closes the other visible windows before this one, going through the list from its end. This
// window is left out of the loop because Quit has to set closeFlag before closing it.
void frmTerminal::QuitProgram() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (*it != this && (*it)->isVisible()) (*it)->close();
  Quit();
}

// ---- the chart view --------------------------------------------------------

PictureButton* frmTerminal::ChartButton(const std::string& name) const {
  for (PictureButton* b : c_.chartViewButtons)
    if (b->objectName().toStdString() == name) return b;
  return nullptr;
}

// The chart buttons act when pressed and hand on the int that comes with the signal. The
// simulation button waits for the full click.
void frmTerminal::ConnectChartView() {
  struct Press {
    const char* button;
    std::function<void(int)> act;
  };
  const std::vector<Press> presses = {
      {"btnDay", [this](int b) { chart_.PeriodPressed(kPeriodDay, b); }},
      {"btnWeek", [this](int b) { chart_.PeriodPressed(kPeriodWeek, b); }},
      {"btnMonth", [this](int b) { chart_.PeriodPressed(kPeriodMonth, b); }},
      {"btnSixMonths", [this](int b) { chart_.PeriodPressed(kPeriodSixMonths, b); }},
      {"btnGraph1", [this](int b) { chart_.KindPressed(kKindEvaluation, b); }},
      {"btnGraph2", [this](int b) { chart_.KindPressed(kKindSteps, b); }},
      {"btnGraph3", [this](int b) { chart_.KindPressed(kKindActivityCal, b); }},
      {"btnGraph4", [this](int b) { chart_.KindPressed(kKindTotalCal, b); }},
      {"btnGraph5", [this](int b) { chart_.KindPressed(kKindActivityTime, b); }},
      {"btnGraph6", [this](int b) { chart_.KindPressed(kKindDistance, b); }},
      {"btnGraph7", [this](int b) { chart_.KindPressed(kKindExercise, b); }},
      {"btnDateBack", [this](int b) { chart_.NavigationPressed(kMoveBack, b); }},
      {"btnDateNext", [this](int b) { chart_.NavigationPressed(kMoveNext, b); }},
      {"btnDateLatest", [this](int b) { chart_.NavigationPressed(kMoveLatest, b); }},
      {"btnDateUpdate", [this](int b) { chart_.UpdatePressed(b); }},
  };
  for (const Press& p : presses) {
    PictureButton* button = ChartButton(p.button);
    // A button named in the table but not present is left out, and the others still work.
    if (!button) continue;
    button->SetActOnPress(true);
    connect(button, &PictureButton::pressed, this, p.act);
  }
  connect(c_.btnSimulation, &PictureButton::clicked, this, [this] { chart_.SimulationClicked(); });
  // dateChanged also comes when code sets a date, which is why the methods that set these two
  // pickers block their signals first.
  connect(c_.dtDateEnd, &QDateEdit::dateChanged, this, [this] { chart_.RangeEndChanged(); });
  connect(c_.dtDateStart, &QDateEdit::dateChanged, this, [this] { chart_.RangeStartChanged(); });
}

std::string frmTerminal::ChartUserId() { return GetCurrentUserID(); }
std::string frmTerminal::ChartFromDate() { return DateToText(c_.dateChartFrom->date()); }
std::string frmTerminal::ChartToDate() { return DateToText(c_.dateChartTo->date()); }

void frmTerminal::SetChartDates(const std::string& from, const std::string& to) {
  const QSignalBlocker quietFrom(c_.dateChartFrom), quietTo(c_.dateChartTo);
  c_.dateChartFrom->setDate(DateFromText(from));
  c_.dateChartTo->setDate(DateFromText(to));
}

RangePickers frmTerminal::RangeDates() { return {DateToText(c_.dtDateStart->date()), DateToText(c_.dtDateEnd->date())}; }

void frmTerminal::SetRangeDates(const RangePickers& range) {
  // Both blockers last to the end of the method. Otherwise setting the start would already call
  // RangeStartChanged, with the new start and the old end in the pickers.
  const QSignalBlocker quietStart(c_.dtDateStart), quietEnd(c_.dtDateEnd);
  c_.dtDateStart->setDate(DateFromText(range.start));
  c_.dtDateEnd->setDate(DateFromText(range.end));
}

// Turns a stored date text into the format the pickers show. If no valid date comes out of the
// text, the result is empty.
std::string frmTerminal::ShownDate(const std::string& date) {
  return DateFromText(date).toString(QString::fromStdString(GetCommonPickerDateFormat())).toStdString();
}

std::string frmTerminal::FromCaption() { return c_.lblChartFrom->text().toStdString(); }
std::string frmTerminal::ToCaption() { return c_.lblChartTo->text().toStdString(); }

void frmTerminal::SetRangeLabels(const std::string& range, const std::string& oneDay) {
  c_.lblDispChartRange->setText(QString::fromStdString(range));
  c_.lblDispChartOneday->setText(QString::fromStdString(oneDay));
}

// lblKara goes with the start picker and the update button with the end picker, so a view with the
// end picker alone shows one date and the button.
void frmTerminal::ShowDateControls(const DateControlsShown& shown) {
  c_.lblDispChartRange->setVisible(shown.rangeLabels);
  c_.lblDispChartOneday->setVisible(shown.rangeLabels);
  c_.dtDateStart->setVisible(shown.startPicker);
  c_.lblKara->setVisible(shown.startPicker);
  c_.dtDateEnd->setVisible(shown.endPicker);
  if (PictureButton* update = ChartButton("btnDateUpdate")) update->setVisible(shown.endPicker);
}

// Form_Paint and ReDrawChart test picGraph, so hiding the area also stops their drawing.
void frmTerminal::ShowChartArea(bool shown) {
  for (QWidget* w : {static_cast<QWidget*>(c_.picGraph), c_.pictureContena, static_cast<QWidget*>(c_.pictureContents)})
    w->setVisible(shown);
}

void frmTerminal::SetChartAreaEnabled(bool enabled) { c_.picGraph->setEnabled(enabled); }

// The wait picture covers the chart area, its label centred in it; the
// frame fills the area and the drawing window its frame.
void frmTerminal::PlaceChartArea() {
  const QRect graph = c_.picGraph->geometry();
  // The wait picture is kept slightly smaller than the chart area. The lower bound of 0 avoids a
  // negative size when the window is very small.
  c_.WaitPicture->setGeometry(graph.left(), graph.top(), std::max(0, graph.width() - TwipsToPixels(100)),
                              std::max(0, graph.height() - TwipsToPixels(50)));
  // The label must have its final size before it is centred: 100 pixels wide in a picture of 400,
  // it goes to x = 150.
  c_.lblWait->adjustSize();
  c_.lblWait->move((c_.WaitPicture->width() - c_.lblWait->width()) / 2,
                   (c_.WaitPicture->height() - c_.lblWait->height()) / 2);
  c_.pictureContena->setGeometry(0, 0, c_.picGraph->width(), c_.picGraph->height());
  // Comes after the frame has its size, which is read here. It also brings the drawing window back
  // to the frame's height, undoing SetDrawingHeightFactor.
  c_.pictureContents->setGeometry(0, 0, c_.pictureContena->width(), c_.pictureContena->height());
}

// Before a drawing: window events run once after the layout.
void frmTerminal::LayOutChartArea() {
  PlaceChartArea();
  // Timer ticks and other waiting events can run inside this call, so callers must not count on
  // the window's state being the same afterwards.
  QCoreApplication::processEvents();
}

void frmTerminal::ShowWaitPicture(bool shown) {
  c_.WaitPicture->setVisible(shown);
  if (shown) {
    // Brought above its siblings, because picGraph lies in the same place.
    c_.WaitPicture->raise();
    // The drawing that follows holds this thread.
    platform::WaitUntilOnScreen(*c_.WaitPicture);
  }
}

// Changes only the height: in a frame 400 pixels high, factor 2 makes the drawing window 800 high
// at the same width. It lasts until PlaceChartArea runs again.
void frmTerminal::SetDrawingHeightFactor(int factor) {
  c_.pictureContents->resize(c_.pictureContena->width(), c_.pictureContena->height() * factor);
}

void* frmTerminal::ChartWindow() { return c_.pictureContents->Handle(); }

void frmTerminal::SetButtonDown(const std::string& button, bool down) {
  if (PictureButton* b = ChartButton(button)) b->ShowLook(down ? ButtonLook::Down : ButtonLook::Up);
}

// The month and six-month buttons have a second pair of pictures for the exercise chart. Both
// buttons and the stores named here must exist; a missing store makes at throw.
void frmTerminal::UseExercisePeriodPictures(bool exercise) {
  auto store = [this](const char* name) { return c_.stores.at(name); };
  ChartButton("btnMonth")->SetStores(store(exercise ? "imgExMonthUp" : "imgMonthUp"),
                                     store(exercise ? "imgExMonthDown" : "imgMonthDown"));
  ChartButton("btnSixMonths")->SetStores(store(exercise ? "imgExSixMonthsUp" : "imgSixMonthsUp"),
                                         store(exercise ? "imgExSixMonthsDown" : "imgSixMonthsDown"));
}

void frmTerminal::ShowTitle(const std::string& store) {
  const auto it = c_.stores.find(store);
  // An unknown store or an empty picture leaves the former title in place, so the heading never
  // goes blank.
  if (it != c_.stores.end() && !it->second->pixmap().isNull()) c_.imgSelectGraph->setPixmap(it->second->pixmap());
}

// Leaves out two buttons with rules of their own: EnableChartView switches the simulation button,
// and ShowDateControls decides whether the update button shows.
void frmTerminal::EnableChartButtons(bool enabled) {
  for (PictureButton* b : c_.chartViewButtons)
    if (b != c_.btnSimulation && b->objectName() != "btnDateUpdate") b->setEnabled(enabled);
}

// Disabling a widget in Qt disables its children with it. Enabling it again does not free a child
// that was disabled by itself, so this does not undo EnableChartButtons(false) for buttons inside
// these areas.
void frmTerminal::EnableChartView(bool enabled) {
  c_.btnPrint->setEnabled(enabled);
  menu_.at("mnuReport")->setEnabled(enabled);
  for (QWidget* w : {static_cast<QWidget*>(c_.picDateBtnArea), static_cast<QWidget*>(c_.picPeriodArea),
                     static_cast<QWidget*>(c_.picGraphBtn), static_cast<QWidget*>(c_.btnSimulation)})
    w->setEnabled(enabled);
}

// Sets the pointer for this window. unsetCursor drops it in one step, so nested calls are not
// counted.
void frmTerminal::SetBusyPointer(bool busy) {
  if (busy)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
}

bool frmTerminal::ChoosePrinter() { return ChoosePrinterAndPaper(this); }

// The dialog centres itself over the main window and fills itself for the
// current user as it loads.
void frmTerminal::RunSimulation() {
  // A new dialog is made for each run, so nothing typed in an earlier one is carried over by the
  // window.
  frmSimulationWeight dialog(this);
  platform::RunModal(dialog);
}
