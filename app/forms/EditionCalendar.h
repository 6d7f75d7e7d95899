#pragma once
// The date pickers of every window and their drop-down calendars, set up
// in the edition's way: month and weekday names of its language, rows that
// start on the edition's first weekday, and a header that names the year
// and the month in the language's order and words (section CALENDAR of the
// resource INI: "2026年 12月", "December 2026").
class QCalendarWidget;
class QDateEdit;
class QWidget;
struct EditionLocale;

// A named date picker with a drop-down calendar, in the language set now.
QDateEdit* NewDatePicker(QWidget* parent, const char* name);

// A date picker as it is made: it and its calendar in the language set now
// (SpeakEditionLanguage follows a later setting).
void SpeakEditionCalendar(QDateEdit* picker);

// One calendar in the edition's locale, first weekday and header.
void SpeakCalendar(QCalendarWidget* calendar, const EditionLocale& edition);
