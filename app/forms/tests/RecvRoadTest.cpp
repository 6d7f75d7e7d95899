// The dialogs that settle a download's user, end to end: the emulated device
// bound to nobody, to the chart view's user or to another user, with or
// without a reset, against a real database, each dialog answered by script.
// What counts: which user the days are stored under, the bindings
// afterwards, and an empty download context.
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <sstream>

#include "DownloadFixture.h"
#include "db/CommonADO.h"
#include "core/TraceLog.h"
#include "forms/RecvRoad.h"
#include "forms/UserFormDialog.h"
#include "forms/frmRecvData.h"

using devimage::Kind;
using vt::test::DownloadTest;

namespace {

constexpr char kA[] = "U000000001";
constexpr char kB[] = "U000000002";
constexpr char kCpu[] = "DX0001";

devimage::Description Device() {
  devimage::Description d;
  d.kind = Kind::VeroNormal;
  d.cpuNo = kCpu;
  d.days = 6;
  d.startDate = {2026, 12, 1};
  d.seed = 3;
  return d;
}

void Click(QDialog& dialog, const std::string& button) {
  auto* b = dialog.findChild<QPushButton*>(QString::fromStdString(button));
  ASSERT_NE(b, nullptr) << button;
  b->click();
}

void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, const QPoint& at) {
  QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

// A press with `button` on the user's item (or on empty space for ""),
// then a double-click there.
void PickUser(QDialog& dialog, const std::string& userId, Qt::MouseButton button) {
  auto* list = dialog.findChild<QListWidget*>("lvUserList");
  QPoint at(list->viewport()->width() - 2, list->viewport()->height() - 2);
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->data(Qt::UserRole).toString().toStdString() == userId)
      at = list->visualItemRect(list->item(i)).center();
  SendMouse(list->viewport(), QEvent::MouseButtonPress, button, at);
  SendMouse(list->viewport(), QEvent::MouseButtonRelease, button, at);
  SendMouse(list->viewport(), QEvent::MouseButtonDblClick, button, at);
}

// Actions on one dialog, separated by ";": click:<button>, close (the close
// box), escape, pick:<user> (left button), rightpick:<user>,
// type:<box>=<text>.
void Act(QDialog& dialog, const std::string& actions) {
  std::istringstream in(actions);
  std::string action;
  while (std::getline(in, action, ';')) {
    const auto colon = action.find(':');
    const std::string verb = action.substr(0, colon);
    const std::string arg = colon == std::string::npos ? "" : action.substr(colon + 1);
    if (verb == "click") {
      Click(dialog, arg);
    } else if (verb == "close") {
      dialog.close();
    } else if (verb == "escape") {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(&dialog, &escape);
    } else if (verb == "type") {
      const auto equals = arg.find('=');
      auto* box = dialog.findChild<QLineEdit*>(QString::fromStdString(arg.substr(0, equals)));
      ASSERT_NE(box, nullptr) << action;
      box->setText(QString::fromStdString(arg.substr(equals + 1)));
    } else if (verb == "pick" || verb == "rightpick") {
      PickUser(dialog, arg, verb == "pick" ? Qt::LeftButton : Qt::RightButton);
    } else {
      ADD_FAILURE() << "unknown action " << action;
    }
  }
}

class RecvRoad : public DownloadTest {
 protected:
  void SetUp() override {
    DownloadTest::SetUp();
    AddUser(kA, "Aki", "Mori");
    AddUser(kB, "Ben", "Hara");
  }
  void TearDown() override {
    SetNewDeviceRegistration({});
    DownloadTest::TearDown();
  }

  void AddUser(const std::string& id, const std::string& first, const std::string& last) {
    UserRecord user;
    user.GROUP_ID = "G000000001";
    user.USER_ID = id;
    user.FIRST_NAME = first;
    user.LAST_NAME = last;
    user.ICONINDEX = "0";
    ASSERT_EQ(QVDB_SetUserInfo(user), kTrue);
  }
  void Bind(const std::string& cpu, const std::string& userId) {
    ASSERT_EQ(QVDB_SetUserIdOnCPUNo(cpu, userId), kTrue);
  }
  void ShowChartOf(const std::string& userId) {
    SetScreenState("S_JOB");
    SetCurrentUser(userId, "");
  }

  // CPU:USER pairs of every binding, sorted.
  std::string Bindings() {
    return Scalar(
        "SELECT coalesce(group_concat(b, ','), '') FROM "
        "(SELECT CPU_NO || ':' || USER_ID AS b FROM [CPU_TABLE] ORDER BY CPU_NO, USER_ID)");
  }
  // The users the download's days are stored under.
  std::string StoredUnder() {
    return Scalar("SELECT coalesce(group_concat(DISTINCT USER_ID), '') FROM [DAY_MEASUREMENT]");
  }
  int AllRows() {
    return std::stoi(Scalar("SELECT (SELECT count(*) FROM [RECEIVE_HISTORY]) + (SELECT count(*) FROM "
                            "[DAY_MEASUREMENT]) + (SELECT count(*) FROM [TIME_MEASUREMENT_BLOCK])"));
  }

