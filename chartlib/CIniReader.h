#pragma once
#include <string>

// Reads texts and whole numbers from an INI file (section and key names
// without regard to case). "__YN__" in a text read becomes a line feed.
//
// A chart settings file is checked as it is read: a file that is missing,
// unreadable or damaged (no section in it, or binary bytes) and a key it
// lacks that the shipped copy of the file (ChartSettingsDefaults) has are
// logged to the graph log with their names, once each, and the value is then
// read from that copy so the chart keeps a readable look; only when that
// lacks it too does the caller's default hold (a key neither has is an
// optional one). Numbers beyond 32 bits are clamped, never wrapped.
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

// The shipped copy of a settings file "<tree>/conf/<name>": the program
// folder's "<tree>/app/defaults/<name>", which every installation replaces.
std::string ChartSettingsDefaults(const std::string& file);

// The file to read the key from: `file` when it is sound and holds the key,
// else its shipped copy when that does (the problem logged once), else `file`.
std::string ChartSettingSource(const std::string& file, const std::string& section, const std::string& key);

// Writes "<file name>: [<section>] <key><problem>" to the graph log, once
// a run for each text ("... CHARTMAX missing", "... CHARTMAX=0 outside ...").
void LogChartSetting(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& problem);
