#pragma once
// The command line of every tool the program installs, read by one rule:
//  - "--help" or "-h", anywhere, prints the tool's usage to standard output
//    and the tool ends with status 0;
//  - an argument that begins with "-" and is none of the tool's options, and
//    an option's value that begins with "-", are refused: the reason and the
//    usage go to standard error and the tool ends with status 2.
// So no tool ever takes an option (or a typing slip of one) for the name of
// a file it writes.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::cli {

enum class Takes {
  Nothing,      // a switch
  Value,        // the next argument, which must not begin with "-"
  ValueOrDash,  // the same, or a lone "-" (the tool reads it as standard output)
};

struct Option {
  std::string_view name;
  Takes takes = Takes::Nothing;
};

class CommandLine {
 public:
  // Reads argv[1..argc-1] by the tool's options; prints the usage (and any
  // refusal) at once, so the tool only has to end when Exit() says so.
  CommandLine(int argc, const char* const* argv, std::string usage, std::initializer_list<Option> options);

  // The status the tool ends with at once: 0 after its usage was asked for,
  // 2 when the command line was refused; nothing when the tool runs.
  std::optional<int> Exit() const { return exit_; }

  // The arguments that are not options nor their values, in order.
  const std::vector<std::string>& Operands() const { return operands_; }
  bool Has(std::string_view option) const;
  // The value of the option's last use, or `fallback` when it is not given.
  std::string Value(std::string_view option, std::string fallback = {}) const;
  // The values of every use of the option, in order.
  std::vector<std::string> Values(std::string_view option) const;

  // Refuses the command line for a reason of the tool's own (a missing
  // file name, ...): the reason and the usage on standard error. Returns
  // the status to end with (2).
  int Refuse(std::string_view reason) const;

 private:
  struct Given {
    std::string name, value;
  };
  std::string tool_, usage_;
  std::vector<Given> given_;
  std::vector<std::string> operands_;
  std::optional<int> exit_;
};

}  // namespace platform::cli
