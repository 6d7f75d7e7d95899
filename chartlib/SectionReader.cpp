/*
 * Reads typed values from one settings section and replaces those a chart could not draw. A
 * checked read parses the text, tests it against a range and, when it is refused, tries the
 * shipped text under the same test before a last resort; Refuse logs which one was used. Numbers
 * go through CheckedNumber, while lists, colours and points repeat the pattern with their own
 * parsers. No value is kept between reads, so checking a scale interval reads the ends of its
 * scale again.
 */
#include "SectionReader.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "DrawFunctions.h"
#include "GraphText.h"
#include "NumberFormat.h"
#include "SettingRanges.h"
#include "profile/ProfileFile.h"
#include "fs/NativePath.h"

namespace {

// Stands for a key the section lacks (no settings text holds it).
const std::string kAbsent = "\x01";

// The text's leading number (blanks, an optional sign, then digits, and for
// a decimal a fraction), or none when it starts with no number.
std::optional<double> LeadingNumber(const std::string& text, bool whole) {
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return std::nullopt;
  std::size_t j = i;
  if (text[j] == '+' || text[j] == '-') ++j;
  const std::size_t digits = j;
  while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
  if (!whole && j < text.size() && text[j] == '.') {
    ++j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
  }
  // A sign or point without digits is no number: "-" and "." give none, while ".5" passes as a
  // decimal.
  if (j == digits || (j == digits + 1 && text[digits] == '.')) return std::nullopt;
  // Only the scanned part is converted, so "12kg" gives 12 and "1e5" gives 1.
  return std::strtod(text.substr(i, j - i).c_str(), nullptr);
}

// The fields of "a,b" or "a,b,c" (the last takes the rest), each a whole
// number within `range`; none when any is not.
template <std::size_t N>
std::optional<std::array<int, N>> WholeFields(const std::string& text, const SettingRange& range) {
  std::array<int, N> out{};
  std::size_t from = 0;
  for (std::size_t n = 0; n < N; ++n) {
    // The last field looks for no comma: "1,2,3,4" read as three fields leaves "3,4" for the last,
    // whose leading number is 3.
    const std::size_t comma = n + 1 < N ? text.find(',', from) : std::string::npos;
    if (n + 1 < N && comma == std::string::npos) return std::nullopt;
    const std::optional<double> v = LeadingNumber(text.substr(from, comma - from), true);
    if (!v || !range.Holds(*v)) return std::nullopt;
    // The range test has to come before the cast, because converting a double that an int cannot
    // hold is undefined.
    out[n] = static_cast<int>(*v);
    from = comma + 1;
  }
  return out;
}

// The entries of a comma-separated list, each its leading number (none for
// an entry that has none); the text after the last comma is always one.
std::vector<std::optional<double>> ListEntries(const std::string& text) {
  std::vector<std::optional<double>> entries;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = text.find(',', from);
    // With no comma left, npos minus `from` is still a huge count, and substr stops at the end of
    // the text.
    entries.push_back(LeadingNumber(text.substr(from, comma - from), true));
    if (comma == std::string::npos) return entries;
    from = comma + 1;
  }
}

std::string NumberText(double v) {
  char buf[32];
  // Ten significant digits write 10000000 without an exponent and 6.0 as "6".
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

}  // namespace

// Keeps only a pointer to `ini`, so the CIniReader must outlive this reader and those made from it
// by Section.
SectionReader::SectionReader(const CIniReader& ini, const std::string& file, std::string section)
    : ini_(&ini), file_(file.empty() ? ini.GetFilePath() : file), section_(std::move(section)) {}

std::string SectionReader::Text(const std::string& key, const std::string& defaultText) const {
  return ini_->ReadString(file_, section_, key, defaultText);
}

int SectionReader::Number(const std::string& key, int defaultNumber) const {
  // A key without a known range skips CheckedNumber and its fallbacks altogether.
  if (!NumberRange(key)) return ini_->ReadStringToInt(file_, section_, key, defaultNumber);
  return static_cast<int>(CheckedNumber(key, defaultNumber, true));
}

double SectionReader::Decimal(const std::string& key) const {
  if (!NumberRange(key)) return std::strtod(Text(key).c_str(), nullptr);
  return CheckedNumber(key, 0, false);
}

// The key must have a range, because NumberRange is dereferenced here and in Refusal without a
// test; Number and Decimal make sure of it. An absent key returns `fallback` as given, not tested
// against the range.
double SectionReader::CheckedNumber(const std::string& key, double fallback, bool whole) const {
  const std::string text = Text(key, kAbsent);
  if (text == kAbsent) return fallback;
  const std::optional<double> value = LeadingNumber(text, whole);
  const std::string why = value ? Refusal(key, *value) : "not a number";
  if (why.empty()) return *value;
  if (const std::optional<std::string> shipped = ShippedText(key)) {
    const std::optional<double> v = LeadingNumber(*shipped, whole);
    // A shipped interval is tested against the scale of the section being read, so one that fits
    // its own scale can still be refused here.
    if (v && Refusal(key, *v).empty()) {
      Refuse(key, text, why, "shipped value " + NumberText(*v));
      return *v;
    }
  }
  // A scale interval without a fitting shipped one: the finest that fits.
  const SettingRange range = *NumberRange(key);
  if (*range.spanMax && value && range.Holds(*value)) {
    // Calls itself for the two ends of the scale; their own ranges name no span, which ends the
    // recursion. Were kMaxScaleLines 100, a scale from 0 to 1050 with interval 5 would need 210
    // steps, and the interval would widen to 11, the ceiling of 10.5.
    const double widened = BoundedInterval(CheckedNumber(range.spanMin, 0, true),
                                           CheckedNumber(range.spanMax, 0, true), *value);
    Refuse(key, text, why, NumberText(widened));
    return widened;
  }
  Refuse(key, text, why, NumberText(fallback));
  return fallback;
}

