// The key-by-key upgrade of one settings file, run by scripts/install:
//   settings-upgrade <your file> <previously shipped file> <newly shipped file> <result file>
// Writes the upgraded file (see ProfileUpgrade.h) and prints each key whose
// value of yours was kept over a new shipped one, one "[SECTION] KEY" a line.
// Exit 0 when the result was written, 1 otherwise.
#include <iostream>
#include <string>

#include "profile/ProfileUpgrade.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: settings-upgrade <yours> <previously shipped> <newly shipped> <result>\n";
    return 2;
  }
  const platform::ProfileUpgrade upgrade = platform::UpgradeProfile(argv[1], argv[2], argv[3], argv[4]);
  if (!upgrade.written) {
    std::cerr << "settings-upgrade: cannot write " << argv[4] << "\n";
    return 1;
  }
  for (const auto& key : upgrade.kept) std::cout << key << "\n";
  return 0;
}
