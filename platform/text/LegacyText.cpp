#include "text/LegacyText.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace platform {

namespace {

constexpr const char* kShiftJis = "CP932";

// One conversion through iconv; `lossy` replaces what the target lacks.
std::optional<std::string> Convert(const char* to, const char* from, const std::string& in, bool lossy) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  std::vector<char> buffer(4096);
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  bool ok = true;
  while (srcLeft > 0) {
    char* dst = buffer.data();
    std::size_t dstLeft = buffer.size();
    const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer.data(), buffer.size() - dstLeft);
    if (rc != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    if (!lossy) {
      ok = false;
      break;
    }
    // A character the target cannot hold (or a broken one): write "?" and
    // step over one whole UTF-8 character of the source.
    out.push_back('?');
    std::size_t skip = 1;
    while (skip < srcLeft && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
    src += skip;
    srcLeft -= skip;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

std::string Utf8ToShiftJis(const std::string& utf8) { return Convert(kShiftJis, "UTF-8", utf8, true).value_or(""); }

std::optional<std::string> ShiftJisToUtf8(const std::string& bytes) {
  return Convert("UTF-8", kShiftJis, bytes, false);
}

bool IsValidUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int follow = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (follow < 0 || (follow == 1 && c < 0xC2)) return false;
    if (i + static_cast<std::size_t>(follow) >= s.size() && follow > 0) return false;
    for (int k = 1; k <= follow; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += follow + 1;
  }
  return true;
}

std::optional<std::string> DecodeUtf8OrShiftJis(const std::string& bytes) {
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
    std::string rest = bytes.substr(3);
    if (IsValidUtf8(rest)) return rest;
    return std::nullopt;
  }
  if (IsValidUtf8(bytes)) return bytes;
  return ShiftJisToUtf8(bytes);
}

}  // namespace platform
