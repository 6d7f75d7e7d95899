// Every command-line tool the program installs answers --help and -h with
// its usage on standard output (status 0), and refuses an unknown option
// with its usage on standard error (status 2), writing nothing: no tool
// takes an option for the name of a file it writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "ShellCommand.h"
#include "TempTree.h"

namespace fs = std::filesystem;

namespace {

// The installed tools, by their path in the installation's app/ folder.
const char* const kTools[] = {"chartview", "daxomer-csv",   "daxomer-emulator", "daxomer-image",
                              "dbsetup",   "language-code", "settings-upgrade", "udev/install-udev-rule"};

struct ToolRun {
  int status = -1;
  std::string out, err;
  std::set<std::string> written;  // what appeared in the current folder
};

// Runs the staged tool with `args` in an empty current folder.
ToolRun RunTool(const std::string& tool, const std::string& args) {
  vt::test::TempDir cwd, errors;
  const std::string err = errors / "stderr";
  const auto result = vt::test::RunShellCommand("cd " + vt::test::ShellQuoted(cwd.Path().string()) + " && " +
                                                vt::test::ShellQuoted((vt::test::StageDir() / "app" / tool).string()) +
                                                " " + args + " 2>" + vt::test::ShellQuoted(err) + " </dev/null");
  ToolRun run{result.status, result.output, vt::test::ReadFile(err), {}};
  for (const auto& entry : fs::directory_iterator(cwd.Path())) run.written.insert(entry.path().filename().string());
  return run;
}

std::string Usage(const std::string& tool) { return "usage: " + fs::path(tool).filename().string(); }

TEST(InstalledTools, TheTableNamesEveryInstalledTool) {
  std::set<std::string> installed;
  for (const char* folder : {"", "udev"})
    for (const auto& entry : fs::directory_iterator(vt::test::StageDir() / "app" / folder)) {
      const std::string name = entry.path().filename().string();
      // The program itself is a window, and shared libraries are loaded.
      if (!entry.is_regular_file() || ::access(entry.path().c_str(), X_OK) != 0 || name == "Vantrel" ||
          name.find(".so") != std::string::npos)
        continue;
      installed.insert((fs::path(folder) / name).string());
    }
  EXPECT_EQ(installed, std::set<std::string>(std::begin(kTools), std::end(kTools)));
}

class InstalledTool : public testing::TestWithParam<const char*> {};

TEST_P(InstalledTool, AnswersHelpAndRefusesAnUnknownOption) {
  const std::string tool = GetParam();
  for (const char* asking : {"--help", "-h"}) {
    const ToolRun run = RunTool(tool, asking);
    EXPECT_EQ(run.status, 0) << asking;
    EXPECT_EQ(run.out.rfind(Usage(tool), 0), 0u) << asking << ": " << run.out;
    EXPECT_EQ(run.err, "") << asking;
    EXPECT_TRUE(run.written.empty()) << asking << " wrote " << *run.written.begin();
  }
  for (const char* unknown : {"--nosuch", "-x", "-"}) {
    const ToolRun run = RunTool(tool, unknown);
    EXPECT_EQ(run.status, 2) << unknown;
    EXPECT_EQ(run.out, "") << unknown;
    EXPECT_NE(run.err.find(Usage(tool)), std::string::npos) << unknown << ": " << run.err;
    EXPECT_NE(run.err.find(unknown), std::string::npos) << unknown << ": " << run.err;
    EXPECT_TRUE(run.written.empty()) << unknown << " wrote " << *run.written.begin();
  }
}

INSTANTIATE_TEST_SUITE_P(Tools, InstalledTool, testing::ValuesIn(kTools),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = fs::path(info.param).filename().string();
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// An option among the file names, or where an option's file name is due, is
// refused before anything is written.
TEST(InstalledTools, AnOptionIsNeverTakenForAFileName) {
  struct Case {
    const char* tool;
    const char* args;
  } cases[] = {
      {"daxomer-image", "out.img --nosuch"},
      {"daxomer-image", "out.img --describe --nosuch"},
      {"daxomer-image", "--samples --nosuch"},
      {"chartview", "--png --nosuch chart.txt"},
      {"chartview", "--png out.png chart.txt --nosuch"},
      {"daxomer-emulator", "--log --nosuch"},
      {"settings-upgrade", "a b c --nosuch"},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunTool(c.tool, c.args);
    EXPECT_EQ(run.status, 2) << c.tool << " " << c.args << ": " << run.err;
    EXPECT_TRUE(run.written.empty()) << c.tool << " " << c.args << " wrote " << *run.written.begin();
  }
}

}  // namespace
