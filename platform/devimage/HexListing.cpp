/*
 * Parses a text listing line by line into a byte vector. The size line must come first, since it
 * allocates the zeroed buffer that later lines fill at their own offsets; errors name the line,
 * with blank and comment lines counted.
 */
#include "HexListing.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace devimage {

Bytes ParseHexListing(const std::string& text) {
  Bytes out;
  bool sized = false;
  std::stringstream lines(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(lines, line)) {
    ++lineNo;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::stringstream in(line);
    std::string head;
    if (!(in >> head)) continue;
    const auto fail = [&](const std::string& why) {
      throw std::runtime_error("hex listing line " + std::to_string(lineNo) + ": " + why);
    };
    if (head == "size") {
      std::size_t size = 0;
      if (!(in >> size)) fail("size without a number");
      // A second size line starts over and clears the bytes set so far.
      out.assign(size, 0);
      sized = true;
      continue;
    }
    if (!sized) fail("bytes before the size line");
    if (head.back() != ':') fail("expected OFFSET:");
    std::size_t at = std::stoul(head.substr(0, head.size() - 1));
    std::string hex;
    while (in >> hex) {
      // The bound is checked for each byte, so a row that starts inside the size but runs past it
      // is rejected too.
      if (hex.size() != 2 || at >= out.size()) fail("bad byte or offset past the size: " + hex);
      out[at++] = static_cast<std::uint8_t>(std::stoul(hex, nullptr, 16));
    }
  }
  return out;
}

Bytes ReadHexListing(const std::string& path) {
  std::ifstream f(path);
  if (!f) throw std::runtime_error("cannot read " + path);
  std::stringstream text;
  text << f.rdbuf();
  return ParseHexListing(text.str());
}

}  // namespace devimage
