#pragma once
// Model kinds and device languages, and the page ring's count rule: the
// download reads the kind from the management area; the database layer
// takes kind and ring size as arguments when it stores a downloaded day.
#include <cstdint>

inline constexpr char DXKIND_KR[] = "DXKIND_KR";
inline constexpr char DXKIND_VERO_NORMAL[] = "DXKIND_VERO_NORMAL";
inline constexpr char DXKIND_VERO_METS[] = "DXKIND_VERO_METS";
inline constexpr char DXKIND_VERO_TQ[] = "DXKIND_VERO_TQ";
inline constexpr char DXKIND_VERO_ZN[] = "DXKIND_VERO_ZN";
inline constexpr char DXLANG_JPN[] = "DXLANG_JPN";
inline constexpr char DXLANG_ENG[] = "DXLANG_ENG";

// A count of pages from a start page to an end page (end - start + 1): n
// when n >= 0, else n plus the ring size (the span wrapped round the ring).
constexpr std::int16_t WrapPageCount(std::int16_t n, std::int32_t ringSize) {
  return n >= 0 ? n : static_cast<std::int16_t>(n + ringSize);
}
