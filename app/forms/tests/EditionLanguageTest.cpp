// Qt's own words and dates in each edition's language on a real installed
// tree, with Qt's translation for the edition found and missing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "TempTree.h"
#include "core/QVFormCommonSln.h"
#include "core/TraceLog.h"
#include "forms/EditionCalendar.h"
#include "forms/EditionLanguage.h"
#include "seams/MessageBoxes.h"
#include "testsupport/core/LanguageSet.h"
#include "testsupport/db/TestDatabase.h"

namespace {

// The texts of the buttons of the question box the installed window seam
// shows, read while it is open; the box is then answered no.
std::vector<std::string> QuestionButtonTexts() {
  std::vector<std::string> texts;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      for (QAbstractButton* b : box->buttons()) texts.push_back(b->text().toStdString());
      box->button(QMessageBox::No)->click();
    }
  });
  platform::GetMessageBoxes().Show({.title = "t", .text = "x", .buttons = platform::BoxButtons::YesNo});
  return texts;
}

// What a calendar's header shows, as laid out on screen.
struct Header {
  std::string year, month;
  bool yearFirst = false;
  bool operator==(const Header&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Header& h) {
  return out << (h.yearFirst ? h.year + " " + h.month : h.month + " " + h.year);
}

Header HeaderOf(QCalendarWidget* calendar) {
  calendar->window()->show();  // the picker's drop-down, as it opens
  calendar->findChild<QWidget*>("qt_calendar_navigationbar")->layout()->activate();
  const auto* year = calendar->findChild<QToolButton*>("qt_calendar_yearbutton");
  const auto* month = calendar->findChild<QToolButton*>("qt_calendar_monthbutton");
  return {year->text().toStdString(), month->text().toStdString(), year->x() < month->x()};
}

std::string FirstContextMenuText() {
  QLineEdit edit;
  std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  return menu->actions().value(0)->text().toStdString();
}

}  // namespace

TEST(EditionLanguageTest, BoxButtonsCalendarsAndQtTextsSpeakTheEditionWithOrWithoutQtsTranslation) {
  vt::test::InstalledDatabase db(false);
  SetLogLevel("0");
  const std::string qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
  vt::test::TempDir empty;
  struct Case {
    const char* code;
    bool translationThere;
    std::vector<std::string> buttons;
    const char* march;
    const char* undo;  // the line edit's first context menu entry
  } cases[] = {
      {"0", true, {"はい", "いいえ"}, "3月", "元に戻す(&U)"},
      // Without Qt's translation the boxes keep the resource texts; Qt's
      // other words fall back to its built-in English (a trace line says so).
      {"0", false, {"はい", "いいえ"}, "3月", "&Undo"},
      {"1", true, {"Yes", "No"}, "March", "&Undo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.translationThere ? " with" : " without") + " Qt's translation");
    vt::test::UseLanguageSet(c.code);
    SpeakEditionLanguageFrom(c.code, c.translationThere ? qtFolder : empty.Path().string());
    EXPECT_EQ(QuestionButtonTexts(), c.buttons);
    QDateEdit picker;
    picker.setCalendarPopup(true);
    SpeakEditionCalendar(&picker);
    EXPECT_EQ(picker.calendarWidget()->locale().standaloneMonthName(3).toStdString(), c.march);
    EXPECT_EQ(picker.calendarWidget()->firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(FirstContextMenuText().substr(0, std::string(c.undo).size()), c.undo);
  }
  EXPECT_NE(db.Tree().Read("log/trace.log").find("Qt translation qtbase_ja not found"), std::string::npos);
}

// A calendar made before the language was known (the main window's
// pickers) follows it once it is spoken.
TEST(EditionLanguageTest, PickersMadeBeforeTheLanguageFollowIt) {
  vt::test::InstalledDatabase db(false);
  vt::test::UseLanguageSet("0");
  QDateEdit picker;
  picker.setCalendarPopup(true);
  SpeakEditionCalendar(&picker);
  vt::test::UseLanguageSet("1");
  SpeakEditionLanguage("1");
  EXPECT_EQ(picker.calendarWidget()->locale().standaloneMonthName(3).toStdString(), "March");
  EXPECT_EQ(picker.calendarWidget()->firstDayOfWeek(), Qt::Sunday);
  picker.calendarWidget()->setCurrentPage(2026, 12);
  EXPECT_EQ(HeaderOf(picker.calendarWidget()), (Header{"2026", "December", false}));
}

// A calendar's header names the year and the month in the edition's order
// and words, on the page it opens on, on a page turned to and after the
// user typed a year (Qt writes the bare number each time).
TEST(EditionLanguageTest, CalendarHeadersNameTheYearAndMonthInTheEditionsOrderAndWords) {
  vt::test::InstalledDatabase db(false);
  const struct {
    const char* code;
    Header opened, turned, typed;
  } cases[] = {
      {"0", {"2026年", "12月", true}, {"2027年", "1月", true}, {"2030年", "1月", true}},
      {"1", {"2026", "December", false}, {"2027", "January", false}, {"2030", "January", false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    vt::test::UseLanguageSet(c.code);
    SpeakEditionLanguage(c.code);
    std::unique_ptr<QDateEdit> picker(NewDatePicker(nullptr, "dtDateEnd"));
    picker->setDate(QDate(2026, 12, 18));
    QCalendarWidget* calendar = picker->calendarWidget();
    calendar->setSelectedDate(QDate(2026, 12, 18));
    EXPECT_EQ(HeaderOf(calendar), c.opened);
    calendar->showNextMonth();
    EXPECT_EQ(HeaderOf(calendar), c.turned);
    calendar->findChild<QToolButton*>("qt_calendar_yearbutton")->click();
    auto* yearEdit = calendar->findChild<QSpinBox*>("qt_calendar_yearedit");
    ASSERT_TRUE(yearEdit->isVisible());
    yearEdit->setValue(2030);
    emit yearEdit->editingFinished();
    EXPECT_EQ(HeaderOf(calendar), c.typed);
    EXPECT_EQ(calendar->yearShown(), 2030);
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Sunday);
  }
}
