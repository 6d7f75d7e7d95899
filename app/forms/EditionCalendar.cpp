#include "forms/EditionCalendar.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>

#include "core/EditionLocale.h"
#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"

namespace {

// The header of one calendar. Qt's navigation bar holds a month button, a
// spacer that keeps the year's place while the year is typed, and a year
// button, and writes the bare year number into the year button whenever
// the page or the locale changes; this keeps the three in the language's
// order and writes the year in the language's words after Qt did.
class CalendarHeader : public QObject {
 public:
  static constexpr char kName[] = "vt_calendar_header";

  // The calendar's header, made on first use; null when Qt's navigation bar
  // is not built as this expects (its look then stays Qt's own).
  static CalendarHeader* Of(QCalendarWidget* calendar) {
    if (QObject* header = calendar->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
      return static_cast<CalendarHeader*>(header);
    auto* bar = calendar->findChild<QWidget*>("qt_calendar_navigationbar");
    auto* layout = bar ? qobject_cast<QBoxLayout*>(bar->layout()) : nullptr;
    auto* month = calendar->findChild<QToolButton*>("qt_calendar_monthbutton");
    auto* year = calendar->findChild<QToolButton*>("qt_calendar_yearbutton");
    auto* yearEdit = calendar->findChild<QSpinBox*>("qt_calendar_yearedit");
    if (!layout || !month || !year || !yearEdit) return nullptr;
    const int m = layout->indexOf(month), y = layout->indexOf(year);
    if (m < 0 || y < 0 || std::abs(m - y) != 2) return nullptr;
    return new CalendarHeader(calendar, layout, month, year, yearEdit);
  }

  void Speak(const QString& yearWords, bool yearFirst) {
    yearWords_ = yearWords.contains(QLatin1String("%1")) ? yearWords : QStringLiteral("%1");
    const int m = layout_->indexOf(month_), y = layout_->indexOf(year_);
    if ((y < m) != yearFirst) {
      // The spacer between them stays beside the year button.
      const int first = std::min(m, y), last = std::max(m, y);
      QLayoutItem* lastItem = layout_->takeAt(last);
      QLayoutItem* firstItem = layout_->takeAt(first);
      layout_->insertItem(first, lastItem);
      layout_->insertItem(last, firstItem);
    }
    WriteYear();
  }

 private:
  CalendarHeader(QCalendarWidget* calendar, QBoxLayout* layout, QToolButton* month, QToolButton* year,
                 QSpinBox* yearEdit)
      : QObject(calendar), calendar_(calendar), layout_(layout), month_(month), year_(year) {
    setObjectName(kName);
    connect(calendar, &QCalendarWidget::currentPageChanged, this, &CalendarHeader::WriteYear);
    // Connected after Qt's own handler, which writes the bare year.
    connect(yearEdit, &QSpinBox::editingFinished, this, &CalendarHeader::WriteYear);
  }

  void WriteYear() { year_->setText(yearWords_.arg(calendar_->yearShown())); }

  QCalendarWidget* calendar_;
  QBoxLayout* layout_;
  QToolButton* month_;
  QToolButton* year_;
  QString yearWords_ = QStringLiteral("%1");
};

}  // namespace

void SpeakCalendar(QCalendarWidget* calendar, const EditionLocale& edition) {
  calendar->setLocale(edition.locale);
  // After the locale: a locale change puts the locale's own first day back.
  calendar->setFirstDayOfWeek(edition.firstWeekday);
  if (CalendarHeader* header = CalendarHeader::Of(calendar))
    header->Speak(QString::fromStdString(GetIniCaption("CALENDAR", "CAPTION_YEAR")),
                  GetIniCaption("CALENDAR", "YEAR_FIRST") == "1");
}

void SpeakEditionCalendar(QDateEdit* picker) {
  const EditionLocale edition = EditionLocaleFor(GetLanguage());
  picker->setLocale(edition.locale);
  // Only a picker with a drop-down calendar has one.
  if (QCalendarWidget* calendar = picker->calendarWidget()) SpeakCalendar(calendar, edition);
}

QDateEdit* NewDatePicker(QWidget* parent, const char* name) {
  auto* picker = new QDateEdit(parent);
  picker->setObjectName(name);
  picker->setCalendarPopup(true);
  SpeakEditionCalendar(picker);
  return picker;
}
