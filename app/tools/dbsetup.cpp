// The database set-up of an installed tree, run from the program's folder
// (app/) by the installer and by scripts/run:
//   dbsetup          creates the database and its key when there is none,
//                    otherwise checks that the existing one opens with its key
//   dbsetup --check  runs the integrity check of the database
// Exit 0 when all is well, 1 with a message naming the file otherwise.
#include <iostream>
#include <string>

#include "core/QVMessageDialog.h"
#include "core/UtilCommon.h"
#include "db/DBSetup.h"

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  // The installed language's texts for what the database layer reports
  // (the key file, the open); without the file they name their keys.
  if (IsFileExist("ZOLT.res") != kFalse) LoadMessageResource();
  if (command == "--check") {
    std::string report;
    const bool ok = CheckInstalledDatabase(report);
    (ok ? std::cout : std::cerr) << report << "\n";
    return ok ? 0 : 1;
  }
  if (!command.empty() || argc > 2) {
    std::cerr << "usage: dbsetup [--check]\n";
    return 2;
  }
  std::string error;
  if (!InstallDefaultDatabase(error)) {
    std::cerr << "dbsetup: " << error << "\n";
    return 1;
  }
  return 0;
}
