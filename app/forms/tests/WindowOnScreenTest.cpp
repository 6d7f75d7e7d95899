// Windows shown before work that holds their thread: the work waits for the
// window's exposure and paint, a window no screen shows holds nothing, and
// the splash is painted again when asked during its hold, which takes no
// user input.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "forms/frmSplash.h"
#include "mainwin/SplashHold.h"
#include "testsupport/mainwin/MainWindowFixture.h"
#include "widgets/WindowOnScreen.h"

namespace {

// Counts the paints a window receives.
template <class Window>
class Counted : public Window {
 public:
  using Window::Window;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    Window::paintEvent(event);
  }
};

TEST(WindowOnScreen, WorkWaitsForTheWindowsPaintAndNeverForAWindowNotShown) {
  Counted<QWidget> shown;
  shown.resize(200, 100);
  shown.show();
  EXPECT_TRUE(platform::WaitUntilOnScreen(shown));
  EXPECT_GT(shown.paints, 0);
  const int before = shown.paints;
  EXPECT_TRUE(platform::WaitUntilOnScreen(shown)) << "on the screen already";
  EXPECT_GT(shown.paints, before) << "painted again for the work that follows";

  QWidget hidden;
  hidden.resize(200, 100);
  EXPECT_FALSE(platform::WaitUntilOnScreen(hidden));
  shown.hide();
  EXPECT_FALSE(platform::WaitUntilOnScreen(shown));
}

TEST(WindowOnScreen, ADialogsWorkRunsOnceFromItsLoopAfterItsPaint) {
  Counted<QDialog> dialog;
  dialog.resize(200, 100);
  int runs = 0;
  int paintsAtWork = -1;
  // As the download and progress dialogs do: the work is asked for as the
  // dialog shows, and ends the dialog.
  QTimer::singleShot(0, &dialog, [&] {
    platform::WhenOnScreen(dialog, [&] {
      ++runs;
      paintsAtWork = dialog.paints;
      dialog.accept();
    });
  });
  dialog.exec();
  EXPECT_EQ(runs, 1);
  EXPECT_GT(paintsAtWork, 0);

  // A window gone before its exposure takes its pending work with it.
  auto gone = std::make_unique<QWidget>();
  gone->show();
  platform::WhenOnScreen(*gone, [&] { ++runs; });
  gone.reset();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

// The manual clock, asking for one repaint of a window part-way through the
// waits made on it, as the window system does when it exposes the window.
class ExposingClock : public platform::ManualClock {
 public:
  void Sleep(std::chrono::milliseconds ms) override {
    ManualClock::Sleep(ms);
    if (window && TotalSlept() >= std::chrono::milliseconds(1500) && !asked) {
      asked = true;
      window->update();
    }
  }
  QPointer<QWidget> window;
  bool asked = false;
};

class SplashHoldTest : public MainWindowFixture {
 protected:
  void SetUp() override { platform::SetClock(&clock); }
  void TearDown() override { platform::SetClock(&clock_); }
  ExposingClock clock;
};

TEST_F(SplashHoldTest, TheSplashIsPaintedAgainDuringItsHoldWhichKeepsItsLength) {
  Counted<frmSplash> splash;
  splash.show();
  ASSERT_TRUE(platform::WaitUntilOnScreen(splash));
  const int before = splash.paints;
  clock.window = &splash;
  splash.Unload();
  EXPECT_TRUE(clock.asked);
  EXPECT_GT(splash.paints, before);
  EXPECT_GT(clock.TotalSlept(), kSplashHold);
  EXPECT_LE(clock.TotalSlept(), kSplashHold + std::chrono::milliseconds(2));
  EXPECT_FALSE(splash.isVisible());
}

}  // namespace
