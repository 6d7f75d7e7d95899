#include "core/OSCheck.h"

#include <cstring>

#include "core/TraceLog.h"
#include "dynlib/BoundLibrary.h"
#include "seams/MessageBoxes.h"
#include "seams/ProgramEnd.h"
#include "x64/Tavo_x64check.h"

namespace {

// The export's own declaration gives the type, so the two cannot drift apart.
using TavoX64CheckFn = decltype(&Tavo_x64check);

platform::BoundLibrary& Library() {
  static platform::BoundLibrary library("tavo_x64.dll");
  return library;
}

// Bound by name at the call, as the library is an outside part that may be
// missing from an installation.
TavoX64CheckFn BoundCheck() {
  try {
    return Library().Entry<TavoX64CheckFn>("Tavo_x64check");
  } catch (const platform::BindError& e) {
    throw OSCheckLibraryError(e.what());
  }
}

constexpr std::int32_t kHighestSupported = 6030;
constexpr std::int32_t kUnsupportedMark = -9999;

}  // namespace

std::int32_t CheckOS(std::string& message) {
  message.clear();
  TavoX64Info info;
  std::memset(info.text, ' ', sizeof info.text);
  std::int32_t value = 1;
  const std::int32_t result = BoundCheck()(0, &value, &info);
  if (result > kHighestSupported || result == kUnsupportedMark) {
    message = std::string("お使いのコンピュータのOSが対応OSではないため、起動を中止します。") + "\r\n" +
              "対応OSは、Windows XP/Vista/7/8/8.1です。";
    return 2;
  }
  return 0;
}

bool CheckOSAtStartup() {
  std::string message;
  std::int32_t result = 0;
  try {
    result = CheckOS(message);
  } catch (const OSCheckLibraryError& e) {
    WriteTraceLog("2", "CheckOS", e.what());
    message = e.what();
    result = 2;
  }
  if (result == 0) return true;
  platform::BoxRequest box;
  box.title = "Vantrel";
  box.text = message;
  platform::GetMessageBoxes().Show(box);
  platform::EndProgram();
  return false;
}

void ResetOSCheckBindingForTests() {
  // Unloaded, so that the next bind really looks for the file again.
  Library().Unload();
}
