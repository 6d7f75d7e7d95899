#pragma once
// Small text helpers of the chart library.
#include <string>

inline void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (std::size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
}

// Cuts a text to at most `n` bytes, as the fixed buffers of the charts do.
inline std::string CutText(std::string s, std::size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}
