// The command-line rule every installed tool reads its arguments by: the
// usage on asking, a refusal of anything that looks like an option but is
// not one, and an option's value that looks like an option refused too.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace {

using platform::cli::CommandLine;
using platform::cli::Takes;

constexpr const char* kUsage = "usage: tool [--flag] [--out FILE] [--log FILE|-] NAME...";

// What one parse leaves behind: the exit code, empty when the tool should go on to its work, the
// captured output of both streams, and the operands.
struct Read {
  std::optional<int> exit;
  std::string out, err;
  std::vector<std::string> operands;
};

Read ReadLine(std::vector<const char*> args) {
  // Stands in for argv[0]. The refusals expected below begin with "tool:", so the messages must
  // drop the folders in front of the name.
  args.insert(args.begin(), "/some/where/tool");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const CommandLine line(static_cast<int>(args.size()), args.data(), kUsage,
                         {{"--flag"}, {"--out", Takes::Value}, {"--log", Takes::ValueOrDash}});
  // Both captures are still running here, so whatever the parser prints, from its constructor up
  // to Operands(), lands in out or err.
  Read read{line.Exit(), {}, {}, line.Operands()};
  read.out = testing::internal::GetCapturedStdout();
  read.err = testing::internal::GetCapturedStderr();
  return read;
}

TEST(CommandLine, UsageOnAskingRefusalOnStandardError) {
  const std::string usage = std::string(kUsage) + "\n";
  struct Case {
    std::vector<const char*> args;
    int exit;
    const char* reason;  // the refusal's first line; empty when the usage was asked for
  } cases[] = {
      {{"--help"}, 0, ""},
      {{"-h"}, 0, ""},
      {{"a", "--out", "b", "-h"}, 0, ""},
      {{"--out", "--help"}, 0, ""},  // asking wins, even where a value was due
      {{"--nosuch"}, 2, "tool: unknown option --nosuch\n"},
      {{"a", "-x"}, 2, "tool: unknown option -x\n"},
      {{"-"}, 2, "tool: unknown option -\n"},
      {{"--out=a"}, 2, "tool: unknown option --out=a\n"},
      {{"--out"}, 2, "tool: --out needs a value\n"},
      {{"--out", "--nosuch"}, 2, "tool: --out needs a value, not --nosuch\n"},
      {{"--out", "-"}, 2, "tool: --out needs a value, not -\n"},
      {{"--log", "-x"}, 2, "tool: --log needs a value, not -x\n"},
  };
  // Each row must end the tool: asking for the usage gives 0 with the usage on stdout, a refusal
  // gives 2 with the reason and then the usage on stderr. The other stream stays empty in both
  // cases.
  for (const auto& c : cases) {
    std::string shown;
    for (const char* arg : c.args) shown += std::string(" ") + arg;
    const Read read = ReadLine(c.args);
    // Stops the test here, because the next line dereferences the optional.
    ASSERT_TRUE(read.exit.has_value()) << shown;
    EXPECT_EQ(*read.exit, c.exit) << shown;
    if (c.exit == 0) {
      EXPECT_EQ(read.out, usage) << shown;
      EXPECT_EQ(read.err, "") << shown;
    } else {
      EXPECT_EQ(read.out, "") << shown;
      EXPECT_EQ(read.err, c.reason + usage) << shown;
    }
  }
}

TEST(CommandLine, OptionsAndOperandsInTheirOrder) {
  // "--out" comes twice and operands stand between the options: Value gives the last one, "o2",
  // while Values keeps both in order. The final "-" is taken as the value of "--log", although
  // "--out" refuses it and a bare "-" counts as an unknown option.
  std::vector<const char*> args = {"tool", "a", "--out", "o1", "--flag", "b", "--out", "o2", "--log", "-"};
  const CommandLine line(static_cast<int>(args.size()), args.data(), kUsage,
                         {{"--flag"}, {"--out", Takes::Value}, {"--log", Takes::ValueOrDash}});
  EXPECT_FALSE(line.Exit().has_value());
  EXPECT_EQ(line.Operands(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(line.Has("--flag"));
  EXPECT_EQ(line.Value("--out"), "o2");
  EXPECT_EQ(line.Values("--out"), (std::vector<std::string>{"o1", "o2"}));
  EXPECT_EQ(line.Value("--log"), "-");
  // Asking for an option that was never declared is allowed: it reads as absent, and Value hands
  // back the caller's fallback.
  EXPECT_FALSE(line.Has("--nothing"));
  EXPECT_EQ(line.Value("--nothing", "fallback"), "fallback");

  // The program name alone is a valid line, even with no options declared: no exit code and no
  // operands.
  std::vector<const char*> bare = {"tool"};
  const CommandLine empty(1, bare.data(), kUsage, {});
  EXPECT_FALSE(empty.Exit().has_value());
  EXPECT_TRUE(empty.Operands().empty());
}

}  // namespace
