// Started where there is no display, the program says so in one line and
// ends with a failure status, before the window system library is loaded.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "TempTree.h"

namespace {

struct Outcome {
  int status = -1;
  std::string output;
};

Outcome Start(const std::string& environment) {
  const std::string program = (vt::test::StageDir() / "app" / "Vantrel").string();
  const std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + environment + " '" + program + "' 2>&1";
  Outcome o;
  std::FILE* p = ::popen(command.c_str(), "r");
  if (!p) return o;
  char buf[4096];
  while (const std::size_t n = std::fread(buf, 1, sizeof buf, p)) o.output.append(buf, n);
  const int status = ::pclose(p);
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

TEST(NoDisplay, OneClearLineAndAFailureStatus) {
  for (const char* environment : {"", "DISPLAY=:97"}) {
    const Outcome o = Start(environment);
    EXPECT_EQ(o.status, 1) << environment;
    ASSERT_FALSE(o.output.empty()) << environment;
    EXPECT_EQ(o.output.find('\n'), o.output.size() - 1) << "one line: " << o.output;
    EXPECT_EQ(o.output.rfind("Vantrel: no display", 0), 0u) << o.output;
  }
}

}  // namespace
