// The main window's user list, menus and toolbar on a real installed tree
// and database, driven with the mouse; its pictures and menu texts missing.
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <filesystem>

#include "core/IniFileAccess.h"
#include "testsupport/db/UserFixtures.h"
#include "forms/PictureButton.h"
#include "forms/UserIconList.h"
#include "forms/frmTerminal.h"
#include "testsupport/mainwin/MainWindowFixture.h"
#include "widgets/ModalDialogs.h"

namespace fs = std::filesystem;

namespace {

// Fixture that drives the main window as a user would: mouse events are sent straight to its
// widgets, and the outcome is read from the global screen state, the config file and the trace.
// Two users exist before any window does, and the database is closed again so that Load starts
// without an open connection. Config values that steer the start, such as the last user or the
// sort order, must be written before Load. A test ends its loaded window with CloseFromCode.
class TerminalScreenWindowTest : public MainWindowFixture {
 protected:
  TerminalScreenWindowTest() {
    Ini_InitConfigPath();
    db_.Open();
    // The registration order is the reverse of the first-name order, so the first list item tells
    // which sort is in force.
    vt::test::AddUser({.id = "U000000001", .first = "Beatrice", .last = "Lee"});
    vt::test::AddUser({.id = "U000000002", .first = "Arthur", .last = "Kim"});
    QVDB_Close();
    SetConfigPath("");
  }
  void InstallPictures() {
    fs::copy(vt::test::StageDir() / "app/picture", db_.Tree().App() / "picture",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  // `button` is the one that changed and `held` those still down after the event: a press has the
  // button in both, a release has NoButton in `held`, and a drag has NoButton as `button`.
  // sendEvent delivers synchronously, so the effects can be checked right after the call.
  static void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  // Reads the value from the config file itself, so a setting that was changed but not written out
  // is noticed.
  std::string Config(const char* section, const char* key) {
    return GetIniString(db_.Tree().ConfigFile().string(), section, key);
  }
};

}  // namespace

TEST_F(TerminalScreenWindowTest, ClicksAndDoubleClicksOnTheUserList) {
  InstallPictures();
  frmTerminal window;
  ASSERT_TRUE(window.Load());
  window.show();
  QApplication::processEvents();
  auto* list = window.findChild<UserIconList*>("lvUserList");
  ASSERT_EQ(list->count(), 2);
  // An item view receives its mouse events on the viewport, and visualItemRect gives its rectangle
  // in the same coordinates.
  QWidget* view = list->viewport();
  const QPoint beatrice = list->visualItemRect(list->item(0)).center();
  // Five pixels in from the bottom right corner, where two icons do not reach.
  const QPoint empty(view->width() - 5, view->height() - 5);

  Send(view, QEvent::MouseButtonPress, beatrice, Qt::LeftButton, Qt::LeftButton);
  Send(view, QEvent::MouseButtonRelease, beatrice, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(GetCurrentUserID(), "U000000001") << "sorted by registration: Beatrice first";
  EXPECT_EQ(GetListState(), "STATE_USERSELECT");
  EXPECT_TRUE(window.MenuItem("mnuEditUser")->isEnabled());
  EXPECT_TRUE(window.findChild<PictureButton*>("btnUserEdit")->isEnabled());

  // A click on no item clears the current user as well as the selection, which in turn disables
  // the commands that need a user.
  Send(view, QEvent::MouseButtonPress, empty, Qt::LeftButton, Qt::LeftButton);
  Send(view, QEvent::MouseButtonRelease, empty, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(GetCurrentUserID(), "");
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_FALSE(window.MenuItem("mnuEditUser")->isEnabled());

  // A double click with the right button must not open the chart view; only the left one below
  // does.
  Send(view, QEvent::MouseButtonPress, beatrice, Qt::RightButton, Qt::RightButton);
  Send(view, QEvent::MouseButtonDblClick, beatrice, Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(GetScreenState(), "S_USERSELECT");

  Send(view, QEvent::MouseButtonPress, beatrice, Qt::LeftButton, Qt::LeftButton);
  Send(view, QEvent::MouseButtonDblClick, beatrice, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(GetScreenState(), "S_JOB");
  EXPECT_EQ(window.windowTitle(), "Vantrel - グラフ");
  EXPECT_FALSE(list->isVisible());
  // Opening the chart view stores the user, which is what lets the next start go straight to that
  // user's charts.
  EXPECT_EQ(Config("OTHER", "LAST_USER_ID"), "U000000001");
  QApplication::processEvents();
  window.grab().save(QString::fromStdString((fs::path(VT_BINARY_DIR) / "tests/chart-view-window.png").string()));
  window.CloseFromCode();
}

TEST_F(TerminalScreenWindowTest, MaximisingTheChartViewLaysItOutAgain) {
  // With a last user on file, Load skips the user list and enters S_JOB directly.
  WriteIniString(db_.Tree().ConfigFile().string(), "OTHER", "LAST_USER_ID", "U000000002");
  screen_ = platform::FixedScreenInfo{{1024, 768}, {1024, 768}};
  frmTerminal window;
  ASSERT_TRUE(window.Load());
  window.show();
  QApplication::processEvents();
  ASSERT_EQ(GetScreenState(), "S_JOB") << "the last user's chart view opens";
  auto* graph = window.findChild<QWidget*>("picGraph");
  auto* client = window.findChild<QWidget*>("clientArea");
  // Integer division: 3675 / 15 = 245 pixels for the column left of the graph.
  const int column = 3675 / 15;
  EXPECT_EQ(graph->geometry().left(), column);
  // QRect::right() is left + width - 1, so one is added to get the edge that can be compared with
  // a width.
  EXPECT_EQ(graph->geometry().right() + 1, client->width());
  window.setWindowState(Qt::WindowMaximized);
  QApplication::processEvents();
  // The client width is read anew after maximising, so the graph must have followed the window and
  // not kept its earlier edge.
  EXPECT_EQ(graph->geometry().right() + 1, client->width());
  // 200 / 15 truncates to 13, so the button ends 13 pixels short of the client area's right edge.
  EXPECT_EQ(window.findChild<QWidget*>("btnPrint")->geometry().right() + 1, client->width() - 200 / 15);
  window.CloseFromCode();
}

TEST_F(TerminalScreenWindowTest, AToolbarButtonPressedDraggedOutAndBackClicksOnRelease) {
  InstallPictures();
  frmTerminal window;
  ASSERT_TRUE(window.Load());
  window.show();
  auto* button = window.findChild<PictureButton*>("btnUserNew");
  ASSERT_TRUE(button->isEnabled());
  std::vector<ButtonLook> looks;
  std::vector<std::string> dialogs;
  // Records which dialog a click opens and rejects it at once, so that the release event sent
  // below can return.
  platform::ScopedModalHook hook([&](QDialog& dialog) {
    dialogs.push_back(dialog.objectName().toStdString());
    dialog.reject();
  });
  // `outside` lies 20 pixels past the right edge at the same height, so only the horizontal
  // position changes.
  const QPoint inside(10, 10), outside(button->width() + 20, 10);
  Send(button, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
  looks.push_back(button->Look());
  Send(button, QEvent::MouseMove, outside, Qt::NoButton, Qt::LeftButton);
  looks.push_back(button->Look());
  Send(button, QEvent::MouseMove, inside, Qt::NoButton, Qt::LeftButton);
  looks.push_back(button->Look());
  // Neither the press nor the drag may click; the dialog opens on the release alone.
  EXPECT_TRUE(dialogs.empty());
  Send(button, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
  looks.push_back(button->Look());
  EXPECT_EQ(looks, (std::vector<ButtonLook>{ButtonLook::Down, ButtonLook::Up, ButtonLook::Down, ButtonLook::Up}));
  EXPECT_EQ(dialogs, std::vector<std::string>{"frmUserRegist"});
  EXPECT_TRUE(boxes_->Keys().empty());
  EXPECT_TRUE(Traced("mnuNewUser_Click Start"));

  // Released outside: no click. A right press shows the up picture.
  Send(button, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
  // No move comes before this release, so its own position has to decide that it lies outside.
  Send(button, QEvent::MouseButtonRelease, outside, Qt::LeftButton, Qt::NoButton);
  Send(button, QEvent::MouseButtonPress, inside, Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(button->Look(), ButtonLook::Up);
  Send(button, QEvent::MouseButtonRelease, inside, Qt::RightButton, Qt::NoButton);
  // Still only the dialog from the first click: the release outside and the right button added
  // none.
  EXPECT_EQ(dialogs.size(), 1u);
  window.CloseFromCode();
}

TEST_F(TerminalScreenWindowTest, SortMenuChecksAndMenuTexts) {
  // Order 2 is name ascending; the menu choice further down stores 1 for registration descending.
  WriteIniString(db_.Tree().ConfigFile().string(), "SYSTEM", "SORT_ORDER", "2");
  frmTerminal window;
  ASSERT_TRUE(window.Load());
  EXPECT_TRUE(window.MenuItem("mnuNameAscend")->isChecked());
  EXPECT_FALSE(window.MenuItem("mnuRegistAscend")->isChecked());
  EXPECT_EQ(window.MenuItem("mnuNewUser")->text().toStdString(), "利用者の新規登録(&N)...");
  // These two items are hidden once the menu texts are loaded. Their designed state is visible, as
  // the test without "menu.res" shows.
  EXPECT_FALSE(window.MenuItem("mnuBack")->isVisible());
  EXPECT_FALSE(window.MenuItem("mnuVitrano")->isVisible());
  // Triggering the item moves the check mark and writes the new order to the config file at once,
  // without waiting for the window to close.
  window.MenuItem("mnuRegistDescend")->trigger();
  EXPECT_TRUE(window.MenuItem("mnuRegistDescend")->isChecked());
  EXPECT_FALSE(window.MenuItem("mnuNameAscend")->isChecked());
  EXPECT_EQ(Config("SYSTEM", "SORT_ORDER"), "1");
  window.CloseFromCode();
}

TEST_F(TerminalScreenWindowTest, MissingPicturesAndMenuTextsLeaveTheDesignedOnes) {
  // Has to happen before Load, which reads the menu texts. Without the file the items keep their
  // designed English texts and visibility, and the window still reaches the user list.
  fs::remove(db_.Tree().App() / "menu.res");  // and no picture files at all
  frmTerminal window;
  ASSERT_TRUE(window.Load());
  window.show();
  EXPECT_EQ(GetScreenState(), "S_USERSELECT");
  EXPECT_EQ(window.MenuItem("mnuNewUser")->text().toStdString(), "New User");
  EXPECT_EQ(window.MenuItem("mnuMenuEdit")->text().toStdString(), "Edit");
  EXPECT_TRUE(window.MenuItem("mnuBack")->isVisible());
  EXPECT_TRUE(window.MenuItem("mnuVitrano")->isVisible());
  // A sample of the pictures from different parts of the screen; each one missing is traced under
  // its own key, so the first failure does not stop the later lookups.
  for (const char* named : {"USERSELECTION,IMAGE_BACK_UP", "USERSELECTION,IMAGE_PRINT_DOWN",
                            "USERSELECTION,IMAGE_BG_SXGA", "USERSELECTION,IMAGE_GRAPHBTN7_UP_SXGA",
                            "USERSELECTION,IMAGE_EVALUTION_SXGA", "USERSELECTION,IMAGE_WAIT"})
    EXPECT_TRUE(Traced(std::string("image file not found: ") + named)) << named;
  EXPECT_TRUE(Traced("image file not found: ") && Traced("user_icon1.png"));
  window.CloseFromCode();
}
