// The compaction's progress window at the main window's close, as the
// desktop's screen shows it while the compaction runs (the window's thread
// is held in the compaction then): read from the X server's framebuffer
// under a window manager, in each language. Runs only on a desktop.
#include <QApplication>
#include <QDialog>
#include <chrono>
#include <filesystem>
#include <thread>

#include "ScreenFramebuffer.h"
#include "ScreenSearch.h"
#include "core/IniFileAccess.h"
#include "db/CompactDB.h"
#include "forms/frmProgressBar.h"
#include "forms/frmTerminal.h"
#include "testsupport/mainwin/MainWindowFixture.h"

namespace fs = std::filesystem;

namespace {

class CompactionWindowOnScreen : public MainWindowFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    if (vt::test::DesktopScreen().isNull()) GTEST_SKIP() << "no desktop: run under tests/support/desktop-run.sh";
    std::string error;
    ASSERT_TRUE(InstallDefaultDatabase(error)) << error;
    // The language's set, as its installation puts it in place.
    WriteIniString(db_.Tree().ConfigFile().string(), "SYSTEM", "LANG", GetParam());
    if (GetParam() == std::string("1")) {
      const fs::path set = db_.Tree().App() / "lang/en";
      fs::copy_file(set / "resource.ini", db_.Tree().Conf() / "resource.ini", fs::copy_options::overwrite_existing);
      // Replaced, not written through: the tree's program files may be
      // links to the build's.
      for (const char* file : {"ZOLT.res", "menu.res"}) {
        fs::remove(db_.Tree().App() / file);
        fs::copy_file(set / file, db_.Tree().App() / file);
      }
    }
  }
};

// Reads the screen until the window's own rendering is found on it: the
// window's thread is held, so what the screen does not show by then it
// never shows; the wait only lets the X server finish what it was sent.
std::optional<QPoint> SeenOnScreen(const QImage& face, QImage& screen) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  for (;;) {
    screen = vt::test::DesktopScreen();
    if (const auto at = vt::test::FindOnScreen(screen, face)) return at;
    if (std::chrono::steady_clock::now() > until) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

TEST_P(CompactionWindowOnScreen, IsDrawnWhileTheCompactionHoldsItsThread) {
  frmTerminal window;
  ASSERT_TRUE(window.Load());
  window.show();
  QImage face, screen;
  std::optional<QPoint> seen;
  int steps = 0;
  SetCompactFaultForTests([&](CompactStep step) {
    ++steps;
    if (step != CompactStep::Compact) return;
    auto* dialog = window.findChild<frmProgressBar*>();
    if (!dialog) return;
    face = dialog->grab().toImage();
    seen = SeenOnScreen(face, screen);
  });
  window.close();
  SetCompactFaultForTests({});
  ASSERT_GT(steps, 0) << "the close compacted nothing";
  ASSERT_FALSE(face.isNull()) << "no progress window while compacting";
  const fs::path out = fs::path(VT_BINARY_DIR) / "tests" / (std::string("compaction-on-screen-") + GetParam() + ".png");
  screen.save(QString::fromStdString(out.string()));
  EXPECT_TRUE(seen.has_value()) << "the progress window is not on the screen: " << out;
}

INSTANTIATE_TEST_SUITE_P(Languages, CompactionWindowOnScreen, ::testing::Values("0", "1"),
                         [](const auto& info) { return std::string(info.param) == "0" ? "ja" : "en"; });

}  // namespace
