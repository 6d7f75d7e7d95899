/*
 * Walks one level of the folder, removes plain files and links, and goes on after a failed
 * removal.
 */
#include "mainwin/TempFolder.h"

#include <filesystem>

#include "core/TraceLog.h"

namespace fs = std::filesystem;

void EmptyTempFolder() {
  std::error_code ec;
  const fs::path temp = fs::current_path(ec).parent_path() / "temp";
  if (ec || fs::is_symlink(temp, ec) || !fs::is_directory(fs::symlink_status(temp, ec))) return;
  for (const auto& entry : fs::directory_iterator(temp, ec)) {
    // Looks at the entry itself, so a link to a folder counts as a link and is removed.
    const auto status = entry.symlink_status(ec);
    if (!fs::is_regular_file(status) && !fs::is_symlink(status)) continue;
    std::error_code removeError;
    if (!fs::remove(entry.path(), removeError) || removeError)
      WriteTraceLog("1", "frmTerminal", "temporary file not deleted: " + entry.path().string());
  }
}
