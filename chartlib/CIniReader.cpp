#include "CIniReader.h"

#include "GraphText.h"
#include "profile/ProfileFile.h"

namespace {
constexpr int kBufferChars = 10000;

}  // namespace

std::string CIniReader::ReadString(const std::string& file, const std::string& section,
                                   const std::string& key, const std::string& defaultText) const {
  const std::string& f = file.empty() ? path_ : file;
  std::string value = platform::ProfileGetString(f, section, key, defaultText, kBufferChars);
  ReplaceAll(value, "__YN__", "\n");
  return value;
}

int CIniReader::ReadStringToInt(const std::string& file, const std::string& section,
                                const std::string& key, int defaultNumber) const {
  const std::string& f = file.empty() ? path_ : file;
  return static_cast<int>(platform::ProfileGetInt(f, section, key, defaultNumber));
}
