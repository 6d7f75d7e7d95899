// Reference pictures of the user dialogs and of the dialogs that settle a
// download's user, in the Japanese and the English layout, each window as it
// opens over a database of three users (the shipped pictures and captions,
// the common look of forms).
#include <QListWidget>
#include <QMouseEvent>

#include <filesystem>
#include <functional>
#include <memory>

#include "ReferencePicture.h"
#include "WindowPicture.h"
#include "UserDialogsFixture.h"
#include "testsupport/core/LanguageSet.h"
#include "db/QVCommon_Records.h"
#include "forms/RecvRoad.h"
#include "forms/frmRecvMsgAlert.h"
#include "forms/frmRecvMsgFinish.h"
#include "forms/frmRecvMsgNewCPU.h"
#include "forms/frmRecvMsgNewCPUSelectUser.h"
#include "forms/frmUserSelectDialog.h"

namespace {

// One user row as literals; the icon is text because it goes unchanged into ICONINDEX.
struct Person {
  const char* id;
  const char* first;
  const char* middle;
  const char* last;
  const char* icon;
};

// The same three users in each layout: the first is the current user, the
// second the one the device is bound to.
const Person kEnglishUsers[] = {{"U000000001", "Aki", "Jo", "Mori", "3"},
                                {"U000000002", "Benjamin", "", "Carter", "5"},
                                {"U000000003", "Cora", "Lee", "Smith", "2"}};
const Person kJapaneseUsers[] = {{"U000000001", "花子", "", "山田", "3"},
                                 {"U000000002", "太郎", "", "佐藤", "5"},
                                 {"U000000003", "さくら", "", "鈴木", "2"}};

// The window is given as a function, not as an object: the table is built before main, when no
// widget can exist yet, and the window must open over the users its test has stored.
struct PictureCase {
  const char* window;
  const char* language;
  std::function<std::unique_ptr<QDialog>()> open;
};

// Gives a factory for one dialog class; the pointer to T converts to the QDialog pointer that the
// table holds.
template <typename T>
std::function<std::unique_ptr<QDialog>()> Opens() {
  return [] { return std::make_unique<T>(); };
}

// Language "0" is the Japanese layout and "1" the English one. Window and language together name
// both the test and its reference picture, so a pair may stand here only once.
const PictureCase kCases[] = {
    {"frmUserRegist", "0", Opens<frmUserRegist>()},
    {"frmUserRegist", "1", Opens<frmUserRegist>()},
    {"frmUserModify", "0", Opens<frmUserModify>()},
    {"frmUserModify", "1", Opens<frmUserModify>()},
    {"frmUserDelete", "0", Opens<frmUserDelete>()},
    {"frmUserDelete", "1", Opens<frmUserDelete>()},
    {"frmRecvMsgNewCPU", "0", Opens<frmRecvMsgNewCPU>()},
    {"frmRecvMsgNewCPU", "1", Opens<frmRecvMsgNewCPU>()},
    {"frmRecvMsgNewCPUSelectUser", "0", Opens<frmRecvMsgNewCPUSelectUser>()},
    {"frmRecvMsgNewCPUSelectUser", "1", Opens<frmRecvMsgNewCPUSelectUser>()},
    {"frmRecvMsgAlertUser", "0", Opens<frmRecvMsgAlertUser>()},
    {"frmRecvMsgAlertUser", "1", Opens<frmRecvMsgAlertUser>()},
    {"frmRecvMsgAlertReset", "0", Opens<frmRecvMsgAlertReset>()},
    {"frmRecvMsgAlertReset", "1", Opens<frmRecvMsgAlertReset>()},
    {"frmUserSelectDialog", "0", Opens<frmUserSelectDialog>()},
    {"frmUserSelectDialog", "1", Opens<frmUserSelectDialog>()},
    {"frmRecvMsgFinish", "0", Opens<frmRecvMsgFinish>()},
    {"frmRecvMsgFinish", "1", Opens<frmRecvMsgFinish>()},
};

// The language is wrapped in a string so that the texts are compared, not the addresses of two
// literals.
std::string LayoutName(const PictureCase& c) { return std::string(c.language) == "0" ? "ja" : "en"; }

// GoogleTest finds this by argument-dependent lookup and prints a failing case with it, so it must
// stay in the namespace of PictureCase.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.window << " (" << LayoutName(c) << ")"; }

class DialogPictures : public vt::test::UserDialogsTest, public ::testing::WithParamInterface<PictureCase> {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the copy below goes into the tree that db_ holds.
    UserDialogsTest::SetUp();
    // The generated pictures the windows show (user icons, window icon).
    std::filesystem::copy(vt::test::StageDir() / "app" / "picture", db_->Tree().App() / "picture",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // As in the main window: a new device can get a new user.
    SetNewDeviceRegistration([] { return RecvNext::None; });
  }
  void TearDown() override {
    // The handler is set outside the fixture object, so it is emptied here rather than left to the
    // next test.
    SetNewDeviceRegistration({});
    UserDialogsTest::TearDown();
  }
  // Stores the three users, then makes the first current and binds the device to the second. The
  // rows must be in place first, since the bound user is read back from the database.
  void StoreUsers(const Person (&people)[3]) {
    for (const Person& p : people) {
      UserRecord user;
      user.GROUP_ID = "G000000001";
      user.USER_ID = p.id;
      user.FIRST_NAME = p.first;
      user.MIDDLE_NAME = p.middle;
      user.LAST_NAME = p.last;
      user.ICONINDEX = p.icon;
      // The targets are the same for each user; EXTRA1 is the exercise target and EXTRA3 the
      // number of the chosen target option.
      user.TARGET_CAL = "350";
      user.TARGET_STEP = "9000";
      user.EXTRA1 = "4.5";
      user.EXTRA3 = "1";
      ASSERT_EQ(QVDB_SetUserInfo(user), kTrue);
    }
    SetCurrentUser(people[0].id, "");
    UserInfo bound;
    ASSERT_EQ(GetUserInfoFromUserId(bound, people[1].id), kTrue);
    SetDeviceUserInfo(bound);
  }
  // The user list with its first user chosen, so its name label shows.
  static void ChooseFirstListedUser(QDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>("lvUserList");
    // Dialogs without a user list, or with an empty one, pass through unchanged, so one test body
    // serves every window.
    if (!list || list->count() == 0) return;
    // The item's rectangle is in viewport coordinates, which is why the press is sent to the
    // viewport and not to the list.
    const QPoint at = list->visualItemRect(list->item(0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the press has been handled, so the choice is made before the picture
    // is taken.
    QCoreApplication::sendEvent(list->viewport(), &press);
  }
};

TEST_P(DialogPictures, MatchesItsReference) {
  const PictureCase& c = GetParam();
  // Language first, then the users in that language, then the window: it has to find both when it
  // is built.
  vt::test::UseLanguageSet(c.language);
  StoreUsers(std::string(c.language) == "0" ? kJapaneseUsers : kEnglishUsers);
  std::unique_ptr<QDialog> window = c.open();
  ChooseFirstListedUser(*window);
  // Boxes and missing pictures are checked before the comparison, so a failure names its cause and
  // not just a differing picture.
  EXPECT_TRUE(boxes_.Shown().empty()) << BoxesText();
  EXPECT_FALSE(Traced("image file not found")) << "a shipped picture is missing";
  // The Japanese registration window, for example, is compared with frmUserRegist-ja.png.
  vt::test::ExpectMatchesReference(vt::test::WindowPicture(*window),
                                   vt::test::FormsReference(std::string(c.window) + "-" + LayoutName(c) + ".png"));
  window->hide();
}

INSTANTIATE_TEST_SUITE_P(Windows, DialogPictures, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                           // Joined with an underscore, as in frmUserRegist_ja, because GoogleTest
                           // takes no hyphen in a test name.
                           return std::string(info.param.window) + "_" + LayoutName(info.param);
                         });

}  // namespace
