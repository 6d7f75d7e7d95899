/*
 * Ends the process at once, through a handler that tests can replace.
 */
#include "seams/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

class RealProgramEnd : public ProgramEnd {
 public:
  void End(int exitCode) override {
    // _Exit need not flush open streams, so buffered output could be lost.
    std::fflush(nullptr);
    std::_Exit(exitCode);
  }
};

RealProgramEnd g_real;
ProgramEnd* g_end = &g_real;

}  // namespace

ProgramEnd& GetProgramEnd() { return *g_end; }
void SetProgramEnd(ProgramEnd* end) { g_end = end ? end : &g_real; }

}  // namespace platform
