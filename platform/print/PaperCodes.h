#pragma once
// Paper codes: the numbers the settings and the chart libraries use for a
// paper (9 A4, 1 Letter, 5 Legal, 8 A3, 11 A5, ...), and their page sizes.
class QPageSize;

namespace print {

constexpr int kPaperLetter = 1;
constexpr int kPaperA4 = 9;

// The page size of a paper code; an invalid size for an unknown code.
QPageSize PageSizeOfPaperCode(int code);
// The paper code of a page size, 0 when it has none.
int PaperCodeOf(const QPageSize& size);

}  // namespace print
