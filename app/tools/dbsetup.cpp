// The database set-up of an installed tree, run from the program's folder
// (app/) by the installer and by scripts/run:
//   dbsetup          creates the database and its key when there is none,
//                    otherwise checks that the existing one opens with its key
//   dbsetup --check  runs the integrity check of the database
// Exit 0 when all is well, 1 with a message naming the file otherwise.
#include <iostream>
#include <string>

#include "cli/CommandLine.h"
#include "core/QVMessageDialog.h"
#include "core/UtilCommon.h"
#include "db/DBSetup.h"

int main(int argc, char** argv) {
  const platform::cli::CommandLine line(argc, argv, "usage: dbsetup [--check]", {{"--check"}});
  if (const auto exit = line.Exit()) return *exit;
  if (!line.Operands().empty()) return line.Refuse("takes no file name");
  // The installed language's texts for what the database layer reports
  // (the key file, the open); without the file they name their keys.
  if (IsFileExist("ZOLT.res") != kFalse) LoadMessageResource();
  if (line.Has("--check")) {
    std::string report;
    const bool ok = CheckInstalledDatabase(report);
    (ok ? std::cout : std::cerr) << report << "\n";
    return ok ? 0 : 1;
  }
  std::string error;
  if (!InstallDefaultDatabase(error)) {
    std::cerr << "dbsetup: " << error << "\n";
    return 1;
  }
  return 0;
}
