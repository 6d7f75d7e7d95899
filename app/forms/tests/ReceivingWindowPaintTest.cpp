// The two download windows as the screen shows them at the moment each
// opens the device, and the day download's window in the middle of its
// download, in each language: the emulated device holds the open (and one
// packet of the second day) while another thread reads the screen (the
// window's own thread is blocked then), and the window's status text, its
// progress and, in the day download, its animation must already be there.
// On a desktop (a window manager; tests/support/desktop-run.sh) the screen
// is the X server's framebuffer, as a user sees it; without one, the window
// as the X server holds it.
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "DownloadFixture.h"
#include "ScreenFramebuffer.h"
#include "ScreenSearch.h"
#include "core/QVFormCommonSln.h"
#include "testsupport/core/LanguageSet.h"

namespace fs = std::filesystem;
using devimage::Kind;

namespace {

// What a window shows, as it paints itself: its status text and animation
// before its step runs, its progress bar as last set.
struct WindowFace {
  std::string name;
  WId id = 0;
  QRect statusRect;
  QImage status;
  QRect pictureRect;  // where the animation's frame lies; empty: no animation
  QRect barRect;
  QImage bar;
};

// One moment the device holds the window's thread, and the screen then.
struct Moment {
  size_t window;  // index of the window, in the order they open
  const char* what;
  WindowFace face;
  QImage screen;
};

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// True when one of `frames` lies at `at` in `screen`: every opaque pixel of
// the frame is there (the window's colour shows through the clear ones).
bool HoldsAFrame(const QImage& screen, const QRect& at, const std::vector<QImage>& frames) {
  for (const QImage& frame : frames) {
    bool whole = frame.size() == at.size();
    for (int y = 0; whole && y < frame.height(); ++y)
      for (int x = 0; whole && x < frame.width(); ++x) {
        const QRgb p = frame.pixel(x, y);
        whole = qAlpha(p) < 255 || (screen.pixel(at.x() + x, at.y() + y) & 0xFFFFFF) == (p & 0xFFFFFF);
      }
    if (whole) return true;
  }
  return false;
}

// Where the window lies on `screen`, found by its status text; none when
// the status is nowhere.
std::optional<QPoint> WindowOrigin(const QImage& screen, const WindowFace& face) {
  const auto status = vt::test::FindOnScreen(screen, face.status);
  if (!status) return std::nullopt;
  return *status - face.statusRect.topLeft();
}

bool ShowsItsProgress(const QImage& screen, const WindowFace& face, QPoint origin) {
  return Rgb(screen).copy(face.barRect.translated(origin)) == face.bar;
}

// The screen while the window's thread is held. On a desktop the X server
// may still be drawing what it was sent before the hold, so the screen is
// read again until the window's status and progress show, for a little
// while: the window itself can draw nothing more then.
QImage ScreenAtHold(const WindowFace& face) {
  if (vt::test::DesktopScreen().isNull())
    return face.id ? QGuiApplication::primaryScreen()->grabWindow(face.id).toImage() : QImage();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  for (;;) {
    const QImage screen = vt::test::DesktopScreen();
    const auto origin = WindowOrigin(screen, face);
    if ((origin && ShowsItsProgress(screen, face, *origin)) || std::chrono::steady_clock::now() > until) return screen;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

class ReceivingWindowPaint : public vt::test::DownloadTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    DownloadTest::SetUp();
    vt::test::UseLanguageSet(GetParam());
    LoadCommonFormat();  // the windows' colours
    const fs::path animation = vt::test::StageDir() / "app" / "receiving.gif";
    fs::copy_file(animation, db_->Tree().App() / "receiving.gif");
    QImageReader reader(QString::fromStdString(animation.string()));
    for (QImage frame; reader.read(&frame);) frames_.push_back(frame.convertToFormat(QImage::Format_ARGB32));
    ASSERT_FALSE(frames_.empty());
  }

  static WindowFace FaceOf(QDialog& dialog) {
    WindowFace face{dialog.objectName().toStdString(), dialog.winId()};
    const auto* status = dialog.findChild<QLabel*>("lblTransferStatus");
    face.statusRect = status->geometry();
    face.status = Rgb(dialog.grab(face.statusRect).toImage());
    if (const auto* picture = dialog.findChild<QLabel*>("webDownloadAnime"); picture && picture->movie()) {
      const QRect frame = picture->movie()->frameRect();
      face.pictureRect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frame.size(), picture->contentsRect())
                             .translated(picture->pos());
    }
    auto* bar = dialog.findChild<QProgressBar*>("progressTransfer");
    face.barRect = bar->geometry();
    face.bar = Rgb(dialog.grab(face.barRect).toImage());
    return face;
  }

