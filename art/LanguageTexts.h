#pragma once
// The words a picture shows in each language, read from that language's set
// in the tree the pictures are drawn into (app/lang/<code>/resource.ini), so
// they live with the language's other texts.
#include <QString>

namespace art {

// The languages whose sets the tree holds; the first is the default edition.
inline constexpr const char *kLanguageCodes[] = {"ja", "en"};

// Where the language sets are read from: the tree vt_artgen draws into.
void setLanguageTree(const QString &root);

// The text of `section`/`key` in the resource INI of language `code`; an
// empty text (and a message naming the file and key) when it is missing.
QString languageText(const char *code, const char *section, const char *key);

} // namespace art
