// The windows that settle a download's user, on a real installed tree and
// database without a device: captions and name layouts per language, the
// select button by the number of users, the user list's order, selection and
// name label, and the finish notice's self-closing on an injected clock.
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QTimer>
#include <QListWidget>
#include <filesystem>

#include "ReferencePicture.h"
#include "core/IniFileAccess.h"
#include "core/QVFormCommonSln.h"
#include "testsupport/core/LanguageSet.h"
#include "db/QVDBAccess_Users.h"
#include "device/FinishNotice.h"
#include "device/UserSelectStep.h"
#include "forms/frmRecvData.h"
#include "forms/frmRecvManagement.h"
#include "forms/frmRecvMsgAlert.h"
#include "forms/frmRecvMsgFinish.h"
#include "forms/frmRecvMsgNewCPU.h"
#include "forms/frmRecvMsgNewCPUSelectUser.h"
#include "forms/frmUserSelectDialog.h"
#include "testsupport/mainwin/MainWindowFixture.h"
#include "widgets/ModalDialogs.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The constructor opens the database and loads the resources, so the constructor of a derived
// fixture can already add users. Tests start in language "1", whose captions are English, and
// switch to "0" themselves where they need Japanese.
class RecvRoadWindows : public MainWindowFixture {
 protected:
  RecvRoadWindows() {
    Ini_InitConfigPath();
    db_.Open();
    SetResourceIniPath((db_.Tree().Conf() / "resource.ini").string());
    vt::test::UseLanguageSet("1");
    LoadMessageResource();
  }
  // Stores a user in the default group. The ASSERT leaves just this helper, so after a failed
  // write the calling test still runs on without the user.
  void AddUser(const std::string& id, const std::string& first, const std::string& middle = "",
               const std::string& last = "") {
    UserRecord user;
    user.GROUP_ID = kDefaultGroupId;
    user.USER_ID = id;
    user.FIRST_NAME = first;
    user.MIDDLE_NAME = middle;
    user.LAST_NAME = last;
    user.ICONINDEX = "0";
    ASSERT_EQ(QVDB_SetUserInfo(user), kTrue);
  }
  // `label` is the Qt object name and must exist in the window, as the lookup is not checked.
  static QString TextOf(QWidget& window, const char* label) { return window.findChild<QLabel*>(label)->text(); }
  // Lets the window's timers tick for up to `ms` of real time, while it is shown.
  static void RunEventsFor(QWidget& window, int ms) {
    // QElapsedTimer measures real time, not the injected clock, so a test can hold the injected
    // time still while real timer ticks are delivered. The loop ends early once the window closes.
    QElapsedTimer elapsed;
    elapsed.start();
    while (window.isVisible() && elapsed.elapsed() < ms)
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  }
  // Converts at 15 twips to the pixel. y() is relative to the parent widget, so a control inside a
  // frame is measured from that frame.
  static int TwipsTop(QWidget& window, const char* name) { return window.findChild<QWidget*>(name)->y() * 15; }
  // Twips as whole pixels place them.
  static int Whole(int twips) { return twips / 15 * 15; }
};

TEST_F(RecvRoadWindows, ChoosingAUserNeedsMoreThanOneUserRow) {
  // A new database holds one user row (the instructor's).
  for (int added = 0; added <= 1; ++added) {
    // The row goes in before this pass's dialog is built: with one row the button must be
    // disabled, with two enabled.
    if (added > 0) AddUser("U000000001", "Aki");
    frmRecvMsgNewCPU dialog;
    EXPECT_EQ(dialog.findChild<QPushButton*>("btnSelectUser")->isEnabled(), added == 1) << 1 + added << " rows";
    EXPECT_EQ(dialog.windowTitle(), "New activity monitor");
    // The dialog is not shown in this test, so construction alone must raise the flag, and
    // destruction at the end of the pass must lower it.
    EXPECT_EQ(GetDialogOpen(), kTrue);
  }
  EXPECT_EQ(GetDialogOpen(), kFalse);
}

