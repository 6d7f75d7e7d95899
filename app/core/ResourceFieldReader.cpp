#include "core/ResourceFieldReader.h"

ResourceFieldReader::ResourceFieldReader(std::string content) : text_(std::move(content)) {
  if (text_.rfind("\xEF\xBB\xBF", 0) == 0) pos_ = 3;  // a UTF-8 byte-order mark is not text
}

bool ResourceFieldReader::AtLineEnd() const {
  return pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r');
}

void ResourceFieldReader::ConsumeLineEnd() {
  if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

std::string ResourceFieldReader::ReadField() {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  std::string value;
  if (pos_ < text_.size() && text_[pos_] == '"') {
    // A quoted field ends at its closing quote, or at the end of its line.
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"' && !AtLineEnd()) value += text_[pos_++];
    if (pos_ < text_.size() && text_[pos_] == '"') ++pos_;
    // Anything between the closing quote and the field's end is dropped.
    while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) ++pos_;
  } else {
    while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) value += text_[pos_++];
    const auto last = value.find_last_not_of(" \t");
    value.erase(last == std::string::npos ? 0 : last + 1);
  }
  if (pos_ < text_.size() && text_[pos_] == ',')
    ++pos_;
  else
    ConsumeLineEnd();
  return value;
}

void ResourceFieldReader::SkipLine() {
  while (pos_ < text_.size() && !AtLineEnd()) ++pos_;
  ConsumeLineEnd();
}
