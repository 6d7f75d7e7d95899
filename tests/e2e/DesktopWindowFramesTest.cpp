// The program's windows where a desktop shows them: the installed program
// in each edition under an X server with a reparenting window manager, read
// from the server as a user sees it. The main window's whole frame, title
// bar included, is the size class's size at the work area's top-left corner
// (class "2" on a screen of 1280 x 1024, whose work area is the whole screen:
// the desktop has no panel) and so lies inside the screen; the plan chart
// window's frame opens exactly where the plan dialog's frame stands. Once
// more with every core kept busy, since a window manager's exchanges depend
// on timing. The screen as the server holds it is saved (desktop-*.png).
#include <gtest/gtest.h>


#include "EditionRun.h"
#include "ReferencePicture.h"

using namespace e2e;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << "," << p.y(); }
QT_END_NAMESPACE

namespace {

// The frame once two reads 100 ms apart agree: the window manager frames,
// places and sizes a window in steps.
QRect SettledFrame(vt::test::X11Session& x, unsigned window) {
  QRect last = x.Frame(window);
  for (int i = 0; i < 50; ++i) {
    std::this_thread::sleep_for(100ms);
    const QRect now = x.Frame(window);
    if (now == last && !now.isEmpty()) return now;
    last = now;
  }
  return last;
}

// Waits until the program's record places the window where the server has
// it: the window manager moves a window as it frames it, and a click aimed
// by an earlier record misses.
bool RecordedWhereShown(const EditionRun& run, vt::test::X11Session& x, const std::string& kind, unsigned window) {
  for (int i = 0; i < 100; ++i) {
    const ShownRecord record = run.Record();
    const ShownRecord::Window* w = record.Find(kind);
    if (w && w->place == x.Area(window)) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

// The screen once a fifth of `area` shows something else than `before` and
// two reads 300 ms apart agree: a window is drawn after the window manager
// has framed and shown it, until then its area shows what was there.
QImage ScreenDrawnIn(vt::test::X11Session& x, const QImage& before, const QRect& area) {
  QImage last = x.Screen();
  for (int i = 0; i < 100; ++i) {
    std::this_thread::sleep_for(300ms);
    QImage now = x.Screen();
    if (now == last && vt::test::DifferentShare(now.copy(area), before.copy(area), 16) > 0.2) break;
    last = std::move(now);
  }
  return last;
}

void SaveScreen(const QImage& screen, const std::string& name) {
  ASSERT_FALSE(screen.isNull()) << "no framebuffer";
  screen.save(QString::fromStdString((fs::path(VT_BINARY_DIR) / "tests" / ("desktop-" + name + ".png")).string()));
}

class DesktopWindowFrames : public ::testing::TestWithParam<const char*> {};  // "ja", "en"

TEST_P(DesktopWindowFrames, TheMainWindowFillsItsScreenAndThePlanChartOpensOnThePlanDialog) {
  const std::string name = GetParam();
  EditionRun run(name == "en", "C.UTF-8");
  run.Install();
  ProgramDisplay x(1280, 1024, vt::test::Desktop::WindowManager);
  ASSERT_TRUE(x.Ok()) << "Xvfb did not start";
  ASSERT_TRUE(x.HasWindowManager()) << "no window manager";
  ASSERT_TRUE(run.Start(x));

  const QRect screen(0, 0, 1280, 1024);
  const unsigned main = run.Main();
  const QRect frame = SettledFrame(x, main);
  EXPECT_EQ(frame, screen);
  EXPECT_TRUE(screen.contains(frame));
  const QRect area = x.Area(main);
  EXPECT_TRUE(frame.contains(area));
  EXPECT_GT(area.top(), frame.top()) << "no title bar: the window is not framed";
  SaveScreen(x.Screen(), "main-window-" + name);
  ASSERT_TRUE(RecordedWhereShown(run, x, "frmTerminal", main));

  ASSERT_TRUE(run.Click("frmTerminal/btnSimulation"));
  ASSERT_TRUE(run.WaitFor("frmSimulationWeight", 10s)) << vt::test::ReadFile(run.Root() / "log/trace.log");
  const unsigned dialog = run.Record().Find("frmSimulationWeight")->id;
  const QRect dialogFrame = SettledFrame(x, dialog);
  EXPECT_EQ(dialogFrame.center(), frame.center()) << "the dialog is centred over the main window";
  ASSERT_TRUE(RecordedWhereShown(run, x, "frmSimulationWeight", dialog));
  const QImage withDialog = x.Screen();
  ASSERT_TRUE(run.Click("frmSimulationWeight/btnGraph"));
  ASSERT_TRUE(run.WaitFor("frmSimulationGraph", 10s)) << vt::test::ReadFile(run.Root() / "log/trace.log");
  const unsigned chart = run.Record().Find("frmSimulationGraph")->id;
  EXPECT_EQ(SettledFrame(x, chart), dialogFrame);
  SaveScreen(ScreenDrawnIn(x, withDialog, x.Area(chart)), "plan-chart-" + name);

  run.CloseOthers();
  run.End();
}

INSTANTIATE_TEST_SUITE_P(Editions, DesktopWindowFrames, ::testing::Values("ja", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