  // Runs the download with one scripted action list per dialog that opens
  // after the management dialog, in order.
  Flag RunScripted(const std::vector<std::pair<std::string, std::string>>& script) {
    std::size_t next = 0;
    return Download([&](QDialog& dialog) {
      const std::string name = dialog.objectName().toStdString();
      if (name == "frmRecvManagement" || name == "frmRecvData") return;
      if (next >= script.size()) {
        ADD_FAILURE() << "no script for " << name;
        dialog.reject();
        return;
      }
      EXPECT_EQ(name, script[next].first);
      Act(dialog, script[next++].second);
    });
  }
};

struct RoadCase {
  const char* name;
  const char* boundTo;    // "" nobody; else the device's user
  const char* chartUser;  // "" no chart view; else the user it shows
  bool reset;             // the device no longer continues its user's days
  std::vector<std::pair<std::string, std::string>> script;
  std::vector<std::string> dialogs;  // after frmRecvManagement
  const char* storedUnder;           // "" nothing stored
  const char* bindings;              // afterwards
};

class Road : public RecvRoad, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(Road, StoresUnderTheSettledUserAndLeavesTheBindingsAsAnswered) {
  const RoadCase& c = GetParam();
  // Each user has a device of old unless the emulated one is theirs.
  if (std::string(c.boundTo) != kA) Bind("OLDA01", kA);
  if (std::string(c.boundTo) != kB) Bind("OLDB02", kB);
  if (*c.boundTo) Bind(kCpu, c.boundTo);
  if (*c.chartUser) ShowChartOf(c.chartUser);
  // Planning from the user's last page makes a user without stored days a
  // reset device.
  Config("DOWNLOAD", "DOWNLOAD_DATA_RANGE", c.reset ? "1" : "0");
  const std::string before = Bindings();

  PluggedDevice device(devimage::BuildImage(Device()).memory);
  const Flag stored = RunScripted(c.script);

  std::vector<std::string> dialogs(dialogsShown_.begin() + 1, dialogsShown_.end());
  EXPECT_EQ(dialogs, c.dialogs);
  EXPECT_EQ(StoredUnder(), c.storedUnder);
  EXPECT_EQ(stored, *c.storedUnder ? kTrue : kFalse);
  EXPECT_EQ(Bindings(), *c.bindings ? std::string(c.bindings) : before);
  if (!*c.storedUnder) {
    EXPECT_EQ(AllRows(), 0);
  }
  if (*c.storedUnder) {
    EXPECT_EQ(std::stoi(Scalar("SELECT count(*) FROM [DAY_MEASUREMENT]")), 6);
  }
  EXPECT_TRUE(ContextEmpty());
  EXPECT_EQ(GetCallerForm(), "");
  EXPECT_EQ(GetDialogOpen(), kFalse);
  EXPECT_TRUE(boxes_.Shown().empty()) << BoxesText();
}

const std::string kNewCPU = "frmRecvMsgNewCPU";
const std::string kInChart = "frmRecvMsgNewCPUSelectUser";
const std::string kOwner = "frmRecvMsgAlertUser";
const std::string kReset = "frmRecvMsgAlertReset";
const std::string kSelect = "frmUserSelectDialog";
const std::string kData = "frmRecvData";

