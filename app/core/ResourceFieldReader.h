#pragma once
// Reads the comma-separated fields of the resource files (menu.res and the
// like): a field ends at a comma or at the end of a line, blanks before it
// are skipped, and a field in double quotes may hold commas (the quotes are
// not part of the value; it ends at the end of its line at the latest).
// Line ends may be LF or CR LF.
#include <cstddef>
#include <string>

class ResourceFieldReader {
 public:
  explicit ResourceFieldReader(std::string content);
  bool AtEnd() const { return pos_ >= text_.size(); }
  std::size_t Position() const { return pos_; }
  void Seek(std::size_t pos) { pos_ = pos; }
  std::string ReadField();
  // Skips to the start of the next line.
  void SkipLine();

 private:
  bool AtLineEnd() const;
  void ConsumeLineEnd();
  std::string text_;
  std::size_t pos_ = 0;
};
