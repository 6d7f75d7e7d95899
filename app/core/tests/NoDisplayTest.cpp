// Started where there is no display, the program says so in one line and
// ends with a failure status, before the window system library is loaded;
// scripts/run says so before it installs packages or builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShellCommand.h"
#include "TempTree.h"

namespace {

vt::test::CommandResult Start(const std::string& environment) {
  const std::string program = (vt::test::StageDir() / "app" / "Vantrel").string();
  return vt::test::RunShellCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + environment + " " +
                                   vt::test::ShellQuoted(program) + " 2>&1");
}

TEST(NoDisplay, OneClearLineAndAFailureStatus) {
  for (const char* environment : {"", "DISPLAY=:97"}) {
    const auto o = Start(environment);
    EXPECT_EQ(o.status, 1) << environment;
    ASSERT_FALSE(o.output.empty()) << environment;
    EXPECT_EQ(o.output.find('\n'), o.output.size() - 1) << "one line: " << o.output;
    EXPECT_EQ(o.output.rfind("Vantrel: no display", 0), 0u) << o.output;
  }
}

TEST(NoDisplay, ScriptsRunSaysSoBeforeItBuilds) {
  // A copy of scripts/run whose package and build steps only leave a mark.
  vt::test::TempDir checkout;
  const auto scripts = checkout.Path() / "scripts";
  std::filesystem::create_directories(scripts);
  std::filesystem::copy_file(vt::test::SourceDir() / "scripts" / "run", scripts / "run");
  for (const char* step : {"deps", "build"}) {
    vt::test::WriteFile(scripts / step, "#!/bin/sh\ntouch \"$(dirname \"$0\")/../" + std::string(step) + "-ran\"\n");
    std::filesystem::permissions(scripts / step, std::filesystem::perms::owner_all);
  }
  for (const char* environment : {"", "DISPLAY=:97"}) {
    const auto o = vt::test::RunShellCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                             std::string(environment) + " bash " +
                                             vt::test::ShellQuoted((scripts / "run").string()) + " 2>&1");
    EXPECT_EQ(o.status, 1) << environment;
    EXPECT_EQ(o.output.rfind("scripts/run: no display", 0), 0u) << o.output;
    EXPECT_EQ(o.output.find('\n'), o.output.size() - 1) << "one line: " << o.output;
    EXPECT_FALSE(std::filesystem::exists(checkout.Path() / "deps-ran")) << environment;
    EXPECT_FALSE(std::filesystem::exists(checkout.Path() / "build-ran")) << environment;
  }
}

}  // namespace