  std::vector<QImage> frames_;
};

TEST_P(ReceivingWindowPaint, EachWindowIsOnTheScreenWhenItOpensTheDeviceAndWhileItDownloads) {
  RegisterUser("U000000001", "DX0001");
  devimage::Description d;
  d.kind = Kind::VeroNormal;
  d.language = std::string(GetParam()) == "0" ? devimage::Language::Japanese : devimage::Language::English;
  d.cpuNo = "DX0001";
  d.days = 3;
  d.startDate = {2026, 12, 1};
  const auto image = devimage::BuildImage(d);
  // Every open is held, and the first packet of the second day read (in
  // slot 2: slots count from 1).
  const int secondDay = vt::test::SlotBlocks(d.kind, 2).front();
  PluggedDevice device(image.memory, {"hold-open", "hold-read:packet=1:times=1:block=" + std::to_string(secondDay)});
  ASSERT_TRUE(device.Plugged());
  // The screen is read while the device holds the thread: the host must wait.
  setenv("VANTREL_USB_TIMEOUT_MS", "20000", 1);

  std::mutex mu;
  std::vector<WindowFace> faces;  // as each window last painted itself
  std::vector<Moment> moments{{0, "opens the device"}, {1, "opens the device"}, {1, "downloads its days"}};
  std::thread reader([&] {
    for (size_t m = 0; m < moments.size(); ++m) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
      while (device.Holds() <= static_cast<int>(m) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (device.Holds() <= static_cast<int>(m)) return;
      WindowFace face;
      {
        std::lock_guard<std::mutex> lock(mu);
        if (faces.size() > moments[m].window) face = faces[moments[m].window];
      }
      const QImage screen = ScreenAtHold(face);
      {
        std::lock_guard<std::mutex> lock(mu);
        moments[m].face = face;
        moments[m].screen = screen;
      }
      device.Release();
    }
  });
  const Flag done = Download([&](QDialog& dialog) {
    WindowFace face = FaceOf(dialog);
    size_t index = 0;
    {
      std::lock_guard<std::mutex> lock(mu);
      index = faces.size();
      faces.push_back(std::move(face));
    }
    // The bar as the window paints it after each step of its progress:
    // read once the bar has taken its new value and drawn it (a rendering
    // made inside the change would stand for the bar's own repaint).
    auto* bar = dialog.findChild<QProgressBar*>("progressTransfer");
    QObject::connect(
        bar, &QProgressBar::valueChanged, bar,
        [&, bar, index] {
          const QImage now = Rgb(bar->window()->grab(bar->geometry()).toImage());
          std::lock_guard<std::mutex> lock(mu);
          faces[index].bar = now;
        },
        Qt::QueuedConnection);
  });
  reader.join();

  ASSERT_EQ(done, kTrue) << BoxesText();
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0].name, "frmRecvManagement");
  EXPECT_EQ(faces[1].name, "frmRecvData");
  EXPECT_FALSE(faces[1].pictureRect.isEmpty()) << "the day download shows its animation";
  const bool desktop = !vt::test::DesktopScreen().isNull();
  for (const Moment& moment : moments) {
    const WindowFace& face = moment.face;
    SCOPED_TRACE(face.name + " " + moment.what);
    ASSERT_FALSE(moment.screen.isNull()) << "the window had not reached the screen when the device held it";
    const QImage seen = Rgb(moment.screen);
    if (desktop && &moment == &moments.back()) {
      const std::string name = std::string("receiving-on-screen-") + GetParam() + ".png";
      seen.save(QString::fromStdString((fs::path(VT_BINARY_DIR) / "tests" / name).string()));
    }
    const auto origin = WindowOrigin(seen, face);
    ASSERT_TRUE(origin.has_value()) << "its status text";
    EXPECT_TRUE(ShowsItsProgress(seen, face, *origin)) << "its progress";
    EXPECT_TRUE(face.pictureRect.isEmpty() || HoldsAFrame(seen, face.pictureRect.translated(*origin), frames_))
        << "its animation";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ReceivingWindowPaint, ::testing::Values("0", "1"),
                         [](const auto& info) { return std::string(info.param) == "0" ? "ja" : "en"; });

}  // namespace
