#include <gtest/gtest.h>

#include "core/EditionLocale.h"

// Each language code gives the edition's names of months and weekdays,
// whatever the process locale, and calendars that start their rows on
// Sunday, as the desktop calendars of both languages do.
TEST(EditionLocaleTest, EachLanguageCodeSpeaksItsEditionsLanguage) {
  struct Case {
    const char* code;
    const char* march;
    const char* monday;
    const char* translation;
  } cases[] = {{"0", "3月", "月", "qtbase_ja"},
               {"1", "March", "Mon", ""},
               {"", "3月", "月", "qtbase_ja"},  // no setting read yet: the Japanese windows' default
               {"2", "3月", "月", "qtbase_ja"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const EditionLocale edition = EditionLocaleFor(c.code);
    EXPECT_EQ(edition.locale.standaloneMonthName(3).toStdString(), c.march);
    EXPECT_EQ(edition.locale.dayName(Qt::Monday, QLocale::ShortFormat).toStdString(), c.monday);
    EXPECT_EQ(edition.firstWeekday, Qt::Sunday);
    EXPECT_EQ(edition.qtTranslation, c.translation);
  }
}