TEST_F(RecvRoadWindows, JapaneseShowsOneNameRowWithTheHonorificAndAShorterWindow) {
  AddUser("U000000001", "Aki", "Jo", "Mori");
  SetCurrentUser("U000000001", "");
  {
    frmRecvMsgNewCPUSelectUser other;
    EXPECT_EQ(TextOf(other, "lblFNData"), "Aki");
    EXPECT_EQ(TextOf(other, "lblLNData"), "Mori");
    EXPECT_FALSE(other.findChild<QLabel*>("lblMN")->isHidden());
    // 2430 twips are 162 pixels, the full height with the middle-name row in place.
    EXPECT_EQ(other.height(), 2430 / 15);
  }
  vt::test::UseLanguageSet("0");
  // Built after the language switch, so it takes the Japanese layout; the English window has
  // already gone with its scope.
  frmRecvMsgNewCPUSelectUser japanese;
  EXPECT_EQ(TextOf(japanese, "lblFNData"), "Aki 様");
  for (const char* hidden : {"lblMN", "lblLN", "lblMNData", "lblLNData"})
    EXPECT_TRUE(japanese.findChild<QWidget*>(hidden)->isHidden()) << hidden;
  // 200 twips below the middle-name row, and the window ends 700 twips below
  // the buttons (its title bar and borders included).
  EXPECT_EQ(TwipsTop(japanese, "btnReceive"), Whole(1080 + 200));
  EXPECT_EQ(TwipsTop(japanese, "btnCancel"), Whole(1080 + 200));
  // QWidget::height() leaves out the title bar and borders, hence the subtraction of the frame.
  // Rounding is applied once, to the whole sum.
  EXPECT_EQ(japanese.height() * 15, Whole(1280 + 405 + 700 - kWindowFrameTwips));
}

TEST_F(RecvRoadWindows, OwnerAlertShowsBothUsersAndSaysWhenTheShownUserCannotBeRead) {
  AddUser("U000000001", "Aki", "", "Mori");
  // The bound user is handed over as a filled record, while the shown user is set by id alone.
  // Only the second has to be looked up, and that lookup is the one that fails here.
  UserInfo bound;
  bound.USER_ID = "U000000001";
  bound.FIRST_NAME = "Aki";
  bound.LAST_NAME = "Mori";
  SetDeviceUserInfo(bound);
  SetCurrentUser("U000000077", "");  // no such user
  vt::test::UseLanguageSet("0");
  frmRecvMsgAlertUser alert;
  EXPECT_EQ(TextOf(alert, "lblFNData"), "Aki 様");
  // The name stays empty but the honorific is still appended, which leaves a space and the suffix.
  EXPECT_EQ(TextOf(alert, "lblCFNData"), " 様");
  EXPECT_EQ(boxes_->Keys(), std::vector<std::string>{"UEDT-C-0004"});
  // One row per frame; the second frame starts where the first now ends.
  auto* first = alert.findChild<QWidget*>("frameReceiving");
  auto* second = alert.findChild<QWidget*>("frameChange");
  // 960 twips are exactly 64 pixels, so no rounding is needed.
  EXPECT_EQ(first->height() * 15, 660 + 300);
  EXPECT_EQ(second->y(), first->height());
  EXPECT_TRUE(alert.findChild<QWidget*>("lblCMNData")->isHidden());
  EXPECT_LT(alert.height() * 15, 4620);

  frmRecvMsgAlertReset reset;
  // The current user does not exist, so this name can only have come from the device's user.
  EXPECT_EQ(TextOf(reset, "lblFNData"), "Aki 様");
  // 1940 twips round down to 129 pixels, or 1935 twips.
  EXPECT_EQ(TwipsTop(reset, "btnUsingAlertCancel"), Whole(1740 + 200));
}

// The names run against the ids on purpose: by id they read Cho, Aya, Bo and by name Aya, Bo, Cho.
// With the two reversals this gives four different lists, so no sort order can pass for another.
class UserSelection : public RecvRoadWindows {
 protected:
  UserSelection() {
    AddUser("U000000001", "Cho");
    AddUser("U000000002", "Aya");
    AddUser("U000000003", "Bo");
  }
  static std::vector<std::string> Listed(QDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>("lvUserList");
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().trimmed().toStdString());
    return out;
  }
  // Sends the press alone, without a release or double-click, so whatever changes afterwards is
  // the work of the mouse-down. visualItemRect gives viewport coordinates, which is why the event
  // goes to the viewport and not to the list.
  static void PressOn(QDialog& dialog, int row, Qt::MouseButton button) {
    auto* list = dialog.findChild<QListWidget*>("lvUserList");
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)), button,
                      button, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &press);
  }
};

TEST_F(UserSelection, ListsTheDefaultGroupInTheSortOrder) {
  const std::vector<std::vector<std::string>> expected = {
      {"Cho", "Aya", "Bo"}, {"Bo", "Aya", "Cho"}, {"Aya", "Bo", "Cho"}, {"Cho", "Bo", "Aya"}};
  for (std::int16_t order = 0; order < 4; ++order) {
    // Set before the dialog is built, since the list is read straight after construction. The
    // exact comparison also fails if any user beyond the fixture's three is listed.
    SetSortOrder(order);
    frmUserSelectDialog dialog;
    EXPECT_EQ(Listed(dialog), expected[static_cast<std::size_t>(order)]) << "sort order " << order;
  }
}

