// The splash as the desktop's screen shows it while it holds the start-up:
// the installed program started under a window manager, in each edition.
// The screen is read from the X server's framebuffer, as a user sees it, a
// few times a second until the main window shows; the splash's picture must
// be there, in the middle of the screen, for most of its hold.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "InstalledTree.h"
#include "ReferencePicture.h"
#include "TiedProcess.h"
#include "X11Session.h"

using namespace e2e;

namespace {

// The splash's size and hold.
constexpr QSize kSplashSize{480, 300};
constexpr auto kHold = 3000ms;

struct Edition {
  const char* code;
  const char* mainTitle;
};

void PrintTo(const Edition& e, std::ostream* out) { *out << "LANG=" << e.code; }

class SplashOnScreen : public ::testing::TestWithParam<Edition> {};

TEST_P(SplashOnScreen, ThePictureIsOnTheScreenForMostOfTheHold) {
  const Edition& e = GetParam();
  StagedCopy tree;
  tree.Configure("COMPACT_DB", "0");
  tree.Configure("LANG", e.code);
  const std::string hook = (vt::test::SourceDir() / "scripts/run.d/20-message-language.sh").string();
  ASSERT_EQ(std::system(("bash '" + hook + "' '" + tree.Root().string() + "'").c_str()), 0);
  ASSERT_TRUE(tree.MakeDatabase());
  const QImage picture = QImage(QString::fromStdString((tree.Root() / "app/picture/splash.png").string()))
                             .scaled(kSplashSize)
                             .convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(picture.isNull());

  ProgramDisplay x(1280, 1024, vt::test::Desktop::WindowManager);
  ASSERT_TRUE(x.Ok() && x.HasWindowManager()) << "no desktop";
  const QRect middle(QPoint((1280 - kSplashSize.width()) / 2, (1024 - kSplashSize.height()) / 2), kSplashSize);

  const auto started = std::chrono::steady_clock::now();
  const pid_t program = vt::test::StartTiedProcess({(tree.Root() / "app/Vantrel").string()});
  ASSERT_GT(program, 0);
  struct Sample {
    std::chrono::milliseconds at;
    bool splash;
  };
  std::vector<Sample> samples;
  QImage seen;
  bool seenSplash = false;
  unsigned window = 0;
  while (window == 0 && std::chrono::steady_clock::now() - started < 30s) {
    const QImage screen = x.Screen();
    const bool splash = !screen.isNull() && vt::test::MeanDifference(screen.copy(middle), picture) < 4.0;
    const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    // The picture kept: the first with the splash, else one from the time
    // it should have shown.
    if ((splash && (seen.isNull() || !seenSplash)) || (seen.isNull() && at >= kHold / 2)) {
      seen = screen;
      seenSplash = splash;
    }
    samples.push_back({at, splash});
    window = x.WaitForWindow(e.mainTitle, 100ms);
  }
  ASSERT_NE(window, 0u) << "no main window; trace:\n" << vt::test::ReadFile(tree.Root() / "log/trace.log");
  x.RequestClose(window);
  EXPECT_EQ(RunToEnd(program, 60s), 0);

  const fs::path out = fs::path(VT_BINARY_DIR) / "tests" / (std::string("splash-on-screen-") + e.code + ".png");
  seen.save(QString::fromStdString(out.string()));
  // From the first sample that shows the splash to the last: most of the
  // hold, with every sample between showing it.
  const auto first = std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.splash; });
  ASSERT_NE(first, samples.end()) << "the splash never showed; the screen: " << out;
  const auto last = std::find_if(samples.rbegin(), samples.rend(), [](const Sample& s) { return s.splash; });
  EXPECT_GE((last->at - first->at).count(), (kHold * 2 / 3).count()) << samples.size() << " samples";
  EXPECT_TRUE(std::all_of(first, last.base(), [](const Sample& s) { return s.splash; }))
      << "the splash left the screen during its hold";
}

INSTANTIATE_TEST_SUITE_P(Editions, SplashOnScreen,
                         ::testing::Values(Edition{"0", "Vantrel - 利用者一覧"}, Edition{"1", "Vantrel - User list"}),
                         [](const auto& info) { return std::string(info.param.code) == "0" ? "ja" : "en"; });

}  // namespace
