#pragma once
// The language of a test's installed tree: the language code and that
// language's resource INI, as an installation of the language sets them
// (the program folder of the tree is the current folder).
#include <string>

#include "core/QVCommon.h"

namespace vt::test {

inline void UseLanguageSet(const std::string& code) {
  SetLanguage(code);
  SetResourceIniPath(code == "1" ? "lang\\en\\resource.ini" : "..\\conf\\resource.ini");
}

}  // namespace vt::test
