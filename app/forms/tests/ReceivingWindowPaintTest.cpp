// The two download windows as the screen shows them at the moment each
// opens the device, in each language: the emulated device holds the open
// while another thread reads the screen (the window's own thread is blocked
// in the open then), and the window's status text and, in the day
// download, its animation must already be there.
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QStyle>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "DownloadFixture.h"
#include "core/QVFormCommonSln.h"
#include "testsupport/core/LanguageSet.h"

namespace fs = std::filesystem;
using devimage::Kind;

namespace {

// What a window shows before its step runs, as it paints itself.
struct WindowFace {
  std::string name;
  WId id = 0;
  QRect statusRect;
  QImage status;
  QRect pictureRect;  // where the animation's frame lies; empty: no animation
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
    return face;
  }

  std::vector<QImage> frames_;
};

TEST_P(ReceivingWindowPaint, EachWindowIsOnTheScreenWhenItOpensTheDevice) {
  RegisterUser("U000000001", "DX0001");
  devimage::Description d;
  d.kind = Kind::VeroNormal;
  d.language = std::string(GetParam()) == "0" ? devimage::Language::Japanese : devimage::Language::English;
  d.cpuNo = "DX0001";
  d.days = 3;
  d.startDate = {2026, 12, 1};
  const auto image = devimage::BuildImage(d);
  PluggedDevice device(image.memory, {"hold-open"});
  ASSERT_TRUE(device.Plugged());
  // The screen is read while the device holds the open: the host must wait.
  setenv("VANTREL_USB_TIMEOUT_MS", "20000", 1);

  std::mutex mu;
  std::vector<WindowFace> faces;
  std::vector<QImage> screens;
  QScreen* screen = QGuiApplication::primaryScreen();
  // One held open per window, in the order the windows open.
  std::thread reader([&] {
    for (int held = 1; held <= 2; ++held) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
      while (device.Holds() < held && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (device.Holds() < held) return;
      WId id = 0;
      {
        std::lock_guard<std::mutex> lock(mu);
        if (faces.size() >= static_cast<size_t>(held)) id = faces[held - 1].id;
      }
      const QImage seen = id ? screen->grabWindow(id).toImage() : QImage();
      {
        std::lock_guard<std::mutex> lock(mu);
        screens.push_back(seen);
      }
      device.Release();
    }
  });
  const Flag done = Download([&](QDialog& dialog) {
    WindowFace face = FaceOf(dialog);
    std::lock_guard<std::mutex> lock(mu);
    faces.push_back(std::move(face));
  });
  reader.join();

  ASSERT_EQ(done, kTrue) << BoxesText();
  ASSERT_EQ(faces.size(), 2u);
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(faces[0].name, "frmRecvManagement");
  EXPECT_EQ(faces[1].name, "frmRecvData");
  EXPECT_FALSE(faces[1].pictureRect.isEmpty()) << "the day download shows its animation";
  for (size_t i = 0; i < faces.size(); ++i) {
    const WindowFace& face = faces[i];
    SCOPED_TRACE(face.name);
    const QImage seen = Rgb(screens[i]);
    ASSERT_FALSE(seen.isNull()) << "the window had not reached the screen when the device was opened";
    EXPECT_TRUE(seen.copy(face.statusRect) == face.status) << "its status text";
    EXPECT_TRUE(face.pictureRect.isEmpty() || HoldsAFrame(seen, face.pictureRect, frames_)) << "its animation";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ReceivingWindowPaint, ::testing::Values("0", "1"),
                         [](const auto& info) { return std::string(info.param) == "0" ? "ja" : "en"; });

}  // namespace
