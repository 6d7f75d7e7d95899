/*
 * Cuts only the blank character, so tabs and line ends stay; an all-blank text comes back empty.
 */
#include "core/TextTrim.h"

std::string_view BlanksTrimmed(std::string_view text) {
  const auto b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

std::string TrimBlanks(std::string_view text) { return std::string(BlanksTrimmed(text)); }
