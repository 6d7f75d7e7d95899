/*
 * Checks the columns and the cursor lookup of the list helpers, then the window procedure that
 * limits the main window's size and lays out and redraws the chart. The subclass tests share a
 * fixture whose two handlers count layouts and redraws. They reach the procedure either by sending
 * messages straight to MainWindowProc or by resizing a real window after StartSubclass. Tests that
 * expect counts set the screen state to S_JOB first, because under S_USERSELECT the same messages
 * count nothing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QTreeWidget>

#include "forms/ListViewCommon.h"
#include "core/QVCommon.h"
#include "forms/WindowSubclass.h"

namespace {

// Switches the list to mode 3, the report view, and leaves it there, which is why the caller finds
// the header visible afterwards. Names come in column index order.
QStringList ReportColumns(QTreeWidget& list) {
  SetListViewMode(&list, 3);
  QStringList shown;
  for (int c = 0; c < list.columnCount(); ++c)
    if (!list.isColumnHidden(c)) shown << list.headerItem()->text(c);
  return shown;
}

}  // namespace

TEST(ListViewColumnsTest, ReportViewShowsTheVisibleColumns) {
  QTreeWidget users, groups;
  SetUserListColumns(&users);
  SetGroupListColumns(&groups);
  EXPECT_EQ(GetListViewMode(&users), 0);
  EXPECT_TRUE(users.isHeaderHidden());
  EXPECT_FALSE(users.isColumnHidden(0));  // the icon view shows the item text
  EXPECT_EQ(users.columnCount(), 7);
  // Five of the seven columns show, so two stay hidden in the report view.
  EXPECT_EQ(ReportColumns(users), QStringList({"FIRST", "MIDDLE", "LAST", "NICKNAME", "COMMENT"}));
  EXPECT_FALSE(users.isHeaderHidden());
  EXPECT_EQ(ReportColumns(groups), QStringList({"DISP_NAME", "ID", "NAME", "COMMENT"}));

  // A second call appends the same columns again: 4 + 4 = 8, all of them visible. A caller that
  // wants a fresh set has to clear the list itself.
  SetGroupListColumns(&groups);  // nothing is removed first
  EXPECT_EQ(groups.columnCount(), 8);
  EXPECT_EQ(ReportColumns(groups).size(), 8);
}

TEST(ListViewColumnsTest, ItemUnderTheCursor) {
  QTreeWidget list;
  SetUserListColumns(&list);
  SetListViewMode(&list, 3);
  for (int i = 1; i <= 3; ++i)
    new QTreeWidgetItem(&list, QStringList({QString("User %1").arg(i), "U00000000" + QString::number(i), "F"}));
  list.resize(400, 300);
  list.show();
  // The list must be laid out before visualItemRect and the cursor lookup can give real positions.
  QApplication::processEvents();

  const QRect third = list.visualItemRect(list.topLevelItem(2));
  QCursor::setPos(list.viewport()->mapToGlobal(third.center()));
  // The result counts from 1: topLevelItem(2) is reported as 3.
  EXPECT_EQ(GetListItemIndexAtCursor(&list), 3);
  // Three rows do not reach the bottom of a list 300 pixels high, so this point lies on empty
  // space and gives -1, the same answer as for a widget that is no list and for null.
  QCursor::setPos(list.viewport()->mapToGlobal(QPoint(10, list.viewport()->height() - 5)));
  EXPECT_EQ(GetListItemIndexAtCursor(&list), -1);

  QLineEdit text;
  EXPECT_EQ(GetListItemIndexAtCursor(&text), -1);
  EXPECT_EQ(GetListItemIndexAtCursor(nullptr), -1);
}

namespace {

// The handlers capture the fixture, so the procedure is reset in TearDown while the counters still
// exist, and again in SetUp so that no earlier state, such as a maximised mark, leaks in.
class SubclassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedStateForTests();
    ResetMainWindowProcForTests();
    SetMainWindowProcHandlers([this] { ++layouts; }, [this] { ++redraws; });
  }
  void TearDown() override {
    ResetMainWindowProcForTests();
    ResetSharedStateForTests();
  }
  int layouts = 0;
  int redraws = 0;
};

}  // namespace

TEST_F(SubclassTest, SizeLimitsWhileSubclassedAndTheWindowsOwnAfterwards) {
  QMainWindow main;
  main.setMinimumSize(100, 100);
  main.resize(1000, 700);
  main.show();
  StartSubclass(&main);
  EXPECT_TRUE(IsSubclassed(&main));
  // Sizes are clamped on both axes while subclassed: 500x400 grows to 800x600, and 2000x1500 below
  // shrinks to 1600x1200.
  main.resize(500, 400);
  EXPECT_EQ(main.size(), QSize(800, 600));
  main.resize(2000, 1500);
  QApplication::processEvents();
  EXPECT_EQ(main.size(), QSize(1600, 1200));

  QDialog dialog(&main);
  StartSubclass(&dialog);
  EndSubclass(&dialog);
  EXPECT_FALSE(IsSubclassed(&dialog));
  EXPECT_TRUE(IsSubclassed(&main));  // the dialog's removal leaves the main window's subclass
  main.resize(500, 400);
  EXPECT_EQ(main.size(), QSize(800, 600));

  EndSubclass(&main);
  EXPECT_FALSE(IsSubclassed(&main));
  // Ending the subclass gives back the minimum the window had before it, so 500x400 is accepted
  // again.
  EXPECT_EQ(main.minimumSize(), QSize(100, 100));
  main.resize(500, 400);
  EXPECT_EQ(main.size(), QSize(500, 400));

  // Ending a subclass that was never started must not overwrite the minimum size with a saved
  // value that does not exist.
  QWidget never;
  const QSize before = never.minimumSize();
  EndSubclass(&never);
  EXPECT_EQ(never.minimumSize(), before);
}

TEST_F(SubclassTest, SizeNotificationsLayOutAndRedrawOnlyInTheChartView) {
  QWidget window;
  SetScreenState("S_USERSELECT");
  MainWindowProc(&window, WindowMessage::Size, kSizeMaximized);
  MainWindowProc(&window, WindowMessage::EnterSizeMove);
  MainWindowProc(&window, WindowMessage::Size, kSizeRestored);
  EXPECT_EQ(layouts + redraws, 0);

  SetScreenState("S_JOB");
  // The expected counts are running totals, not the change made by each step. A restore counts
  // just when a maximise came before it, and it uses up that mark: the first restore after
  // maximising goes from 1 to 2, the next one stays at 2. Entering and leaving a size move redraw
  // without a layout.
  struct Step {
    WindowMessage message;
    int kind;
    int layouts;
    int redraws;
  } steps[] = {
      {WindowMessage::Size, kSizeRestored, 0, 0},   // a restore that was not maximised
      {WindowMessage::Size, kSizeMaximized, 1, 1},
      {WindowMessage::Size, kSizeMinimized, 1, 1},  // minimising keeps the maximised mark
      {WindowMessage::Size, kSizeRestored, 2, 2},
      {WindowMessage::Size, kSizeRestored, 2, 2},
      {WindowMessage::EnterSizeMove, 0, 2, 3},
      {WindowMessage::ExitSizeMove, 0, 2, 4},
      {WindowMessage::Other, 0, 2, 4},
  };
  int n = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(n++);
    EXPECT_FALSE(MainWindowProc(&window, s.message, s.kind));
    EXPECT_EQ(layouts, s.layouts);
    EXPECT_EQ(redraws, s.redraws);
  }
  EXPECT_TRUE(MainWindowProc(&window, WindowMessage::GetMinMaxInfo));
}

TEST_F(SubclassTest, NotificationsDuringAHandlerPassStraightThrough) {
  QWidget window;
  SetScreenState("S_JOB");
  // Replaces the fixture's handlers with a layout that sends a message back into the procedure.
  // Under S_JOB that nested EnterSizeMove would normally redraw, giving 2; the expected 1 is the
  // maximise's own redraw.
  SetMainWindowProcHandlers(
      [&] {
        ++layouts;
        MainWindowProc(&window, WindowMessage::EnterSizeMove);  // a nested send from the layout
      },
      [this] { ++redraws; });
  MainWindowProc(&window, WindowMessage::Size, kSizeMaximized);
  EXPECT_EQ(layouts, 1);
  EXPECT_EQ(redraws, 1);
}

TEST_F(SubclassTest, MaximisingASubclassedWindowRedrawsTheChart) {
  // The window system may also report the new geometry as a move; only the
  // layouts, which come from size notifications alone, are counted exactly.
  SetScreenState("S_JOB");
  QMainWindow main;
  main.resize(900, 700);
  main.show();
  StartSubclass(&main);
  main.showMaximized();
  QApplication::processEvents();
  EXPECT_EQ(layouts, 1);
  EXPECT_GE(redraws, 1);
  main.showNormal();
  QApplication::processEvents();
  EXPECT_EQ(layouts, 2);
  EXPECT_GE(redraws, 2);
  // Once the subclass has ended, maximising no longer reaches the layout handler and the total
  // stays at 2.
  EndSubclass(&main);
  main.showMaximized();
  QApplication::processEvents();
  EXPECT_EQ(layouts, 2);
}
