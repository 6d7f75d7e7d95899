#pragma once
// The typed reads of one section of one chart settings file, as the charts
// make them in ReadIniFile. Every read goes through CIniReader (checked file,
// shipped copy, graph log) or the colour and point readers of DrawFunctions.
// Every number is checked against the range it can be drawn with
// (SettingRanges): a value outside it, or one that is no number, is logged
// with the file, section and key, and the shipped copy's value stands for it
// (the caller's default when the shipped copy has none that fits).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CIniReader.h"
#include "GraphTypes.h"

// The section of the settings every chart shares.
constexpr const char* kCommonSection = "COMMON";

class SectionReader {
 public:
  // An empty `file` reads the reader's own path.
  SectionReader(const CIniReader& ini, const std::string& file, std::string section);

  // The same file, another section.
  SectionReader Section(std::string section) const { return SectionReader(*ini_, file_, std::move(section)); }

  std::string Text(const std::string& key, const std::string& defaultText = "") const;
  // The text's leading whole number.
  int Number(const std::string& key, int defaultNumber = 0) const;
  // "r,g,b" with channels 0 to 255; anything else gives `defaultColour`.
  COLORREF Colour(const std::string& key, COLORREF defaultColour = 0) const;
  // "x,y" within kPositionRange; anything else gives 0,0.
  gdi::POINT Point(const std::string& key) const;
  // The text's leading decimal number; 0 for none.
  double Decimal(const std::string& key) const;
  // A comma-separated list of whole numbers ("2,5,10"): the text after the
  // last comma (the whole text when there is none) is always an entry, and an
  // empty one reads 0. Each entry is checked against the key's range; a list
  // with one outside it is replaced whole.
  std::vector<int> WholeList(const std::string& key) const;
  // True only for "true" in any case.
  bool Flag(const std::string& key) const;
  // A number format for one double, checked: a refused one is logged under
  // "<section>/<key>" and `fallback` stands for it.
  std::string FloatFormat(const std::string& key, const std::string& defaultFormat, const std::string& fallback) const;

 private:
  // A number key's value from the section, checked: `fallback` when absent.
  double CheckedNumber(const std::string& key, double fallback, bool whole) const;
  // Why `value` cannot be drawn as `key` ("" when it can).
  std::string Refusal(const std::string& key, double value) const;
  // The shipped copy's text of the key, or none.
  std::optional<std::string> ShippedText(const std::string& key) const;
  // Logs a refused value and what stands for it.
  void Refuse(const std::string& key, const std::string& text, const std::string& why,
              const std::string& used) const;

  const CIniReader* ini_;
  std::string file_;
  std::string section_;
};
