#pragma once
#include <functional>

namespace platform {

// The program's immediate end: the process stops at once and no unload
// handler runs. Tests install a recording end instead; callers therefore
// always return right after calling EndProgram().
class ProgramEnd {
 public:
  virtual ~ProgramEnd() = default;
  virtual void End(int exitCode) = 0;
};

ProgramEnd& GetProgramEnd();
void SetProgramEnd(ProgramEnd* end);  // nullptr restores the real one
inline void EndProgram(int exitCode = 0) { GetProgramEnd().End(exitCode); }

class RecordingProgramEnd : public ProgramEnd {
 public:
  void End(int exitCode) override {
    ++calls;
    lastCode = exitCode;
  }
  int calls = 0;
  int lastCode = 0;
};

class ScopedRecordingEnd {
 public:
  ScopedRecordingEnd() { SetProgramEnd(&end_); }
  ~ScopedRecordingEnd() { SetProgramEnd(nullptr); }
  RecordingProgramEnd* operator->() { return &end_; }

 private:
  RecordingProgramEnd end_;
};

}  // namespace platform
