#pragma once
#include <string>

// Reads texts and whole numbers from an INI file (section and key names
// without regard to case). "__YN__" in a text read becomes a line feed.
class CIniReader {
 public:
  CIniReader() = default;
  explicit CIniReader(const std::string& path) : path_(path) {}
  virtual ~CIniReader() = default;
  CIniReader(const CIniReader&) = default;
  CIniReader& operator=(const CIniReader&) = default;

  void SetFilePath(const std::string& path) { path_ = path; }
  std::string GetFilePath() const { return path_; }

  // An empty file name reads the reader's own path.
  std::string ReadString(const std::string& file, const std::string& section, const std::string& key,
                         const std::string& defaultText) const;
  int ReadStringToInt(const std::string& file, const std::string& section, const std::string& key,
                      int defaultNumber) const;

 private:
  std::string path_;
};
