// The key-by-key upgrade of one settings file, run by scripts/install:
//   settings-upgrade <your file> <previously shipped file> <newly shipped file> <result file>
// Writes the upgraded file (see ProfileUpgrade.h) and prints each key whose
// value of yours was kept over a new shipped one, one "[SECTION] KEY" a line.
// Exit 0 when the result was written, 1 otherwise.
#include <iostream>
#include <string>

#include "cli/CommandLine.h"
#include "profile/ProfileUpgrade.h"

int main(int argc, char** argv) {
  const platform::cli::CommandLine line(
      argc, argv, "usage: settings-upgrade <yours> <previously shipped> <newly shipped> <result>", {});
  if (const auto exit = line.Exit()) return *exit;
  const auto& files = line.Operands();
  if (files.size() != 4) return line.Refuse("needs four files");
  const platform::ProfileUpgrade upgrade = platform::UpgradeProfile(files[0], files[1], files[2], files[3]);
  if (!upgrade.written) {
    std::cerr << "settings-upgrade: cannot write " << files[3] << "\n";
    return 1;
  }
  for (const auto& key : upgrade.kept) std::cout << key << "\n";
  return 0;
}
