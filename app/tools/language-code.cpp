// The language of an installation as the program reads it, for the set-up
// scripts (scripts/run.d/edition.bash), so that both follow one rule:
//   language-code <config.cnf>
// Prints the code of the language's set, "ja" or "en". Exit 0.
#include <iostream>

#include "core/QVCommon.h"
#include "core/QVIniAccess.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: language-code <config.cnf>\n";
    return 2;
  }
  SetConfigPath(argv[1]);
  std::cout << LanguageSetCode(Ini_GetLang()) << "\n";
  return 0;
}
