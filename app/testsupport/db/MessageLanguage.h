#pragma once
// A language's message resource loaded into a test's installed tree, as the
// program loads the installed one at start, and a check that a box shows no
// text of the other language.
#include <stdexcept>
#include <string>
#include <vector>

#include "TempTree.h"
#include "core/QVMessageDialog.h"

namespace vt::test {

enum class MessageLanguage { Japanese, English };

class ScopedMessages {
 public:
  ScopedMessages(TempTree& tree, MessageLanguage language) {
    if (language == MessageLanguage::English) tree.Write("app/ZOLT.res", tree.Read("app/lang/en/ZOLT.res"));
    if (LoadMessageResource() == kFalse) throw std::runtime_error("the message resource did not load");
  }
  ~ScopedMessages() { ResetMessageResourceForTests(); }
  ScopedMessages(const ScopedMessages&) = delete;
  ScopedMessages& operator=(const ScopedMessages&) = delete;
};

// What of `text` belongs to the other language once the values that are not
// ours (file names, the engine's own words, the fixed prefix) are taken out:
// any Latin letter in a Japanese text, any non-ASCII byte in an English one.
inline std::string OtherLanguageIn(std::string text, MessageLanguage language, const std::vector<std::string>& values) {
  for (const std::string& value : values)
    for (std::size_t p = text.find(value); !value.empty() && p != std::string::npos; p = text.find(value))
      text.erase(p, value.size());
  std::string found;
  for (char c : text) {
    const bool latin = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (language == MessageLanguage::Japanese ? latin : static_cast<unsigned char>(c) >= 0x80) found += c;
  }
  return found;
}

}  // namespace vt::test
