/*
 * Compares a chart file's text with a stored golden copy, naming the first differing byte, and
 * cuts such text into lines and comma-separated fields so that tests can check single values by
 * index.
 */
#include "ChartFileFixtures.h"

#include <cstdlib>
#include <filesystem>

#include "TempTree.h"

namespace chartfix {

std::string CompareGolden(const std::string& name, const std::string& actual) {
  const auto path = vt::test::SourceDir() / "app" / "chartdata" / "tests" / "data" / name;
  if (std::getenv("VT_UPDATE_GOLDEN") != nullptr) {
    vt::test::WriteFile(path, actual);
    return {};
  }
  if (!std::filesystem::exists(path)) return "missing golden file " + path.string();
  const std::string expected = vt::test::ReadFile(path);
  if (expected == actual) return {};
  // If one text is a prefix of the other, i stops at the shorter size, so substr stays in range
  // and one excerpt is empty.
  std::size_t i = 0;
  while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
  return name + " differs at byte " + std::to_string(i) + ": expected \"" + expected.substr(i, 40) + "\", got \"" +
         actual.substr(i, 40) + "\"";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  // A closing "\r\n" adds no empty last line, as pos then equals the size.
  while (pos < text.size()) {
    const auto e = text.find("\r\n", pos);
    if (e == std::string::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, e - pos));
    pos = e + 2;
  }
  return lines;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> f;
  std::size_t pos = 0;
  // An empty line gives one empty field, and a trailing comma gives an empty last one.
  for (;;) {
    const auto c = line.find(',', pos);
    f.push_back(line.substr(pos, c == std::string::npos ? std::string::npos : c - pos));
    if (c == std::string::npos) return f;
    pos = c + 1;
  }
}

}  // namespace chartfix