std::string SectionReader::Refusal(const std::string& key, double value) const {
  const SettingRange range = *NumberRange(key);
  if (!range.Holds(value)) return "outside " + NumberText(range.min) + ".." + NumberText(range.max);
  // Lines are counted only when the section has the maximum key. Both ends are read checked, so a
  // damaged maximum is replaced before it enters the count.
  if (*range.spanMax && Text(range.spanMax, kAbsent) != kAbsent) {
    const double span = CheckedNumber(range.spanMax, 0, true) - CheckedNumber(range.spanMin, 0, true);
    // The ranges that name a span start at 1, so the division does not meet zero. A flat or
    // reversed scale is not refused.
    if (span > 0 && span / value > kMaxScaleLines)
      return "over " + std::to_string(kMaxScaleLines) + " scale lines";
  }
  return "";
}

std::optional<std::string> SectionReader::ShippedText(const std::string& key) const {
  const std::string defaults = ChartSettingsDefaults(file_);
  // When the file is its own shipped copy, asking it again would only return the refused text.
  if (defaults == platform::NativePath(file_) || !platform::ProfileHasKey(defaults, section_, key)) return std::nullopt;
  return platform::ProfileGetString(defaults, section_, key, "", 1024);
}

void SectionReader::Refuse(const std::string& key, const std::string& text, const std::string& why,
                           const std::string& used) const {
  LogChartSetting(file_, section_, key, "=" + CutText(text, 40) + " " + why + "; " + used + " used");
}

std::vector<int> SectionReader::WholeList(const std::string& key) const {
  const std::optional<SettingRange> range = NumberRange(key);
  auto checked = [&](const std::string& text) -> std::optional<std::vector<int>> {
    std::vector<int> list;
    for (const std::optional<double>& entry : ListEntries(text)) {
      // An empty entry reads 0, as an empty list does.
      const double v = entry.value_or(0);
      // A wholly empty text passes as a single 0, but with a range a gap refuses the list: "2,,5"
      // fails, while without a range it reads 2, 0, 5.
      if (range && !(entry && range->Holds(v)) && !text.empty()) return std::nullopt;
      list.push_back(static_cast<int>(v));
    }
    return list;
  };
  const std::string text = Text(key);
  if (const auto list = checked(text)) return *list;
  // Only a key with a range gets this far, since `checked` refuses nothing without one; the
  // dereference relies on that.
  const std::string why = "has an entry outside " + NumberText(range->min) + ".." + NumberText(range->max);
  if (const std::optional<std::string> shipped = ShippedText(key)) {
    if (const auto list = checked(*shipped)) {
      Refuse(key, text, why, "shipped value " + *shipped);
      return *list;
    }
  }
  Refuse(key, text, why, "0");
  return {0};
}

COLORREF SectionReader::Colour(const std::string& key, COLORREF defaultColour) const {
  const std::string text = Text(key, kAbsent);
  if (text == kAbsent) return defaultColour;
  // All three channels must be present and fit: "255,128,0" is a colour, "10,20" and "300,0,0" are
  // not.
  auto colour = [](const std::string& t) -> std::optional<COLORREF> {
    const auto c = WholeFields<3>(t, kColourChannelRange);
    if (!c) return std::nullopt;
    return gdi::RGB((*c)[0], (*c)[1], (*c)[2]);
  };
  if (const auto c = colour(text)) return *c;
  const std::string why = "not a colour r,g,b (0..255)";
  if (const std::optional<std::string> shipped = ShippedText(key)) {
    if (const auto c = colour(*shipped)) {
      Refuse(key, text, why, "shipped value " + *shipped);
      return *c;
    }
  }
  Refuse(key, text, why, "default");
  return defaultColour;
}

// Takes the same steps as Colour. An absent key and a refused one without a fitting shipped value
// both give 0,0, so the caller cannot tell them from a stored 0,0.
gdi::POINT SectionReader::Point(const std::string& key) const {
  const std::string text = Text(key, kAbsent);
  if (text == kAbsent) return {0, 0};
  auto point = [](const std::string& t) -> std::optional<gdi::POINT> {
    const auto p = WholeFields<2>(t, kPositionRange);
    if (!p) return std::nullopt;
    return gdi::POINT{(*p)[0], (*p)[1]};
  };
  if (const auto p = point(text)) return *p;
  const std::string why =
      "not a position x,y (" + NumberText(kPositionRange.min) + ".." + NumberText(kPositionRange.max) + ")";
  if (const std::optional<std::string> shipped = ShippedText(key)) {
    if (const auto p = point(*shipped)) {
      Refuse(key, text, why, "shipped value " + *shipped);
      return *p;
    }
  }
  Refuse(key, text, why, "0,0");
  return {0, 0};
}

bool SectionReader::Flag(const std::string& key) const {
  std::string v = Text(key);
  for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Other texts, such as "1" or "yes", read false without a call to Refuse.
  return v == "true";
}

std::string SectionReader::FloatFormat(const std::string& key, const std::string& defaultFormat,
                                       const std::string& fallback) const {
  // For an absent key `defaultFormat` goes through the same check, so it too can be refused and
  // logged.
  return CheckedFloatFormat(Text(key, defaultFormat), fallback, section_ + "/" + key);
}
