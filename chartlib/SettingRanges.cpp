#include "SettingRanges.h"

#include <cctype>
#include <cmath>
#include <map>

namespace {

// Points (or pixel heights) a chart text can be drawn in: below 6 no glyph
// can be read, above 72 the labels no longer fit any chart.
constexpr SettingRange kFontRange{6, 72};
// A scale value: steps of a month, minutes, kcal or km; beyond ten million
// no bar can be told from another.
constexpr double kScaleLimit = 10000000;
constexpr SettingRange kLengthRange{0, 4000};
constexpr SettingRange kFlagRange{0, 1};

// The key with its letters in upper case and each run of digits as "#".
std::string Pattern(const std::string& key) {
  std::string p;
  for (char c : key) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      if (p.empty() || p.back() != '#') p += '#';
    } else {
      p += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  return p;
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

const std::map<std::string, SettingRange>& Table() {
  static const std::map<std::string, SettingRange> table = {
      // Bar and line scales: the interval divides the span into at most
      // kMaxScaleLines steps. (A maximum at or below its minimum draws a
      // flat scale, which the charts handle.)
      {"CHARTMIN", {-kScaleLimit, kScaleLimit}},
      {"CHARTMAX", {1, kScaleLimit}},
      {"CHARTMAX_BIG", {1, kScaleLimit}},
      {"CHARTINTERVAL", {1, kScaleLimit, "CHARTMAX", "CHARTMIN"}},
      {"CHARTINTERVAL_BIG", {1, kScaleLimit, "CHARTMAX_BIG", "CHARTMIN"}},
      {"CHARTLINEMIN", {-kScaleLimit, kScaleLimit}},
      {"CHARTLINEMAX", {1, kScaleLimit}},
      {"CHARTLINEMAX_BIG", {1, kScaleLimit}},
      {"CHARTLINEINTERVAL", {1, kScaleLimit, "CHARTLINEMAX", "CHARTLINEMIN"}},
      {"CHARTLINEINTERVAL_BIG", {1, kScaleLimit, "CHARTLINEMAX_BIG", "CHARTLINEMIN"}},
      // The exercise chart's scales, one entry for each size of week.
      {"CHARTMAX_DAILY", {1, kScaleLimit}},
      {"CHARTMAX_WEEKLY", {1, kScaleLimit}},
      {"CHARTMAX_MONTHLY", {1, kScaleLimit}},
      {"CHARTINTERVAL_DAILY", {1, kScaleLimit}},
      {"CHARTINTERVAL_WEEKLY", {1, kScaleLimit}},
      {"CHARTINTERVAL_MONTHLY", {1, kScaleLimit}},
      // Body-mass-index and obesity-degree scales.
      {"MIN", {-1000, 1000}},
      {"MAX", {-1000, 1000}},
      {"CLASSMAXVALUE#", {-1000, 1000}},
      // Framed charts: value ranges, divisions, widths and offsets in pixels.
      {"GRAPH_HORIZONTAL_MIN", {-kScaleLimit, kScaleLimit}},
      {"GRAPH_HORIZONTAL_MAX", {-kScaleLimit, kScaleLimit}},
      {"GRAPH_VERTICAL_MIN_L", {-kScaleLimit, kScaleLimit}},
      {"GRAPH_VERTICAL_MAX_L", {-kScaleLimit, kScaleLimit}},
      {"GRAPH_VERTICAL_MIN_R", {-kScaleLimit, kScaleLimit}},
      {"GRAPH_VERTICAL_MAX_R", {-kScaleLimit, kScaleLimit}},
      {"GRAPH_VERTICAL_DIVIDE_L", {0, kMaxScaleLines}},
      {"GRAPH_VERTICAL_DIVIDE_R", {0, kMaxScaleLines}},
      {"GRAPH_HORIZONTAL_DIVIDE", {0, kMaxScaleLines}},
      {"GRAPH_VERTICAL_DIVIDE_WIDTH_L", kLengthRange},
      {"GRAPH_VERTICAL_DIVIDE_WIDTH_R", kLengthRange},
      {"GRAPH_HORIZONTAL_DIVIDE_HEIGHT", kLengthRange},
      {"BASE_BORDER_WIDTH", {0, 50}},
      {"TITLE_HEIGHT", kLengthRange},
      {"TITLE_OFFSET_R", kPositionRange},
      {"VERTICAL_SCALE_OFFSET_L", kPositionRange},
      {"VERTICAL_SCALE_OFFSET_R", kPositionRange},
      {"HORIZONTAL_SCALE_OFFSET", kPositionRange},
      {"VERTICAL_SCALE_WIDTH_L", kLengthRange},
      {"VERTICAL_SCALE_WIDTH_R", kLengthRange},
      {"HORIZONTAL_SCALE_HEIGHT", kLengthRange},
      {"VERTICAL_LABEL_WIDTH_L", kLengthRange},
      {"VERTICAL_LABEL_WIDTH_R", kLengthRange},
      {"HORIZONTAL_LABEL_HEIGHT", kLengthRange},
      {"NOTE_MARK_WIDTH", kLengthRange},
      // Legend positions of the bar charts.
      {"TARGETTOP", kPositionRange},
      {"TARGETLEFT", kPositionRange},
      {"AVERAGETOP", kPositionRange},
      {"AVERAGELEFT", kPositionRange},
      // Switches and code values.
      {"IS_PRINTTARGET", kFlagRange},
      {"IS_PRINTAVERAGE", kFlagRange},
      {"COACH", kFlagRange},
      {"LANG", kFlagRange},
      {"CHARSET", {0, 255}},
      {"HAXSSTEPS_PER_UNIT", {1, 1000}},
  };
  return table;
}

}  // namespace

std::optional<SettingRange> NumberRange(const std::string& key) {
  const std::string p = Pattern(key);
  const auto& table = Table();
  if (auto it = table.find(p); it != table.end()) return it->second;
  // Every size (VALUESIZE, TITLESIZE, HEADER_SIZE ...) and font key
  // (TITLE_FONT, VERTICAL_SCALE_FONT_L ...) is the height of a text.
  if (EndsWith(p, "SIZE") || p.find("_FONT") != std::string::npos) return kFontRange;
  return std::nullopt;
}

double BoundedInterval(double min, double max, double interval, double fallback) {
  if (!(interval > 0)) interval = fallback;
  const double span = max - min;
  if (span > 0 && span / interval > kMaxScaleLines) interval = std::ceil(span / kMaxScaleLines);
  return interval;
}
