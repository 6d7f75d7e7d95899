// The device scripts/run plays with no Daxomer plugged in: a sample named by
// VANTREL_SAMPLE_DEVICE, or an image file named by its path, played as it
// is; a name or path that finds no image stops scripts/run with one line,
// before the emulator or the program is started. An image of the user's own
// kept in the installation's samples/ outlives a reinstall.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "ShellCommand.h"
#include "TempTree.h"

namespace fs = std::filesystem;
using vt::test::ShellQuoted;

namespace {

std::string Quoted(const fs::path& p) { return ShellQuoted(p.string()); }

std::string LastLine(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text.substr(text.rfind('\n') + 1);
}

// A checkout whose scripts/run builds nothing and installs a tree of the
// real build in which the program's place is taken by a stand-in: it
// downloads the device the set-up plugged in with the installed daxomer-csv,
// into the folder VT_TEST_MARKS names.
class SampleDeviceChoice : public testing::Test {
 protected:
  void SetUp() override {
    const fs::path scripts = root_.Path() / "checkout" / "scripts";
    fs::create_directories(scripts);
    fs::copy(vt::test::SourceDir() / "scripts" / "run.d", scripts / "run.d", fs::copy_options::recursive);
    for (const char* script : {"run", "install"})
      fs::copy_file(vt::test::SourceDir() / "scripts" / script, scripts / script);
    for (const char* step : {"deps", "build"}) {
      vt::test::WriteFile(scripts / step, "#!/bin/sh\n");
      fs::permissions(scripts / step, fs::perms::owner_all);
    }
    const fs::path stage = root_.Path() / "build" / "stage";
    fs::create_directories(stage.parent_path());
    // Hard links where the file system allows them; the stand-in replaces
    // its link, never writing through it.
    ASSERT_EQ(vt::test::RunShellCommand("cp -al " + Quoted(vt::test::StageDir()) + " " + Quoted(stage) +
                                        " 2>/dev/null || cp -a " + Quoted(vt::test::StageDir()) + " " + Quoted(stage))
                  .status,
              0);
    fs::remove(stage / "app" / "Vantrel");
    vt::test::WriteFile(stage / "app" / "Vantrel",
                        "#!/bin/sh\n./daxomer-csv \"$VT_TEST_MARKS/download.csv\" >/dev/null 2>&1\n"
                        "touch \"$VT_TEST_MARKS/program-started\"\n");
    fs::permissions(stage / "app" / "Vantrel", fs::perms::owner_all);
  }

  struct Outcome {
    int status = -1;
    std::string output;
    bool programStarted = false;
    std::string download;  // the CSV the stand-in downloaded
  };

