#pragma once
// Qt's own words and dates in the edition's language, whatever the process
// locale: the calendars of the date pickers (forms/EditionCalendar.h), the
// standard buttons of the message boxes and the texts Qt gives its widgets
// (context menus). The rule of which locale an edition gets is
// core/EditionLocale.h.
#include <string>

// Installs the edition's locale and Qt's translation for it, and puts them
// on every widget that exists. Run once the language is known; a missing
// translation file is a trace line, and the boxes' buttons take their texts
// from the resource INI either way.
void SpeakEditionLanguage(const std::string& languageCode);
// The same with Qt's translations looked for in `translationsFolder`.
void SpeakEditionLanguageFrom(const std::string& languageCode, const std::string& translationsFolder);
