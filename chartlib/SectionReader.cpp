#include "SectionReader.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include "DrawFunctions.h"
#include "NumberFormat.h"

SectionReader::SectionReader(const CIniReader& ini, const std::string& file, std::string section)
    : ini_(&ini), file_(file.empty() ? ini.GetFilePath() : file), section_(std::move(section)) {}

std::string SectionReader::Text(const std::string& key, const std::string& defaultText) const {
  return ini_->ReadString(file_, section_, key, defaultText);
}

int SectionReader::Number(const std::string& key, int defaultNumber) const {
  return ini_->ReadStringToInt(file_, section_, key, defaultNumber);
}

COLORREF SectionReader::Colour(const std::string& key, COLORREF defaultColour) const {
  return GetRGBEx(file_, section_, key, defaultColour);
}

gdi::POINT SectionReader::Point(const std::string& key) const { return GetPOINT(file_, section_, key); }

double SectionReader::Decimal(const std::string& key) const { return std::strtod(Text(key).c_str(), nullptr); }

bool SectionReader::Flag(const std::string& key) const {
  std::string v = Text(key);
  for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return v == "true";
}

std::string SectionReader::FloatFormat(const std::string& key, const std::string& defaultFormat,
                                       const std::string& fallback) const {
  return CheckedFloatFormat(Text(key, defaultFormat), fallback, section_ + "/" + key);
}
