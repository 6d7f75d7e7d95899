#pragma once
// Small helpers the simulation windows share to make their controls: each
// control gets its name (the geometry tables place it by name) and its kind
// for the common look of forms.
#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <string>

#include "simulation/SimulationLists.h"

namespace simforms {

QLabel* MakeLabel(QWidget* parent, const char* name, const std::string& text = "");
QLineEdit* MakeTextBox(QWidget* parent, const char* name);
QPushButton* MakeButton(QWidget* parent, const char* name, const std::string& text);
QRadioButton* MakeOption(QWidget* parent, const char* name, const std::string& text);
QComboBox* MakeCombo(QWidget* parent, const char* name);
QDateEdit* MakeDatePicker(QWidget* parent, const char* name);

// Text changes from code do not raise the control's handlers.
void SetText(QLabel* label, const std::string& text);
void SetText(QLineEdit* box, const std::string& text);
void SetText(QAbstractButton* button, const std::string& text);
void SetEntries(QComboBox* combo, const ListEntries& entries, int selected);
void SetEntries(QComboBox* combo, const std::vector<std::string>& entries, int selected);
void SetDate(QDateEdit* picker, const QDate& date);
// The window's background picture from a section key; a missing file is
// traced under SetIniPicture and leaves the background as it was.
void SetBackgroundPicture(QWidget* window, const char* section, const char* key);
// The picture of a chart bitmap file as the file stands now, none for "".
// (QPixmap's own file loading keeps pictures by path, size and second of
// change, so a chart rewritten within the same second would show the
// earlier one.)
void ShowPictureFile(QLabel* label, const std::string& path);
// A caption of a section, "" when missing.
std::string Caption(const char* section, const char* key);

}  // namespace simforms
