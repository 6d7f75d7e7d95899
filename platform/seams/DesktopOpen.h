#pragma once
#include <deque>
#include <string>
#include <vector>

namespace platform {

// The desktop's "open this document" service (the user's PDF viewer for a
// help document). The answer follows the shell's numbering: above 32 means
// the document was handed to a viewer; 2 means it was not.
constexpr int kOpenFailed = 2;
constexpr int kOpenSucceeded = 42;

class DesktopOpen {
 public:
  virtual ~DesktopOpen() = default;
  virtual int Open(const std::string& absolutePath) = 0;
};

DesktopOpen& GetDesktopOpen();
void SetDesktopOpen(DesktopOpen* open);  // nullptr restores the real one
inline int OpenDocument(const std::string& absolutePath) { return GetDesktopOpen().Open(absolutePath); }

// Test double: records every request and answers from a script (empty
// script: kOpenSucceeded).
class RecordingDesktopOpen : public DesktopOpen {
 public:
  int Open(const std::string& absolutePath) override {
    opened.push_back(absolutePath);
    if (script.empty()) return kOpenSucceeded;
    const int answer = script.front();
    script.pop_front();
    return answer;
  }
  std::vector<std::string> opened;
  std::deque<int> script;
};

class ScopedRecordingDesktop {
 public:
  ScopedRecordingDesktop() { SetDesktopOpen(&open_); }
  ~ScopedRecordingDesktop() { SetDesktopOpen(nullptr); }
  RecordingDesktopOpen* operator->() { return &open_; }

 private:
  RecordingDesktopOpen open_;
};

}  // namespace platform
