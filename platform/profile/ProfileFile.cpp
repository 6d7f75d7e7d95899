/*
 * Reads and writes INI settings files directly on disk, with nothing held between calls. A read
 * splits the file into lines with ReadLines, tracks the current section and takes the first key
 * that matches; the text, number and existence reads share FindValue, so they agree on which line
 * counts. The listing applies the same line rules to the whole file. A write edits the list of
 * lines and then puts the whole file back, so its line endings become uniform.
 */
#include "profile/ProfileFile.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "fs/NativePath.h"

namespace platform {
namespace {

std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
  return s.substr(b, e - b);
}

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// Appends to `lines`, with the endings removed. False means the file could not be opened; an empty
// file gives true and no lines. "a\nb\n" gives two lines: a final newline adds no empty third one.
bool ReadLines(const std::string& file, std::vector<std::string>& lines, bool& crlf) {
  std::ifstream in(NativePath(file), std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string all = ss.str();
  crlf = all.find("\r\n") != std::string::npos;
  std::size_t pos = 0;
  while (pos < all.size()) {
    std::size_t nl = all.find('\n', pos);
    std::string line = all.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (nl == std::string::npos) break;
    pos = nl + 1;
  }
  return true;
}

// "[name]" -> name, else nullopt.
std::optional<std::string> SectionName(const std::string& rawLine) {
  const std::string line = Trim(rawLine);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

// "key=value" -> key (trimmed), else nullopt. Comment lines have no key.
std::optional<std::string> KeyName(const std::string& rawLine) {
  const std::string line = Trim(rawLine);
  if (line.empty() || line[0] == ';' || line[0] == '[') return std::nullopt;
  const std::size_t eq = line.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return Trim(line.substr(0, eq));
}

// The value of a "key=value" line: trimmed, one pair of quotes stripped.
std::string ValueOf(const std::string& line) {
  // Needs a line that KeyName accepted, so that '=' is there. Splitting at the first one lets
  // values hold '=' themselves; blanks inside quotes survive because trimming comes first.
  std::string v = Trim(line.substr(line.find('=') + 1));
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return v;
}

std::optional<std::string> FindValue(const std::string& file, const std::string& section,
                                     const std::string& key) {
  std::vector<std::string> lines;
  bool crlf = false;
  if (!ReadLines(file, lines, crlf)) return std::nullopt;
  bool inSection = false;
  for (const auto& line : lines) {
    if (auto s = SectionName(line)) {
      // Each header decides anew, so a section that appears twice is searched in both places.
      inSection = EqualNoCase(*s, section);
      continue;
    }
    if (!inSection) continue;
    auto k = KeyName(line);
    if (k && EqualNoCase(*k, key)) return ValueOf(line);
  }
  return std::nullopt;
}

}  // namespace

std::string CutToChars(const std::string& text, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) != 0x80) {  // start of a character
      // Checked only at the start of a character, so the last one kept has all its bytes: "aéb"
      // cut to 2 stops after byte 3, before the b.
      if (chars == maxChars) return text.substr(0, i);
      ++chars;
    }
  }
  return text;
}

std::string ProfileGetString(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& defaultValue,
                             int bufferChars) {
  // The default of 256 leaves 255 characters; a size of 1 or less gives an empty text, whether the
  // key was found or not.
  const std::size_t limit = bufferChars > 0 ? static_cast<std::size_t>(bufferChars - 1) : 0;
  auto v = FindValue(file, section, key);
  return CutToChars(v ? *v : defaultValue, limit);
}

long ProfileGetInt(const std::string& file, const std::string& section, const std::string& key,
                   long defaultValue) {
  auto v = FindValue(file, section, key);
  if (!v) return defaultValue;
  const std::string& s = *v;
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    negative = s[i] == '-';
    ++i;
  }
  long value = 0;
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
    // Significant digits past the twelfth are read but dropped, so a 64-bit long cannot overflow:
    // "1234567890123" gives 123456789012.
    if (value < 100000000000L) value = value * 10 + (s[i] - '0');
  }
  return negative ? -value : value;
}

std::vector<ProfileEntry> ProfileEntries(const std::string& file) {
  std::vector<std::string> lines;
  bool crlf = false;
  std::vector<ProfileEntry> entries;
  if (!ReadLines(file, lines, crlf)) return entries;
  std::optional<std::string> section;
  std::set<std::string> seen;  // section and key, lower case
  for (const auto& line : lines) {
    if (auto s = SectionName(line)) {
      section = *s;
      continue;
    }
    auto k = KeyName(line);
    if (!section || !k) continue;
    // No line holds a newline, so this separator keeps section "ab" with key "c" apart from
    // section "a" with key "bc".
    std::string id = *section + '\n' + *k;
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (seen.insert(id).second) entries.push_back({*section, *k, ValueOf(line)});
  }
  return entries;
}

bool ProfileHasKey(const std::string& file, const std::string& section, const std::string& key) {
  return FindValue(file, section, key).has_value();
}

int ProfileWriteString(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& value) {
  std::vector<std::string> lines;
  bool crlf = false;
  ReadLines(file, lines, crlf);  // a missing file starts empty
  const std::string entry = key + "=" + value;

  int sectionLine = -1;
  int lastLineOfSection = -1;
  bool written = false;
  for (std::size_t i = 0; i < lines.size() && !written; ++i) {
    if (auto s = SectionName(lines[i])) {
      if (sectionLine >= 0) break;  // left our section without finding the key
      if (EqualNoCase(*s, section)) {
        sectionLine = static_cast<int>(i);
        lastLineOfSection = static_cast<int>(i);
      }
      continue;
    }
    if (sectionLine < 0) continue;
    // Blank lines do not move the insertion point, so a new key goes above the gap before the next
    // section: with [A], x=1, a blank line and [B], it goes in at index 2.
    if (!Trim(lines[i]).empty()) lastLineOfSection = static_cast<int>(i);
    auto k = KeyName(lines[i]);
    if (k && EqualNoCase(*k, key)) {
      // Keeps the key's spelling from the file, but indentation and blanks around '=' go.
      lines[i] = *k + "=" + value;
      written = true;
    }
  }
  if (!written) {
    if (sectionLine >= 0) {
      // The search stopped at the next header, so this is the first matching section, and a read
      // meets the new key before one in a later section of the same name.
      lines.insert(lines.begin() + lastLineOfSection + 1, entry);
    } else {
      if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
      lines.push_back("[" + section + "]");
      lines.push_back(entry);
    }
  }
  std::string out;
  const char* eol = crlf ? "\r\n" : "\n";
  for (const auto& l : lines) {
    out += l;
    out += eol;
  }
  // Drop the trailing empty line produced by a final newline in the original.
  while (out.size() >= 2 * std::char_traits<char>::length(eol) &&
         out.compare(out.size() - 2 * std::char_traits<char>::length(eol),
                     2 * std::char_traits<char>::length(eol), std::string(eol) + eol) == 0) {
    // Blank lines at the end of the file go too: each pass removes one line ending until just one
    // closes the text.
    out.erase(out.size() - std::char_traits<char>::length(eol));
  }
  std::ofstream os(NativePath(file), std::ios::binary | std::ios::trunc);
  if (!os) return 0;
  os << out;
  // Flushing first makes a failed write of buffered text show in the stream state tested below.
  os.flush();
  return os ? 1 : 0;
}

}  // namespace platform
