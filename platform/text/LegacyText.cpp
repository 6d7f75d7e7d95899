#include "text/LegacyText.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string_view>

namespace platform {

namespace {

constexpr const char* kShiftJis = "CP932";

// Where converted bytes go, piece by piece.
using Sink = std::function<void(const char* bytes, std::size_t size)>;

// One run of text through iconv, given to `out`; `lossy` replaces what the
// target lacks. False when a character cannot be converted (not lossy).
bool ConvertRun(iconv_t cd, const char* data, std::size_t size, bool lossy, const Sink& out) {
  char buffer[4096];
  char* src = const_cast<char*>(data);
  std::size_t srcLeft = size;
  while (srcLeft > 0) {
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out(buffer, sizeof buffer - dstLeft);
    if (rc != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    if (!lossy) return false;
    // A character the target cannot hold (or a broken one): write "?" and
    // step over one whole UTF-8 character of the source.
    out("?", 1);
    std::size_t skip = 1;
    while (skip < srcLeft && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
    src += skip;
    srcLeft -= skip;
  }
  return true;
}

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// The end of the ASCII run that starts at `i`, eight bytes at a time.
std::size_t AsciiRunEnd(std::string_view in, std::size_t i) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  while (i + 8 <= in.size()) {
    std::uint64_t word;
    std::memcpy(&word, in.data() + i, 8);
    if (word & kHighBits) break;
    i += 8;
  }
  while (i < in.size() && IsAscii(in[i])) ++i;
  return i;
}
// A Shift-JIS byte that starts a two-byte character (its second byte may
// look like ASCII).
bool IsShiftJisLead(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// One conversion between UTF-8 and the Shift-JIS code page, where ASCII is
// the same bytes in both: ASCII runs are given as they stand, the rest goes
// through iconv. False when the conversion cannot be made.
bool Convert(const char* to, const char* from, std::string_view in, bool lossy, const Sink& out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  const bool fromShiftJis = std::string_view(from) == kShiftJis;
  bool ok = true;
  std::size_t i = 0;
  while (ok && i < in.size()) {
    std::size_t end = AsciiRunEnd(in, i);
    if (end > i) out(in.data() + i, end - i);
    i = end;
    while (end < in.size() && !IsAscii(in[end])) end += fromShiftJis && IsShiftJisLead(in[end]) ? 2 : 1;
    end = std::min(end, in.size());
    if (end > i) ok = ConvertRun(cd, in.data() + i, end - i, lossy, out);
    i = end;
  }
  iconv_close(cd);
  return ok;
}

std::optional<std::string> Convert(const char* to, const char* from, const std::string& in, bool lossy) {
  std::string out;
  out.reserve(in.size() + in.size() / 8);
  if (!Convert(to, from, in, lossy, [&](const char* bytes, std::size_t size) { out.append(bytes, size); }))
    return std::nullopt;
  return out;
}

}  // namespace

std::string Utf8ToShiftJis(const std::string& utf8) { return Convert(kShiftJis, "UTF-8", utf8, true).value_or(""); }

bool WriteUtf8AsShiftJis(std::ostream& out, std::string_view utf8) {
  const bool converted = Convert(kShiftJis, "UTF-8", utf8, true, [&](const char* bytes, std::size_t size) {
    out.write(bytes, static_cast<std::streamsize>(size));
  });
  return converted && static_cast<bool>(out);
}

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

std::optional<std::string> DecodeUtf8OrShiftJis(std::string bytes) {
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
    bytes.erase(0, 3);
    if (IsValidUtf8(bytes)) return bytes;
    return std::nullopt;
  }
  if (IsValidUtf8(bytes)) return bytes;
  return ShiftJisToUtf8(bytes);
}

}  // namespace platform