TEST_F(UserSelection, MouseDownSelectsAResizeForgetsTheSelectionAndUnloadPutsTheUserBack) {
  // A group and user other than those the dialog will set, so that both the switch on opening and
  // the restoring on closing can be seen.
  SetCurrentGroup("G000000009", "Other");
  SetCurrentUser("U000000003", "Bo");
  {
    frmUserSelectDialog dialog;
    dialog.show();
    EXPECT_EQ(GetCurrentGroupID(), kDefaultGroupId);
    // Row 1 is Aya under sort orders 0 and 1 but would be Bo under 2 and 3, so the checks below
    // depend on the order in force.
    PressOn(dialog, 1, Qt::LeftButton);
    EXPECT_EQ(GetCurrentUserID(), "U000000002");
    EXPECT_EQ(TextOf(dialog, "lblUserNickName").trimmed(), "Aya");
    auto* list = dialog.findChild<QListWidget*>("lvUserList");
    EXPECT_EQ(list->selectedItems().size(), 1);
    dialog.resize(dialog.width() + 40, dialog.height() + 30);
    QCoreApplication::processEvents();
    // Only the highlight is lost: the current user and the name label must keep the earlier
    // choice.
    EXPECT_TRUE(list->selectedItems().empty());
    EXPECT_EQ(GetCurrentUserID(), "U000000002");
    EXPECT_EQ(TextOf(dialog, "lblUserNickName").trimmed(), "Aya");
  }
  // The dialog was destroyed at the end of the scope above, and that must bring back the group,
  // the user and the user's name.
  EXPECT_EQ(GetCurrentGroupID(), "G000000009");
  EXPECT_EQ(GetCurrentUserID(), "U000000003");
  EXPECT_EQ(GetCurrentUserName(), "Bo");
}

TEST(FinishNoticeRule, ClosesAtTheFirstTickAfterMoreThanTenSecondsOnlyWhileTheFlagIsUp) {
  platform::ManualClock clock;
  platform::SetClock(&clock);
  ResetSharedStateForTests();
  SetAutoReceiving(kTrue);
  const FinishNoticeTimer rule;
  std::vector<bool> closes;
  // The ticks fall at 3, 6, 9 and 12 seconds after the rule was built, so the fourth is the first
  // one beyond ten.
  for (int tick = 1; tick <= 4; ++tick) {
    clock.Advance(3000ms);
    closes.push_back(rule.CloseAtTick());
  }
  EXPECT_EQ(closes, (std::vector<bool>{false, false, false, true}));

  // Each rule counts from its own construction, so this one starts afresh although the clock
  // already stands at 12 seconds.
  const FinishNoticeTimer exact;
  clock.Advance(10s);
  EXPECT_FALSE(exact.CloseAtTick()) << "exactly 10 seconds";
  clock.Advance(1ms);
  EXPECT_TRUE(exact.CloseAtTick());
  // With the flag down even an hour is not enough; elapsed time alone does not close the notice.
  SetAutoReceiving(kFalse);
  clock.Advance(1h);
  EXPECT_FALSE(exact.CloseAtTick());
  // The wall clock passing midnight plays no part.
  SetAutoReceiving(kTrue);
  clock.Set(platform::ManualClock::FromLocal(2026, 12, 17, 23, 59, 58));
  const FinishNoticeTimer nearMidnight;
  // The time of day drops from 86398 seconds to 5, so a rule that subtracted times of day would
  // get a negative span and not close.
  clock.Set(platform::ManualClock::FromLocal(2026, 12, 18, 0, 0, 5));
  clock.Advance(10500ms);
  EXPECT_TRUE(nearMidnight.CloseAtTick());
  // The clock is a local variable, so it must be uninstalled before it goes out of scope. The
  // checks above are all EXPECTs, so a failed one does not skip this line.
  platform::SetClock(nullptr);
}

