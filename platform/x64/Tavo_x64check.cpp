// Tells the program whether it runs on a system it supports. This build
// supports Linux: the result is 0 there, 6031 anywhere else. The record gets
// the system's name and release, blank padded to its 128 characters.
//
// TAVO_X64_CHECK_RESULT, when set to a whole number, is answered instead of
// the system's verdict: tests and support staff use it to see how the
// program reacts to each answer of the library.
#include "Tavo_x64check.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool OverriddenResult(std::int32_t& result) {
  const char* text = std::getenv("TAVO_X64_CHECK_RESULT");
  if (!text || !*text) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text, &end, 10);
  if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
  result = static_cast<std::int32_t>(v);
  return true;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t Tavo_x64check(std::int32_t /*reserved*/,
                                                                             std::int32_t* value,
                                                                             TavoX64Info* info) {
  utsname u{};
  const bool named = uname(&u) == 0;
  const std::string system = named ? std::string(u.sysname) : std::string();
  if (info) {
    const std::string text = named ? system + " " + u.release : std::string();
    std::memset(info->text, ' ', sizeof info->text);
    std::memcpy(info->text, text.data(), std::min(text.size(), sizeof info->text));
  }
  if (value) *value = 1;

  std::int32_t result = system == "Linux" ? kTavoX64Supported : kTavoX64Unsupported;
  OverriddenResult(result);
  return result;
}
