/*
 * Picks the locale by exact match, so an empty or unknown code gives Japanese.
 */
#include "core/EditionLocale.h"

EditionLocale EditionLocaleFor(const std::string& languageCode) {
  if (languageCode == "1") return {QLocale(QLocale::English, QLocale::UnitedStates), Qt::Sunday, ""};
  return {QLocale(QLocale::Japanese, QLocale::Japan), Qt::Sunday, "qtbase_ja"};
}
