/*
 * Turns fault descriptions from text into Fault values and fault kinds back into names. One
 * constant table pairs kinds with names, and the parser, the name lookup and the help text all
 * read it, so they cannot disagree. The parser takes the kind first, then the options from left to
 * right, and gives up at the first part it does not accept. Nothing is kept between calls.
 */
#include "FaultPlan.h"

#include <cstdlib>
#include <sstream>

namespace emulator {
namespace {

struct Named {
  FaultKind kind;
  const char* name;
};
// A kind added to the enum but not here cannot be parsed, and FaultName gives "?" for it.
constexpr Named kNames[] = {
    {FaultKind::NotReady, "not-ready"},       {FaultKind::Refuse, "refuse"},
    {FaultKind::BadChecksum, "bad-checksum"}, {FaultKind::WrongSequence, "wrong-sequence"},
    {FaultKind::RepeatSequence, "repeat-sequence"}, {FaultKind::ShortRead, "short-read"},
    {FaultKind::EmptyRead, "empty-read"},     {FaultKind::Reorder, "reorder"},
    {FaultKind::Slow, "slow"},                {FaultKind::Stop, "stop"},
    {FaultKind::Unplug, "unplug"},           {FaultKind::HoldOpen, "hold-open"},
    {FaultKind::HoldRead, "hold-read"},
};

}  // namespace

const char* FaultName(FaultKind kind) {
  for (const auto& n : kNames)
    if (n.kind == kind) return n.name;
  return "?";
}

std::string FaultHelp() {
  std::string s = "fault kinds:";
  for (const auto& n : kNames) s += std::string(" ") + n.name;
  return s + "\nkeys: block=B packet=1..4 request=S|R|W|E|C after=N times=N ms=D value=V";
}

std::optional<Fault> ParseFault(const std::string& text, std::string* error) {
  std::stringstream in(text);
  std::string part;
  std::getline(in, part, ':');
  Fault f;
  bool known = false;
  for (const auto& n : kNames)
    if (part == n.name) f.kind = n.kind, known = true;
  if (!known) {
    if (error) *error = "unknown fault \"" + part + "\"\n" + FaultHelp();
    return std::nullopt;
  }
  while (std::getline(in, part, ':')) {
    const auto eq = part.find('=');
    const std::string key = part.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : part.substr(eq + 1);
    char* end = nullptr;
    // Base 0 also takes hexadecimal and octal: "0x10" is 16 and "010" is 8. The end check below
    // turns down trailing text, so "2x" fits none of the numeric keys.
    const long n = std::strtol(value.c_str(), &end, 0);
    const bool numeric = !value.empty() && end && *end == '\0';
    if (key == "request" && value.size() == 1) {
      f.request = value[0];
    } else if (numeric && key == "block") {
      f.block = static_cast<int>(n);
    } else if (numeric && key == "packet" && n >= 1 && n <= 4) {
      f.packet = static_cast<int>(n);
    } else if (numeric && key == "after") {
      f.after = static_cast<int>(n);
    } else if (numeric && key == "times") {
      f.times = static_cast<int>(n);
    } else if (numeric && key == "ms") {
      f.ms = static_cast<int>(n);
    } else if (numeric && key == "value") {
      f.value = static_cast<int>(n);
    } else {
      if (error) *error = "bad fault option \"" + part + "\" in \"" + text + "\"\n" + FaultHelp();
      return std::nullopt;
    }
  }
  // Done after the options so that an explicit letter wins: "refuse" gets 'R', "refuse:request=S"
  // keeps 'S'.
  if (f.kind == FaultKind::Refuse && f.request == 0) f.request = 'R';
  return f;
}

}  // namespace emulator