TEST_F(RecvRoadWindows, TheFinishNoticeTicksAtThePollingIntervalAndClosesItself) {
  const std::string config = GetConfigPath();
  // Zero, empty and non-numeric intervals must all leave the closing timer stopped.
  for (const char* interval : {"0", "", "soon"}) {
    WriteIniString(config, "SYSTEM", "POLLING_INTERVAL", interval);
    frmRecvMsgFinish notice;
    EXPECT_FALSE(notice.findChild<QTimer*>("timerClose")->isActive()) << "interval '" << interval << "'";
  }
  WriteIniString(config, "SYSTEM", "POLLING_INTERVAL", "5");
  SetAutoReceiving(kTrue);
  bool closedEarly = false, closed = false;
  QString title;
  {
    // The hook acts on the notice while ShowRecvMsgFinish has it open, so it must be in place
    // before that call.
    platform::ScopedModalHook hook([&](QDialog& dialog) {
      title = dialog.windowTitle();
      QTimer* timer = dialog.findChild<QTimer*>("timerClose");
      EXPECT_EQ(timer->interval(), 5);
      // Exactly ten seconds must not close the notice, even though the 5 ms timer has 100 ms of
      // real time to tick. One more millisecond takes it over the limit.
      clock_.Advance(10000ms);
      RunEventsFor(dialog, 100);
      closedEarly = !dialog.isVisible();
      clock_.Advance(1ms);
      RunEventsFor(dialog, 3000);
      closed = !dialog.isVisible();
      // Ends a notice that failed to close itself, so that the test reports the failure instead of
      // hanging in the modal call.
      if (!closed) dialog.reject();
    });
    ShowRecvMsgFinish();
  }
  EXPECT_EQ(title, "Download finished");
  EXPECT_FALSE(closedEarly);
  EXPECT_TRUE(closed);
  EXPECT_EQ(GetDialogOpen(), kFalse);
  EXPECT_TRUE(Traced("frmRecvMsgFinish    |Form_Unload Start"));
}

TEST_F(RecvRoadWindows, TheDayDownloadShowsTheShippedReceivingAnimation) {
  const fs::path shipped = vt::test::StageDir() / "app" / "receiving.gif";
  QImageReader reader(QString::fromStdString(shipped.string()));
  ASSERT_TRUE(reader.supportsAnimation()) << reader.errorString().toStdString();
  EXPECT_EQ(reader.imageCount(), 7);
  EXPECT_EQ(reader.size(), QSize(240, 64));
  EXPECT_EQ(reader.loopCount(), -1) << "loops for ever";
  std::vector<QImage> frames;
  QImage frame;
  while (reader.read(&frame)) frames.push_back(frame.convertToFormat(QImage::Format_ARGB32));
  // Counts the frames that really decode, where imageCount() above gives the reader's own figure.
  // It also guards the indexing below.
  ASSERT_EQ(frames.size(), 7u);
  EXPECT_NE(frames[0], frames[1]);
  EXPECT_EQ(qAlpha(frames[0].pixel(0, 0)), 0) << "the window's colour shows around the picture";

  // The picture must be in the temporary tree before the dialog is built, because the movie is
  // checked right after construction.
  fs::copy_file(shipped, db_.Tree().App() / "receiving.gif");
  SetReceiveCPUNo("");
  frmRecvData dialog;
  auto* picture = dialog.findChild<QLabel*>("webDownloadAnime");
  // An ASSERT, because the next line dereferences the movie.
  ASSERT_NE(picture->movie(), nullptr);
  EXPECT_TRUE(picture->movie()->isValid());
  EXPECT_FALSE(Traced("image file not found"));
}

// The two dialogs of a running download as they show their first status,
// in each language, against their reference pictures. Each draws itself:
// its download step would start once it is on screen.
TEST_F(RecvRoadWindows, DownloadDialogPicturesInEachLanguage) {
  fs::copy_file(vt::test::StageDir() / "app" / "receiving.gif", db_.Tree().App() / "receiving.gif");
  LoadCommonFormat();
  SetReceiveCPUNo("");
  for (const std::string language : {"0", "1"}) {
    SCOPED_TRACE(language);
    vt::test::UseLanguageSet(language);
    const std::string suffix = language == "0" ? "-ja.png" : "-en.png";
    {
      frmRecvManagement management;
      // The status line is filled by hand from the resource INI, in the language just chosen,
      // because the step that would set it does not run here.
      management.ShowStatus(GetIniString(GetResourceIniPath(), "MANEGEMENTRECEIVE", "MANAGEMENT_RECEIVING"));
      vt::test::ExpectMatchesReference(management.grab().toImage(),
                                       vt::test::FormsReference("frmRecvManagement" + suffix));
    }
    frmRecvData data;
    vt::test::ExpectMatchesReference(data.grab().toImage(), vt::test::FormsReference("frmRecvData" + suffix));
  }
  // Checked once after the loop, so it covers both dialogs in both languages.
  EXPECT_FALSE(Traced("image file not found"));
}

}  // namespace
