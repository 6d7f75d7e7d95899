// gtest main for the window tests: a headless QApplication exists for the
// whole run and the window side's seams are installed, as the program does
// at start. Its offscreen windows get no frame, as on a screen without a
// window manager (the desktop tests run under a real one): the offscreen
// platform otherwise draws a frame of 2 pixels around each window, which
// the windows' placement by their frames would take from their own areas.
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "TestMain.h"
#include "widgets/WindowSeams.h"

namespace {

// The offscreen platform's settings as it has them by default (one screen
// of 800 x 800 at 96 dots per inch), without the frames.
constexpr char kOffscreenWithoutFrames[] =
    R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [)"
    R"({"name": "", "x": 0, "y": 0, "width": 800, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// The settings file, named in the platform's name (which Qt splits at
// colons: the temporary folder's path holds none).
std::filesystem::path WriteOffscreenSettings() {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("vt-offscreen-" + std::to_string(getpid()) + ".json");
  std::ofstream(file) << kOffscreenWithoutFrames;
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::filesystem::path settings;
  if (std::string(std::getenv("QT_QPA_PLATFORM")) == "offscreen") {
    settings = WriteOffscreenSettings();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + settings.string()).c_str(), 1);
  }
  QApplication app(argc, argv);
  if (!settings.empty()) {
    std::error_code ignored;
    std::filesystem::remove(settings, ignored);  // read when the application started
    setenv("QT_QPA_PLATFORM", "offscreen", 1);   // for the programs the tests start
  }
  platform::InstallWindowSeams();
  return vt::test::RunAllTestsWithStateReset(argc, argv);
}
