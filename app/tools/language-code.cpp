// The language of an installation as the program reads it, for the set-up
// scripts (scripts/run.d/edition.bash), so that both follow one rule:
//   language-code <config.cnf>
// Prints the code of the language's set, "ja" or "en". Exit 0.
#include <iostream>

#include "cli/CommandLine.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"

int main(int argc, char** argv) {
  const platform::cli::CommandLine line(argc, argv, "usage: language-code <config.cnf>", {});
  if (const auto exit = line.Exit()) return *exit;
  if (line.Operands().size() != 1) return line.Refuse("needs the settings file config.cnf, and nothing else");
  SetConfigPath(line.Operands().front());
  std::cout << LanguageSetCode(Ini_GetLang()) << "\n";
  return 0;
}
