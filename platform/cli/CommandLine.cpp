/*
 * Sorts a tool's arguments in one pass of the constructor into used options and operands, which
 * the lookups then search. A request for help or a refusal stops the constructor early and sets
 * the exit status, leaving the lists empty or part filled, so a tool must look at Exit() before it
 * uses them.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace platform::cli {

namespace {

constexpr int kRefused = 2;

// A lone "-" counts as an option too, so it is refused as an operand; an empty argument does not.
bool LooksLikeOption(std::string_view argument) { return !argument.empty() && argument.front() == '-'; }

}  // namespace

CommandLine::CommandLine(int argc, const char* const* argv, std::string usage, std::initializer_list<Option> options)
    : tool_(argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string()), usage_(std::move(usage)) {
  if (!usage_.empty() && usage_.back() != '\n') usage_ += '\n';
  // With argc 0 the range is empty instead of starting past its end.
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  // Searched before anything is parsed, so help wins over an unknown option and even over a place
  // where a value is due.
  if (std::any_of(arguments.begin(), arguments.end(), [](std::string_view a) { return a == "--help" || a == "-h"; })) {
    std::cout << usage_;
    exit_ = 0;
    return;
  }
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!LooksLikeOption(argument)) {
      operands_.emplace_back(argument);
      continue;
    }
    // Names must match whole, so "--name=value" is not split and counts as unknown.
    const auto known =
        std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.name == argument; });
    if (known == options.end()) {
      exit_ = Refuse("unknown option " + std::string(argument));
      return;
    }
    Given given{std::string(argument), {}};
    if (known->takes != Takes::Nothing) {
      if (i + 1 == arguments.size()) {
        exit_ = Refuse(given.name + " needs a value");
        return;
      }
      // Stepping i here keeps the value from being read again as an operand.
      const std::string_view value = arguments[++i];
      const bool dash = value == "-" && known->takes == Takes::ValueOrDash;
      if (LooksLikeOption(value) && !dash) {
        exit_ = Refuse(given.name + " needs a value, not " + std::string(value));
        return;
      }
      given.value = value;
    }
    given_.push_back(std::move(given));
  }
}

bool CommandLine::Has(std::string_view option) const {
  return std::any_of(given_.begin(), given_.end(), [&](const Given& g) { return g.name == option; });
}

// A switch is stored with an empty value, so asking for its value gives an empty string, not the
// fallback.
std::string CommandLine::Value(std::string_view option, std::string fallback) const {
  const auto values = Values(option);
  return values.empty() ? std::move(fallback) : values.back();
}

std::vector<std::string> CommandLine::Values(std::string_view option) const {
  std::vector<std::string> values;
  for (const auto& g : given_)
    if (g.name == option) values.push_back(g.value);
  return values;
}

// Leaves exit_ as it is: the constructor stores the result itself, and a tool calling this must
// return the status.
int CommandLine::Refuse(std::string_view reason) const {
  std::cerr << tool_ << ": " << reason << "\n" << usage_;
  return kRefused;
}

}  // namespace platform::cli
