/*
 * Makes Qt controls tagged with an object name and a "controlKind" property, and changes their
 * contents from code. Each maker parents its control to the caller's widget, so Qt deletes it
 * along with that parent. The setters for line edits, combos and dates hold a QSignalBlocker while
 * they write, so a handler that refreshes the window does not set itself off again. Pictures come
 * either through a path kept in the resource INI or straight from a file path.
 */
#include "forms/SimulationControls.h"

#include <QSignalBlocker>

#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "forms/EditionCalendar.h"
#include "forms/FormLook.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "fs/NativePath.h"

#include <QImage>
#include <QPalette>
#include <QPixmap>

namespace simforms {

namespace {

// Hands back the same pointer with its own type, so a maker can create, tag and return a control
// in one expression.
template <class W>
W* Named(W* w, const char* name, const char* kind) {
  w->setObjectName(name);
  w->setProperty("controlKind", kind);
  return w;
}

}  // namespace

QLabel* MakeLabel(QWidget* parent, const char* name, const std::string& text) {
  auto* l = Named(new QLabel(QString::fromStdString(text), parent), name, "Label");
  l->setWordWrap(true);
  return l;
}

QLineEdit* MakeTextBox(QWidget* parent, const char* name) { return Named(new QLineEdit(parent), name, "TextBox"); }

QPushButton* MakeButton(QWidget* parent, const char* name, const std::string& text) {
  return Named(new QPushButton(QString::fromStdString(text), parent), name, "CommandButton");
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const std::string& text) {
  auto* o = Named(new QRadioButton(QString::fromStdString(text), parent), name, "OptionButton");
  // Qt makes radio buttons of one parent exclude each other by default. With this off, checking
  // one leaves its siblings as they are, and the code that uses them has to clear the others.
  o->setAutoExclusive(false);
  return o;
}

QComboBox* MakeCombo(QWidget* parent, const char* name) { return Named(new QComboBox(parent), name, "ComboBox"); }

QDateEdit* MakeDatePicker(QWidget* parent, const char* name) {
  auto* d = Named(NewDatePicker(parent, name), name, "DTPicker");
  d->setDisplayFormat(QString::fromStdString(GetCommonPickerDateFormat().empty() ? "yyyy/MM/dd"
                                                                                  : GetCommonPickerDateFormat()));
  return d;
}

void SetText(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }

void SetText(QLineEdit* box, const std::string& text) {
  const QString t = QString::fromStdString(text);
  // Writing equal text would still move the cursor to the end and drop the undo history, so it is
  // left alone.
  if (box->text() == t) return;
  const QSignalBlocker block(box);
  box->setText(t);
}

void SetText(QAbstractButton* button, const std::string& text) { button->setText(QString::fromStdString(text)); }

void SetEntries(QComboBox* combo, const ListEntries& entries, int selected) {
  // Filling an empty combo makes its first item current, which would signal a change before the
  // wanted index is set. The blocker covers the refill and the selection; an index of -1 leaves
  // nothing selected.
  const QSignalBlocker block(combo);
  if (combo->count() != static_cast<int>(entries.size())) {
    combo->clear();
    for (const ListEntry& e : entries) combo->addItem(QString::fromStdString(e.text), e.datum);
  }
  combo->setCurrentIndex(selected);
}

void SetEntries(QComboBox* combo, const std::vector<std::string>& entries, int selected) {
  const QSignalBlocker block(combo);
  if (combo->count() != static_cast<int>(entries.size())) {
    combo->clear();
    for (const std::string& e : entries) combo->addItem(QString::fromStdString(e));
  }
  combo->setCurrentIndex(selected);
}

void SetDate(QDateEdit* picker, const QDate& date) {
  if (picker->date() == date) return;
  const QSignalBlocker block(picker);
  picker->setDate(date);
}

void SetBackgroundPicture(QWidget* window, const char* section, const char* key) {
  const std::string path = GetIniString(GetResourceIniPath(), section, key);
  QPixmap picture;
  if (path.empty() || !IsFileExist(path) || !picture.load(QString::fromStdString(platform::NativePath(path)))) {
    WriteTraceLog("1", "SetIniPicture", std::string("image file not found: ") + section + "," + key);
    return;
  }
  QPalette p = window->palette();
  // The picture is stretched to the size the window has now, without keeping its proportions. A
  // later resize does not scale it again, so the window needs its final size before this call.
  p.setBrush(QPalette::Window, picture.scaled(window->size()));
  window->setPalette(p);
  // A child widget does not paint its palette's window brush unless this is on.
  window->setAutoFillBackground(true);
}

void ShowPictureFile(QLabel* label, const std::string& path) {
  // An unreadable file gives a null image and so clears the label, just as an empty path does.
  label->setPixmap(path.empty() ? QPixmap() : QPixmap::fromImage(QImage(QString::fromStdString(path))));
}

std::string Caption(const char* section, const char* key) { return GetIniCaption(section, key); }

}  // namespace simforms
