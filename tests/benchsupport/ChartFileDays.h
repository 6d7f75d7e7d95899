#pragma once
// The days a chart interface file covers: its second line begins with the
// first and the last day ("yyyymmdd,yyyymmdd,..."). 0 when the file cannot
// be read or those are no dates.
#include <chrono>
#include <cstddef>
#include <exception>
#include <fstream>
#include <string>

namespace vt::bench {

inline std::size_t ChartFileDays(const std::string& nativePath) {
  std::ifstream in(nativePath);
  std::string type, range;
  if (!std::getline(in, type) || !std::getline(in, range) || range.size() < 17 || range[8] != ',') return 0;
  auto day = [](const std::string& ymd) -> std::chrono::sys_days {
    const std::chrono::year_month_day d{std::chrono::year{std::stoi(ymd.substr(0, 4))},
                                        std::chrono::month{static_cast<unsigned>(std::stoi(ymd.substr(4, 2)))},
                                        std::chrono::day{static_cast<unsigned>(std::stoi(ymd.substr(6, 2)))}};
    return d.ok() ? std::chrono::sys_days{d} : std::chrono::sys_days{};
  };
  try {
    const auto from = day(range.substr(0, 8)), to = day(range.substr(9, 8));
    if (from == std::chrono::sys_days{} || to < from) return 0;
    return static_cast<std::size_t>((to - from).count() + 1);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace vt::bench
