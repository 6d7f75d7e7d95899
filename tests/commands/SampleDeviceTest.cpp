// The device scripts/run plays with no Daxomer plugged in: a sample named by
// VANTREL_SAMPLE_DEVICE, or an image file named by its path, played as it
// is; a name or path that finds no image stops scripts/run with one line,
// before the emulator or the program is started. An image of the user's own
// kept in the installation's samples/ outlives a reinstall. The choice is
// looked at only when the emulator is about to start: with a device plugged
// in already it is ignored, with one line (a real device: tests/commands/
// mockedbus).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "SampleDeviceRun.h"
#include "TiedProcess.h"

namespace fs = std::filesystem;
using vt::test::LastLine;
using vt::test::SampleDeviceChoice;

namespace {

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

// An emulated device the user plugged in already is the one read: a choice
// left set, even one that finds no image, is ignored with one line, and no
// second emulator starts.
TEST_F(SampleDeviceChoice, AChoiceLeftSetIsIgnoredWithAnEmulatedDevicePluggedInAlready) {
  MakeImperialImage(work_.Path() / "mine.img");
  const pid_t mine = vt::test::StartTiedProcess({(vt::test::StageDir() / "app" / "daxomer-emulator").string(),
                                                 "--image", (work_.Path() / "mine.img").string(), "--dir",
                                                 devices_.Path().string(), "--name", "mine"});
  ASSERT_GT(mine, 0);
  for (int i = 0; i < 500 && !fs::exists(devices_.Path() / "mine.sock"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const Outcome run = RunScript(work_.Path(), "nosuch");
  const bool secondEmulator = fs::exists(devices_.Path() / "sample.sock");
  kill(mine, SIGTERM);
  waitpid(mine, nullptr, 0);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("An emulated Daxomer is plugged in already (" + devices_.Path().string() +
                            "): VANTREL_SAMPLE_DEVICE=nosuch is ignored and no device emulator is started.\n"),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(run.programStarted);
  EXPECT_NE(run.download.find(kOurDevice), std::string::npos) << run.download;
  EXPECT_FALSE(secondEmulator);
  EXPECT_FALSE(fs::exists(home_ / "log" / "device-emulator.pid"));
}

}  // namespace
