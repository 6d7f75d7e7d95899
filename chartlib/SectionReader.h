#pragma once
// The typed reads of one section of one chart settings file, as the charts
// make them in ReadIniFile. Every read goes through CIniReader (checked file,
// shipped copy, graph log) or the colour and point readers of DrawFunctions.
#include <string>
#include <utility>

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
  int Number(const std::string& key, int defaultNumber = 0) const;
  // "r,g,b"; anything else gives `defaultColour`.
  COLORREF Colour(const std::string& key, COLORREF defaultColour = 0) const;
  // "x,y"; anything else gives 0,0.
  gdi::POINT Point(const std::string& key) const;
  // The text's leading decimal number; 0 for none.
  double Decimal(const std::string& key) const;
  // True only for "true" in any case.
  bool Flag(const std::string& key) const;
  // A number format for one double, checked: a refused one is logged under
  // "<section>/<key>" and `fallback` stands for it.
  std::string FloatFormat(const std::string& key, const std::string& defaultFormat, const std::string& fallback) const;

 private:
  const CIniReader* ini_;
  std::string file_;
  std::string section_;
};
