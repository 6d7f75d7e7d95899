/*
 * Loads key and text pairs from menu.res into two parallel tables and looks texts up by key.
 * LoadMenuResource has to succeed before GetMenuText finds anything; until then every key yields
 * the placeholder text.
 */
#include "core/QVMenuResource.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "core/ResourceFieldReader.h"
#include "core/UtilCommon.h"
#include "seams/MessageBoxes.h"

namespace {

const char* const kMenuFile = "menu.res";
// g_texts[i] belongs to g_keys[i]; the two must always change together.
std::vector<std::string> g_keys;
std::vector<std::string> g_texts;

}  // namespace

Flag LoadMenuResource() {
  if (!IsFileExist(kMenuFile)) {
    platform::BoxRequest box;
    box.title = "Vantrel";
    box.text = std::string("resource file[") + kMenuFile + "] not found.";
    platform::GetMessageBoxes().Show(box);
    return kFalse;
  }
  std::ifstream in(kMenuFile, std::ios::binary);
  if (!in) return kFalse;
  std::stringstream content;
  content << in.rdbuf();

  std::vector<std::string> keys, texts;
  ResourceFieldReader reader(content.str());
  while (!reader.AtEnd()) {
    const std::size_t noted = reader.Position();
    const std::string key = reader.ReadField();
    if (!key.empty() && key[0] == ';') {
      // Reading the key has already moved the reader, so it goes back first and SkipLine starts
      // within the comment's own line.
      reader.Seek(noted);
      reader.SkipLine();
      continue;
    }
    if (key.empty()) continue;
    keys.push_back(key);
    texts.push_back(reader.ReadField());
  }
  // Replaced only after the whole file is read; the early returns above keep the earlier tables.
  g_keys = std::move(keys);
  g_texts = std::move(texts);
  return kTrue;
}

std::int32_t FindMenuKey(const std::string& key) {
  // With a duplicate key the first record wins.
  for (std::size_t i = 0; i < g_keys.size(); ++i)
    if (g_keys[i] == key) return static_cast<std::int32_t>(i);
  return -1;
}

std::string GetMenuText(const std::string& key) {
  const std::int32_t at = FindMenuKey(key);
  return at < 0 ? "*** Resouce Not Exist ***" : g_texts[static_cast<std::size_t>(at)];
}
