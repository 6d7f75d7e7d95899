// The main window's load and close on a real installed tree: the window's
// size by class, the three ways it closes, and a compaction that fails.
#include <QCloseEvent>
#include <QCoreApplication>
#include <filesystem>

#include "core/QVIniAccess.h"
#include "db/CompactDB.h"
#include "forms/frmTerminal.h"
#include "testsupport/mainwin/MainWindowFixture.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a freshly installed default database; the tests then judge a close by the files
// left beside it.
class TerminalWindowTest : public MainWindowFixture {
 protected:
  TerminalWindowTest() {
    std::string error;
    InstallDefaultDatabase(error);
  }
  // The suffix is appended to the whole database path, so "" asks for the database itself and
  // ".bak" for its backup.
  bool Exists(const std::string& suffix) { return fs::exists(db_.File().string() + suffix); }
  // The close box: a close that the program did not ask for.
  static void CloseBox(QWidget& window) { window.close(); }
};

}  // namespace

TEST_F(TerminalWindowTest, TheWindowTakesItsClassSizeAtTheWorkAreaCorner) {
  // Both dimensions count: 1280 by 960 has the width of class "2" but not the height, so class "1"
  // and 1024 by 768 are expected.
  struct Case {
    platform::ScreenSize screen;
    const char* cls;
    QSize size;
  } cases[] = {{{1280, 1024}, "2", {1280, 1024}},
               {{1280, 960}, "1", {1024, 768}},
               {{1024, 768}, "1", {1024, 768}},
               {{1024, 600}, "0", {800, 600}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cls);
    ResetProgramState();
    SetConfigPath("");
    platform::FixedScreenInfo screen{c.screen, c.screen};
    platform::SetScreenInfo(&screen);
    frmTerminal window;
    ASSERT_TRUE(window.Load());
    EXPECT_EQ(GetScreenSizeClass(), c.cls);
    EXPECT_EQ(window.size(), c.size);
    EXPECT_EQ(window.pos(), QPoint(0, 0));
    EXPECT_EQ(window.windowTitle(), "Vantrel - 利用者一覧");
    window.CloseFromCode();  // no compaction
    // The screen of this pass is a local object, so the fixture's own goes back in before it is
    // destroyed.
    platform::SetScreenInfo(&screen_);
    QVDB_Close();
  }
  EXPECT_FALSE(Exists(".bak"));
  EXPECT_EQ(end_->calls, 0);
}

TEST_F(TerminalWindowTest, TheCloseBoxAndQuitCompactTheDatabaseAndEndInOrder) {
  for (bool byQuit : {false, true}) {
    SCOPED_TRACE(byQuit ? "Quit" : "close box");
    ResetProgramState();
    SetConfigPath("");
    // Without this, the backup of the first pass would satisfy the check of the second.
    fs::remove(db_.File().string() + ".bak");
    {
      // The inner scope destroys the window before the files are checked and the database is
      // opened again.
      frmTerminal window;
      ASSERT_TRUE(window.Load());
      window.show();
      SetSortOrder(3);
      byQuit ? window.Quit() : CloseBox(window);
      EXPECT_TRUE(window.State().closeFlag);
    }
    EXPECT_TRUE(Exists(""));
    EXPECT_TRUE(Exists(".bak"));
    EXPECT_FALSE(Exists(".org"));
    // The order set in memory before the close must have reached the ini file.
    EXPECT_EQ(Ini_GetSortOrder(), "3");
    EXPECT_EQ(end_->calls, 0);
    EXPECT_TRUE(Traced("Form_Unload Start"));
    EXPECT_TRUE(Traced("frmProgressBar"));
    db_.Open();  // the compacted database opens with the same password
    EXPECT_EQ(db_.Scalar("SELECT USER_ID FROM [USER] WHERE USER_ID='U999999999'"), "U999999999");
    QVDB_Close();
  }
}

TEST_F(TerminalWindowTest, ACompactionThatFailsShowsItsMessageAndEnds) {
  frmTerminal window;
  ASSERT_TRUE(window.Load());
  // The fault throws at the Compact step alone; the other steps pass.
  SetCompactFaultForTests([](CompactStep step) {
    if (step == CompactStep::Compact) throw std::runtime_error("no room");
  });
  CloseBox(window);
  // Cleared before the checks, so that no later compaction meets the fault.
  SetCompactFaultForTests({});
  EXPECT_EQ(boxes_->Keys(), (std::vector<std::string>{"", "ZTOP-C-0002"}));
  // A compaction that succeeds leaves this count at 0.
  EXPECT_EQ(end_->calls, 1);
  EXPECT_TRUE(Exists(""));
}

TEST_F(TerminalWindowTest, WithoutCompactionOrAfterACodeCloseNothingIsCompacted) {
  WriteIniString(db_.Tree().ConfigFile().string(), "SYSTEM", "COMPACT_DB", "0");
  {
    frmTerminal window;
    ASSERT_TRUE(window.Load());
    CloseBox(window);
  }
  EXPECT_FALSE(Exists(".bak"));
  // The unload still ran; only the compaction was skipped.
  EXPECT_TRUE(Traced("Form_Unload Start"));
}
