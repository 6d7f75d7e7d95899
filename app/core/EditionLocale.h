#pragma once
// The locale the windows of an edition speak, whatever the process locale:
// the month and weekday names of the date pickers' calendars, Qt's own
// texts (standard buttons, context menus) and the first weekday of a
// calendar's rows. Widget-free; forms/EditionLanguage.h puts it on the
// windows at start-up, forms/EditionCalendar.h on each calendar.
#include <QLocale>
#include <string>

struct EditionLocale {
  QLocale locale;
  // The calendar's first column: Sunday, where the desktop calendars of
  // both languages start their rows. The charts keep their own week (the
  // 24-hour chart's rows and its one-week cut run Monday to Sunday).
  Qt::DayOfWeek firstWeekday = Qt::Sunday;
  // Base name of Qt's own translation for the edition ("qtbase_ja"), empty
  // when Qt's built-in texts are already the edition's (English).
  std::string qtTranslation;
};

// The edition of a language code as GetLanguage() holds it: "1" English,
// any other Japanese.
EditionLocale EditionLocaleFor(const std::string& languageCode);
