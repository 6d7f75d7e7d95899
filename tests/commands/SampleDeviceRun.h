#pragma once
// The runs of scripts/run the sample-device tests make: a checkout whose
// scripts/run builds nothing and installs a tree of the real build in which
// the program's place is taken by a stand-in that downloads the device the
// set-up left plugged in.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "ShellCommand.h"
#include "TempTree.h"

namespace vt::test {

namespace fs = std::filesystem;

inline std::string Quoted(const fs::path& p) { return ShellQuoted(p.string()); }

inline std::string LastLine(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text.substr(text.rfind('\n') + 1);
}

// The stand-in downloads with the installed daxomer-csv into the folder
// VT_TEST_MARKS names, and leaves a mark there that it was started.
class SampleDeviceChoice : public testing::Test {
 protected:
  void SetUp() override {
    const fs::path scripts = root_.Path() / "checkout" / "scripts";
    fs::create_directories(scripts);
    fs::copy(SourceDir() / "scripts" / "run.d", scripts / "run.d", fs::copy_options::recursive);
    for (const char* script : {"run", "install"}) fs::copy_file(SourceDir() / "scripts" / script, scripts / script);
    for (const char* step : {"deps", "build"}) {
      WriteFile(scripts / step, "#!/bin/sh\n");
      fs::permissions(scripts / step, fs::perms::owner_all);
    }
    const fs::path stage = root_.Path() / "build" / "stage";
    fs::create_directories(stage.parent_path());
    // Hard links where the file system allows them; the stand-in replaces
    // its link, never writing through it.
    ASSERT_EQ(RunShellCommand("cp -al " + Quoted(StageDir()) + " " + Quoted(stage) + " 2>/dev/null || cp -a " +
                              Quoted(StageDir()) + " " + Quoted(stage))
                  .status,
              0);
    fs::remove(stage / "app" / "Vantrel");
    WriteFile(stage / "app" / "Vantrel",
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
  // (unset when empty), into the installation `home_`; `environment` adds
  // settings of the run's own ("NAME=value ...", quoted for the shell).
  Outcome RunScript(const fs::path& from, const std::string& choice, const std::string& environment = "") {
    TempDir marks;
    const auto result =
        RunShellCommand("cd " + Quoted(from) +
                        " && env -u DISPLAY -u WAYLAND_DISPLAY -u VANTREL_USB_VENDOR_ID -u VANTREL_USB_PRODUCT_ID"
                        " -u VANTREL_USB_BACKENDS -u VANTREL_SAMPLE_DEVICE QT_QPA_PLATFORM=offscreen " +
                        environment + (choice.empty() ? "" : " VANTREL_SAMPLE_DEVICE=" + ShellQuoted(choice)) +
                        " VANTREL_HOME=" + Quoted(home_) + " VANTREL_DEVICE_DIR=" + Quoted(devices_.Path()) +
                        " BUILD_DIR=" + Quoted(root_.Path() / "build") + " VT_TEST_MARKS=" + Quoted(marks.Path()) +
                        " timeout 120 bash " + Quoted(root_.Path() / "checkout" / "scripts" / "run") + " 2>&1");
    // The emulator scripts/run stopped unplugs within a moment: the next run
    // must not find it still plugged in.
    for (int i = 0; i < 100 && fs::exists(devices_.Path() / "sample.sock"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return {result.status, result.output, fs::exists(marks.Path() / "program-started"),
            ReadFile(marks.Path() / "download.csv")};
  }

  // A path as scripts/run names it: absolute, its links resolved.
  static std::string Named(const fs::path& path) { return fs::weakly_canonical(path).string(); }

  // The line of the downloaded CSV that names the device MakeImperialImage
  // makes.
  static constexpr const char* kOurDevice = "CPU No:IMP001";

  // An imperial English device made with the installed daxomer-image.
  static void MakeImperialImage(const fs::path& image) {
    ASSERT_EQ(RunShellCommand(Quoted(StageDir() / "app" / "daxomer-image") + " " + Quoted(image) +
                              " kind=VERO_NORMAL lang=ENG unit=1 cpu=IMP001 days=10 >/dev/null")
                  .status,
              0);
  }

  TempDir root_;
  TempDir work_;
  TempDir devices_;
  fs::path home_ = work_.Path() / "vantrel";
};

}  // namespace vt::test