  // scripts/run started in `from`, with VANTREL_SAMPLE_DEVICE set to `choice`
  // (unset when empty), into the installation `home_`.
  Outcome RunScript(const fs::path& from, const std::string& choice) {
    vt::test::TempDir marks;
    const auto result = vt::test::RunShellCommand(
        "cd " + Quoted(from) +
        " && env -u DISPLAY -u WAYLAND_DISPLAY -u VANTREL_USB_VENDOR_ID -u VANTREL_USB_PRODUCT_ID"
        " -u VANTREL_USB_BACKENDS -u VANTREL_SAMPLE_DEVICE QT_QPA_PLATFORM=offscreen" +
        (choice.empty() ? "" : " VANTREL_SAMPLE_DEVICE=" + ShellQuoted(choice)) + " VANTREL_HOME=" + Quoted(home_) +
        " VANTREL_DEVICE_DIR=" + Quoted(devices_.Path()) + " BUILD_DIR=" + Quoted(root_.Path() / "build") +
        " VT_TEST_MARKS=" + Quoted(marks.Path()) + " timeout 120 bash " +
        Quoted(root_.Path() / "checkout" / "scripts" / "run") + " 2>&1");
    // The emulator scripts/run stopped unplugs within a moment: the next run
    // must not find it still plugged in.
    for (int i = 0; i < 100 && fs::exists(devices_.Path() / "sample.sock"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return {result.status, result.output, fs::exists(marks.Path() / "program-started"),
            vt::test::ReadFile(marks.Path() / "download.csv")};
  }

  // A path as scripts/run names it: absolute, its links resolved.
  static std::string Named(const fs::path& path) { return fs::weakly_canonical(path).string(); }

  // An imperial English device made with the installed daxomer-image.
  static void MakeImperialImage(const fs::path& image) {
    ASSERT_EQ(vt::test::RunShellCommand(Quoted(vt::test::StageDir() / "app" / "daxomer-image") + " " + Quoted(image) +
                                        " kind=VERO_NORMAL lang=ENG unit=1 cpu=IMP001 days=10 >/dev/null")
                  .status,
              0);
  }

  vt::test::TempDir root_;
  vt::test::TempDir work_;
  vt::test::TempDir devices_;
  fs::path home_ = work_.Path() / "vantrel";
};

constexpr const char* kOurDevice = "CPU No:IMP001";

TEST_F(SampleDeviceChoice, NoImageFoundStopsInOneLineBeforeAnythingStarts) {
  const fs::path from = work_.Path() / "here";
  fs::create_directories(from);
  struct Case {
    const char* choice;
    std::string line;  // how the last line begins
  } cases[] = {
      {"nosuch", "device-emulator.sh: no sample device \"nosuch\"; the samples are "},
      {"./missing.img", "device-emulator.sh: no device image to read at " + Named(from / "missing.img") + " "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    const Outcome run = RunScript(from, c.choice);
    EXPECT_EQ(run.status, 1) << run.output;
    const std::string line = LastLine(run.output);
    EXPECT_EQ(line.rfind(c.line, 0), 0u) << line;
    EXPECT_NE(line.find("nothing was started"), std::string::npos) << line;
    if (c.line.find("the samples are") != std::string::npos) {
      for (const auto& sample : fs::directory_iterator(vt::test::StageDir() / "samples"))
        EXPECT_NE(line.find(sample.path().stem().string()), std::string::npos) << line;
    }
    EXPECT_FALSE(run.programStarted);
    EXPECT_TRUE(fs::is_empty(devices_.Path())) << "an emulator was started";
    EXPECT_FALSE(fs::exists(home_ / "log" / "device-emulator.pid"));
  }
}

TEST_F(SampleDeviceChoice, AnImageNamedByItsPathIsPlayedAsItIs) {
  const fs::path from = work_.Path() / "my images";
  fs::create_directories(from);
  MakeImperialImage(from / "imperial.img");
  struct Case {
    fs::path startedIn;
    std::string choice;
  } cases[] = {
      {from, "./imperial.img"},
      {fs::temp_directory_path(), (from / "imperial.img").string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    const Outcome run = RunScript(c.startedIn, c.choice);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("the device emulator plays a sample device, " + Named(from / "imperial.img") + " "),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(run.programStarted);
    EXPECT_NE(run.download.find(kOurDevice), std::string::npos) << run.download;
    EXPECT_FALSE(fs::exists(home_ / "log" / "device-emulator.pid")) << "the emulator ends with the program";
  }
}

TEST_F(SampleDeviceChoice, AnImageOfTheUsersOwnInSamplesOutlivesAReinstall) {
  const Outcome first = RunScript(work_.Path(), "");
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.output.find("plays a sample device, " + Named(home_ / "samples" / "vero-normal-jpn.img")),
            std::string::npos)
      << first.output;
  EXPECT_EQ(first.download.find(kOurDevice), std::string::npos);

  MakeImperialImage(home_ / "samples" / "mine.img");
  const Outcome again = RunScript(work_.Path(), "mine");  // installs again
  EXPECT_EQ(again.status, 0) << again.output;
  EXPECT_TRUE(fs::exists(home_ / "samples" / "mine.img"));
  EXPECT_TRUE(fs::exists(home_ / "samples" / "vero-normal-jpn.img"));
  EXPECT_NE(again.download.find(kOurDevice), std::string::npos) << again.download;
}

}  // namespace
