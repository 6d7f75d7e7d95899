// Creates the installation's database when there is none: run from the
// program's folder (app/) by the installer and by scripts/run.
#include <iostream>
#include <string>

#include "db/DBSetup.h"

int main() {
  std::string error;
  if (!InstallDefaultDatabase(error)) {
    std::cerr << "dbsetup: " << error << "\n";
    return 1;
  }
  return 0;
}
