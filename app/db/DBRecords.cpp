#include "db/DBRecords.h"

#include <algorithm>
#include <utility>

namespace {

// Bytes of the UTF-8 character starting with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;  // a stray byte counts as one character
}

}  // namespace

int CharCount(std::string_view text) {
  int n = 0;
  for (std::size_t i = 0; i < text.size(); i += SequenceLength(static_cast<unsigned char>(text[i]))) ++n;
  return n;
}

namespace {

// The first `width` characters of a text, and how many there are.
std::pair<std::string_view, int> Cut(std::string_view text, int width) {
  std::size_t i = 0;
  int chars = 0;
  while (i < text.size() && chars < width) {
    i += SequenceLength(static_cast<unsigned char>(text[i]));
    ++chars;
  }
  return {text.substr(0, std::min(i, text.size())), chars};
}

}  // namespace

std::string_view CutToWidth(std::string_view text, int width) {
  // No more bytes than characters allowed: nothing to cut.
  if (width >= 0 && text.size() <= static_cast<std::size_t>(width)) return text;
  return Cut(text, width).first;
}

std::string FitToWidth(std::string_view text, int width) {
  const auto [cut, chars] = Cut(text, width);
  std::string out(cut);
  if (chars < width) out.append(static_cast<std::size_t>(width - chars), ' ');
  return out;
}

std::string ResolveUnitFlag(const std::string& deviceCode, const std::string& strideText) {
  if (deviceCode != "0") return deviceCode;
  return strideText == "0" ? "0" : "2";
}
