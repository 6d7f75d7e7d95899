#include "forms/EditionLanguage.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/EditionLocale.h"
#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"
#include "core/TraceLog.h"
#include "widgets/WindowSeams.h"

namespace {

constexpr char kForm[] = "EditionLanguage";

void SpeakCalendar(QCalendarWidget* calendar, const EditionLocale& edition) {
  calendar->setLocale(edition.locale);
  // After the locale: a locale change puts the locale's own first day back.
  calendar->setFirstDayOfWeek(edition.firstWeekday);
}

void InstallQtTranslation(const std::string& name) {
  static QTranslator translator;
  QCoreApplication::removeTranslator(&translator);
  if (name.empty()) return;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator.load(QString::fromStdString(name), folder)) {
    WriteTraceLog("1", kForm, "Qt translation " + name + " not found in " + folder.toStdString());
    return;
  }
  QCoreApplication::installTranslator(&translator);
}

}  // namespace

void SpeakEditionLanguage(const std::string& languageCode) {
  const EditionLocale edition = EditionLocaleFor(languageCode);
  InstallQtTranslation(edition.qtTranslation);
  QLocale::setDefault(edition.locale);
  platform::SetBoxButtonTexts({GetIniCaption("MESSAGEBOX", "CAPTION_BTNYES"),
                               GetIniCaption("MESSAGEBOX", "CAPTION_BTNNO"),
                               GetIniCaption("MESSAGEBOX", "CAPTION_BTNOK")});
  // Windows keep the locale they were made with, and a window's locale does
  // not reach the pop-up windows it owns (a picker's calendar): each one.
  for (QWidget* w : QApplication::allWidgets()) {
    if (w->isWindow()) w->setLocale(edition.locale);
    if (auto* calendar = qobject_cast<QCalendarWidget*>(w)) SpeakCalendar(calendar, edition);
  }
}

void SpeakEditionCalendar(QDateEdit* picker) {
  const EditionLocale edition = EditionLocaleFor(GetLanguage());
  picker->setLocale(edition.locale);
  SpeakCalendar(picker->calendarWidget(), edition);
}
