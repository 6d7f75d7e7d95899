#pragma once
// The ranges a chart can be drawn with: one home for the bounds of every
// number the charts read from their settings (scales, font sizes, colours,
// positions, counts), and for the cap on the lines a scale draws whatever
// its values came from. SectionReader checks each read against them.
#include <optional>
#include <string>

struct SettingRange {
  double min;
  double max;
  // For a scale interval: the maximum and minimum keys of its scale, whose
  // span it may divide into at most kMaxScaleLines steps.
  const char* spanMax = "";
  const char* spanMin = "";

  bool Holds(double v) const { return v >= min && v <= max; }
};

// Labelled lines one scale draws at most: a hundred (a span of 1000 drawn by
// the interval of 10 that stands for a missing one) is already finer than
// any label column can be read at.
constexpr int kMaxScaleLines = 100;
// Numbered keys (NOTE_LABEL1, GRAPH_VALUE_RGB1 ...) a chart reads at most.
constexpr int kMaxNumberedKeys = 100;
// Colour channels, and x or y of a position or offset, in pixels.
constexpr SettingRange kColourChannelRange{0, 255};
constexpr SettingRange kPositionRange{-4000, 4000};

// The range of a whole-number or decimal key (numbered keys such as
// "BARSCOLOR3_RGB" or "CLASSMAXVALUE2" by their pattern), or none for a key
// that holds no number the drawing depends on.
std::optional<SettingRange> NumberRange(const std::string& key);

// The interval a scale from `min` to `max` is drawn with: a non-positive one
// draws as `fallback`, and one that would draw more than kMaxScaleLines
// lines is widened to the smallest that does not.
double BoundedInterval(double min, double max, double interval, double fallback = 10);
