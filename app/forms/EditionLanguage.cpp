/*
 * Switches Qt's built-in texts, the default locale, the message box buttons and the existing
 * widgets to one edition's language. The language code is first turned into an edition locale,
 * which names the Qt translation to load and the locale to set. Defaults serve widgets made later,
 * so the open windows and calendars are then visited one by one. The function can be called again
 * for another language, because the one shared translator is taken out before it is reloaded.
 */
#include "forms/EditionLanguage.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/EditionLocale.h"
#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"
#include "core/TraceLog.h"
#include "forms/EditionCalendar.h"
#include "seams/StateReset.h"
#include "widgets/WindowSeams.h"

namespace {

constexpr char kForm[] = "EditionLanguage";

// One translator for the whole process, made on first use, so that a removal names the same object
// that was installed before.
QTranslator& QtTranslator() {
  static QTranslator translator;
  return translator;
}

void InstallQtTranslation(const std::string& name, const std::string& folder) {
  // Removed before anything else, so that an edition without a translation, or one whose file
  // fails to load, falls back to Qt's own texts and not to the previous language.
  QCoreApplication::removeTranslator(&QtTranslator());
  if (name.empty()) return;
  if (!QtTranslator().load(QString::fromStdString(name), QString::fromStdString(folder))) {
    WriteTraceLog("1", kForm, "Qt translation " + name + " not found in " + folder);
    return;
  }
  QCoreApplication::installTranslator(&QtTranslator());
}

// Qt's texts and the default locale as before any edition spoke (tests).
void ForgetEditionLanguage() {
  // Translators belong to the application object; without one there is nothing to remove.
  if (QCoreApplication::instance()) QCoreApplication::removeTranslator(&QtTranslator());
  QLocale::setDefault(QLocale::system());
  platform::SetBoxButtonTexts({});
}
// The value is not read; initialising it registers the reset at program start.
[[maybe_unused]] const bool kStateResetRegistered = platform::RegisterStateReset(ForgetEditionLanguage);

}  // namespace

void SpeakEditionLanguage(const std::string& languageCode) {
  SpeakEditionLanguageFrom(languageCode, QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString());
}

void SpeakEditionLanguageFrom(const std::string& languageCode, const std::string& translationsFolder) {
  const EditionLocale edition = EditionLocaleFor(languageCode);
  InstallQtTranslation(edition.qtTranslation, translationsFolder);
  QLocale::setDefault(edition.locale);
  platform::SetBoxButtonTexts({GetIniCaption("MESSAGEBOX", "CAPTION_BTNYES"),
                               GetIniCaption("MESSAGEBOX", "CAPTION_BTNNO"),
                               GetIniCaption("MESSAGEBOX", "CAPTION_BTNOK")});
  // Windows keep the locale they were made with, and a window's locale does
  // not reach the pop-up windows it owns (a picker's calendar): each one.
  for (QWidget* w : QApplication::allWidgets()) {
    // A window hands its locale down to children that have not set their own, so child widgets
    // need no call here.
    if (w->isWindow()) w->setLocale(edition.locale);
    if (auto* calendar = qobject_cast<QCalendarWidget*>(w)) SpeakCalendar(calendar, edition);
  }
}
