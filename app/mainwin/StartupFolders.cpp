#include "mainwin/StartupFolders.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/QVCommon.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "fs/NativePath.h"
#include "mainwin/TerminalStartup.h"
#include "seams/MessageBoxes.h"
#include "seams/ProgramEnd.h"

namespace {

constexpr const char* kUnwritableFolderKey = "ZTOP-C-0003";

std::string ParentFolder(const std::string& file) {
  const auto slash = file.find_last_of("\\/");
  return slash == std::string::npos ? "." : file.substr(0, slash);
}

}  // namespace

const std::vector<std::string>& ProgramWriteFolders() {
  // The settings are not read yet: the installed tree's own folders.
  static const std::vector<std::string> folders = {ParentFolder(kStartupDatabasePath), "..\\temp", "..\\log"};
  return folders;
}

std::optional<std::string> FirstUnwritableFolder() {
  for (const auto& folder : ProgramWriteFolders()) {
    const std::string native = platform::NativePath(folder);
    std::error_code ec;
    const bool isFolder = std::filesystem::is_directory(native, ec);
    // access() also answers for a read-only mount, where even root may not write.
    if (isFolder && ::access(native.c_str(), W_OK | X_OK) == 0) continue;
    const std::string reason = isFolder ? std::strerror(errno) : "not a folder or missing";
    WriteTraceLog("2", "CheckWritableFolders", platform::ShownPath(native) + ": cannot be written (" + reason + ")");
    return platform::ShownPath(native);
  }
  return std::nullopt;
}

bool CheckWritableFolders() {
  const auto folder = FirstUnwritableFolder();
  if (!folder) return true;
  if (LoadMessageResource() != kFalse) {
    MessageDialog(kUnwritableFolderKey, *folder, kFalse);
  } else {
    platform::BoxRequest box;  // no message texts to say it with: the folder alone
    box.title = "Vantrel";
    box.text = *folder;
    platform::GetMessageBoxes().Show(box);
  }
  platform::EndProgram();
  return false;
}
