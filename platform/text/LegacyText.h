#pragma once
// Texts in the legacy Japanese code page (Shift-JIS with the usual vendor
// extensions) that some of our files keep: the CSV measurement files and
// the stand-alone CSV download. Our own texts are UTF-8 everywhere else.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 to Shift-JIS. A character the code page lacks becomes "?"; the
// result is empty only for an empty text.
std::string Utf8ToShiftJis(const std::string& utf8);
// The same written to `out` as it is converted, without a copy of the whole
// text; false when the stream failed.
bool WriteUtf8AsShiftJis(std::ostream& out, std::string_view utf8);

// Shift-JIS to UTF-8; nullopt when the bytes are not Shift-JIS.
std::optional<std::string> ShiftJisToUtf8(const std::string& bytes);

// The text of a file that may come in either encoding: UTF-8 with a
// byte-order mark (dropped), valid UTF-8, else Shift-JIS; nullopt when it is
// none of these. Bytes that are UTF-8 already are moved, not copied.
std::optional<std::string> DecodeUtf8OrShiftJis(std::string bytes);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(const std::string& bytes);

}  // namespace platform