INSTANTIATE_TEST_SUITE_P(
    Roads, Road,
    ::testing::Values(
        // Bound to nobody, outside a chart view.
        RoadCase{"NewDeviceCancelled", "", "", false, {{kNewCPU, "click:btnNewCPUCancel"}}, {kNewCPU}, "", ""},
        RoadCase{"NewDeviceCloseBoxIsCancel", "", "", false, {{kNewCPU, "close"}}, {kNewCPU}, "", ""},
        RoadCase{"NewDeviceToChosenUser",
                 "",
                 "",
                 false,
                 {{kNewCPU, "click:btnSelectUser"}, {kSelect, "pick:U000000002"}},
                 {kNewCPU, kSelect, kData},
                 kB,
                 "DX0001:U000000002,OLDA01:U000000001"},
        RoadCase{"SelectionIgnoresTheRightButtonAndEmptySpaceAndCancelsBack",
                 "",
                 "",
                 false,
                 {{kNewCPU, "click:btnSelectUser"},
                  {kSelect, "rightpick:U000000002;pick:;click:btnCancel"},
                  {kNewCPU, "escape"}},
                 {kNewCPU, kSelect, kNewCPU},
                 "",
                 ""},
        RoadCase{"SelectionCloseBoxGoesBackToTheQuestion",
                 "",
                 "",
                 false,
                 {{kNewCPU, "click:btnSelectUser"}, {kSelect, "close"}, {kNewCPU, "click:btnNewCPUCancel"}},
                 {kNewCPU, kSelect, kNewCPU},
                 "",
                 ""},
        // Bound to nobody while a chart view shows user A.
        RoadCase{"NewDeviceInChartViewGoesToItsUser",
                 "",
                 kA,
                 false,
                 {{kInChart, "click:btnReceive"}},
                 {kInChart, kData},
                 kA,
                 "DX0001:U000000001,OLDB02:U000000002"},
        RoadCase{"NewDeviceInChartViewCancelled", "", kA, false, {{kInChart, "click:btnCancel"}}, {kInChart}, "", ""},
        // Bound to A while the chart view shows B.
        RoadCase{"OwnerAlertMovesTheDeviceToTheShownUser",
                 kA,
                 kB,
                 false,
                 {{kOwner, "click:btnReceive"}},
                 {kOwner, kData},
                 kB,
                 "DX0001:U000000002"},
        RoadCase{"OwnerAlertCancelled", kA, kB, false, {{kOwner, "click:btnUsingAlertCancel"}}, {kOwner}, "", ""},
        RoadCase{"OwnerAlertEscapeIsCancel", kA, kB, false, {{kOwner, "escape"}}, {kOwner}, "", ""},
        RoadCase{"OwnerAlertComesBeforeTheResetAlert", kA, kB, true, {{kOwner, "close"}}, {kOwner}, "", ""},
        // Bound to A, shown or not, and reset.
        RoadCase{"ResetAlertReceivesForTheBoundUser",
                 kA,
                 kA,
                 true,
                 {{kReset, "click:btnReceive"}},
                 {kReset, kData},
                 kA,
                 ""},
        RoadCase{"ResetAlertOutsideTheChartViewCancelled",
                 kA,
                 "",
                 true,
                 {{kReset, "click:btnUsingAlertCancel"}},
                 {kReset},
                 "",
                 ""},
        RoadCase{"RegisteredDeviceGoesStraightToTheDays", kA, "", false, {}, {kData}, kA, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecvRoad, OwnerAlertThatCannotReleaseABindingKeepsEveryBinding) {
  Bind(kCpu, kA);
  Bind("OLDB02", kB);
  ShowChartOf(kB);
  // The second release (the shown user's old device) is refused.
  db_->Exec("CREATE TRIGGER [refuse] BEFORE DELETE ON [CPU_TABLE] WHEN old.USER_ID = 'U000000002' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  const std::string before = Bindings();
  PluggedDevice device(devimage::BuildImage(Device()).memory);
  EXPECT_EQ(RunScripted({{"frmRecvMsgAlertUser", "click:btnReceive"}}), kFalse);

  EXPECT_EQ(Bindings(), before) << "the device is never left bound to nobody";
  const auto keys = boxes_.Keys();
  ASSERT_EQ(keys.size(), 3u) << BoxesText();
  EXPECT_EQ(keys[1], "DDWN-C-0006");
  EXPECT_EQ(keys[2], "COMN-C-0001");
  EXPECT_EQ(AllRows(), 0);
  EXPECT_TRUE(ContextEmpty());
}

// The registration dialog as the new-device question hands over to it:
// register a user and go on with the day download, or go back to the
// question.
class NewDeviceRegistration : public RecvRoad {
 protected:
  void SetUp() override {
    RecvRoad::SetUp();
    SetLogLevel("0");
    SetNewDeviceRegistration([] { return ShowUserRegist(); });
  }
  int UserRows() { return std::stoi(Scalar("SELECT count(*) FROM [USER] WHERE GROUP_ID = 'G000000001'")); }
};

TEST_F(NewDeviceRegistration, CreateThenRegisterStoresTheDaysUnderTheNewUser) {
  PluggedDevice device(devimage::BuildImage(Device()).memory);
  EXPECT_EQ(RunScripted({{"frmRecvMsgNewCPU", "click:btnCreateUser"},
                         {"frmUserRegist", "type:txtFN=Chie;click:btnUserRegist"}}),
            kTrue)
      << BoxesText();
  EXPECT_EQ(dialogsShown_,
            (std::vector<std::string>{"frmRecvManagement", "frmRecvMsgNewCPU", "frmUserRegist", "frmRecvData"}));
  const std::string userId = Scalar("SELECT trim(USER_ID) FROM [USER] WHERE trim(FIRST_NAME) = 'Chie'");
  ASSERT_EQ(userId.size(), 10u);
  EXPECT_EQ(StoredUnder(), userId);
  EXPECT_EQ(std::stoi(Scalar("SELECT count(*) FROM [DAY_MEASUREMENT]")), 6);
  EXPECT_EQ(Bindings(), std::string(kCpu) + ":" + userId);
  EXPECT_EQ(GetCurrentUserID(), userId);
  EXPECT_EQ(GetCallerForm(), "");
  EXPECT_EQ(GetDialogOpen(), kFalse);
  EXPECT_TRUE(ContextEmpty());
  EXPECT_TRUE(boxes_.Shown().empty()) << BoxesText();
  // The registration's dialog has unloaded before the day download loads.
  const std::string trace = db_->Tree().Read("log/trace.log");
  const auto regist = trace.find("Regist UserID = " + userId);
  ASSERT_NE(regist, std::string::npos) << trace;
  const auto unload = trace.find("frmUserRegist       |Form_Unload Start", regist);
  const auto data = trace.find("frmRecvData         |Form_Load Start", regist);
  ASSERT_NE(unload, std::string::npos) << trace;
  ASSERT_NE(data, std::string::npos) << trace;
  EXPECT_LT(unload, data);
}

// The download holds its writes in one transaction from the management
// step on, and the registration runs inside it; a day download cancelled
// after the registration removes the download's rows only: the new user and
// the device's binding to it stay, as they always did.
TEST_F(NewDeviceRegistration, ADayDownloadCancelledAfterTheRegistrationKeepsTheNewUserAndItsBinding) {
  const int users = UserRows();
  PluggedDevice device(devimage::BuildImage(Device()).memory);
  EXPECT_EQ(Download([&](QDialog& dialog) {
              const std::string name = dialog.objectName().toStdString();
              if (name == "frmRecvMsgNewCPU") Click(dialog, "btnCreateUser");
              if (name == "frmUserRegist") Act(dialog, "type:txtFN=Chie;click:btnUserRegist");
              if (name == "frmRecvData") CancelAtProgress(dialog, 2);
            }),
            kFalse);
  EXPECT_EQ(dialogsShown_,
            (std::vector<std::string>{"frmRecvManagement", "frmRecvMsgNewCPU", "frmUserRegist", "frmRecvData"}));
  const std::string userId = Scalar("SELECT trim(USER_ID) FROM [USER] WHERE trim(FIRST_NAME) = 'Chie'");
  ASSERT_EQ(userId.size(), 10u);
  EXPECT_EQ(UserRows(), users + 1);
  EXPECT_EQ(Bindings(), std::string(kCpu) + ":" + userId);
  EXPECT_EQ(AllRows(), 0);
  EXPECT_EQ(sqlite3_get_autocommit(DBConnection()), 1) << "the download's transaction was left open";
}

TEST_F(NewDeviceRegistration, CreateThenCancelReturnsToAFreshQuestion) {
  const int users = UserRows();
  std::vector<bool> selectEnabled;
  PluggedDevice device(devimage::BuildImage(Device()).memory);
  int shown = 0;
  EXPECT_EQ(Download([&](QDialog& dialog) {
              const std::string name = dialog.objectName().toStdString();
              if (name == "frmUserRegist") return Act(dialog, "type:txtFN=Chie;click:btnUserRegistCancel");
              if (name != "frmRecvMsgNewCPU") return;
              selectEnabled.push_back(dialog.findChild<QPushButton*>("btnSelectUser")->isEnabled());
              EXPECT_EQ(GetCallerForm(), "");
              Click(dialog, ++shown == 1 ? "btnCreateUser" : "btnNewCPUCancel");
            }),
            kFalse);
  EXPECT_EQ(dialogsShown_,
            (std::vector<std::string>{"frmRecvManagement", "frmRecvMsgNewCPU", "frmUserRegist", "frmRecvMsgNewCPU"}));
  EXPECT_EQ(selectEnabled, (std::vector<bool>{true, true}));
  EXPECT_EQ(UserRows(), users);
  EXPECT_EQ(AllRows(), 0);
  EXPECT_EQ(Bindings(), "");
  EXPECT_TRUE(ContextEmpty());
  EXPECT_EQ(GetCallerForm(), "");
  EXPECT_EQ(GetDialogOpen(), kFalse);
}

TEST_F(RecvRoad, NewDeviceWithoutARegistrationDialogOffersNoCreate) {
  PluggedDevice device(devimage::BuildImage(Device()).memory);
  bool createEnabled = true;
  EXPECT_EQ(Download([&](QDialog& dialog) {
              if (dialog.objectName() != "frmRecvMsgNewCPU") return;
              createEnabled = dialog.findChild<QPushButton*>("btnCreateUser")->isEnabled();
              dialog.close();
            }),
            kFalse);
  EXPECT_FALSE(createEnabled);
  EXPECT_TRUE(ContextEmpty());
}

}  // namespace
