#pragma once
// Qt's own words and dates in the edition's language, whatever the process
// locale: the calendars of the date pickers (month and weekday names, the
// first weekday), the standard buttons of the message boxes and the texts Qt
// gives its widgets (context menus). The rule of which locale an edition
// gets is core/EditionLocale.h.
#include <string>

class QDateEdit;

// Installs the edition's locale and Qt's translation for it, and puts them
// on every widget that exists. Run once the language is known; a missing
// translation file is a trace line, and the boxes' buttons take their texts
// from the resource INI either way.
void SpeakEditionLanguage(const std::string& languageCode);
// The same with Qt's translations looked for in `translationsFolder`.
void SpeakEditionLanguageFrom(const std::string& languageCode, const std::string& translationsFolder);

// A date picker as it is made: it and its calendar in the locale of the
// language set now (SpeakEditionLanguage follows a later setting), the
// calendar's rows starting on the edition's first weekday.
void SpeakEditionCalendar(QDateEdit* picker);
