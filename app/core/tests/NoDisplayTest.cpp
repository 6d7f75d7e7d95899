// Started where there is no display, the program says so in one line and
// ends with a failure status, before the window system library is loaded.
#include <gtest/gtest.h>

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

}  // namespace
