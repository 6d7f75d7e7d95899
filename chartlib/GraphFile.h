#pragma once
// A chart data file opened for reading, closed on every way out.
#include <cstdio>
#include <memory>
#include <string>

#include "fs/NativePath.h"

struct ChartFileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using ChartFile = std::unique_ptr<std::FILE, ChartFileCloser>;

// Null when the file cannot be opened.
inline ChartFile OpenChartFile(const std::string& path) {
  return ChartFile(std::fopen(platform::NativePath(path).c_str(), "r"));
}
