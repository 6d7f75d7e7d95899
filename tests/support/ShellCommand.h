#pragma once
// Runs a shell command line from a test (scripts, staged programs) and
// collects what it writes to its standard output.
#include <string>

namespace vt::test {

struct CommandResult {
  int status = -1;  // the exit status; -1 when it did not end normally
  std::string output;
};

CommandResult RunShellCommand(const std::string& command);

// The text in single quotes for the shell (a path with blanks stays one word).
std::string ShellQuoted(const std::string& text);

}  // namespace vt::test
