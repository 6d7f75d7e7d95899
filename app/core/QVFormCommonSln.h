#pragma once
// The look every window shares (resource INI section VB_COMMON), pictures and
// colours from a window's own section, and the input method switch.
#include <cstdint>
#include <string>

#include <QColor>
#include <QList>

#include "core/VbTypes.h"

class QObject;
class QWidget;

// Fills the common look once per run: character set and font of VB_COMMON,
// the picker and screen date formats, the form back colour.
void LoadCommonFormat();
std::string GetDateScreenFormat();
std::string GetCommonFontName();
std::int16_t GetCommonCharset();
std::string GetCommonPickerDateFormat();
std::int32_t GetCommonFormBackColor();

// The window's back colour, then SetControlFormat on each control in order.
void SetFormFormat(QWidget* form, const QList<QObject*>& controls);
// The window's designed controls: every descendant with an object name of
// its own (Qt's inner parts are named "qt_..." or not at all), timers and
// menu actions too; layouts and other helper objects are left out.
QList<QObject*> FormControls(QWidget* form);
void SetFormFormat(QWidget* form);

// Font, back colour and date format by the control's kind (ControlKindName).
void SetControlFormat(QObject* control);

// The kind name of a control: the "controlKind" property when the window set
// one (for example "Image" or "PictureBox" on a QLabel that shows a
// picture), else the kind its Qt class stands for ("Label", "TextBox",
// "DTPicker", "ListView", "Timer" ...), else its Qt class name.
std::string ControlKindName(const QObject* control);

// Loads the picture file named under section/key of the resource INI into
// the control (QLabel: pixmap; buttons: icon). A missing file or a failed
// load keeps the control's designed picture and writes a warning line.
void SetIniPicture(QObject* control, const std::string& section, const std::string& key);
Flag IsPictureFileExist(const std::string& path);

// A caption of the window's own section of the resource INI, read at each
// call; a missing key gives an empty caption. SetIniCaption puts it where
// the control shows its text: label, button, check box, option button,
// frame title, menu action, or the title of a window; SetIniToolTip into
// the control's tooltip.
std::string GetIniCaption(const std::string& section, const std::string& key);
void SetIniCaption(QObject* control, const std::string& section, const std::string& key);
void SetIniToolTip(QObject* control, const std::string& section, const std::string& key);

// red + 256*green + 65536*blue from the keys <key>_R, _G and _B of the
// section in the resource INI; 0 on failure.
std::int32_t GetIniBackColor(const std::string& section, const std::string& key);
// The colour such a value stands for.
QColor ColorFromValue(std::int32_t value);

// Opens or closes the input method of a window or text box (and of the
// window's focused box).
void SetImeOpen(QWidget* window, Flag open);

// Forgets the common look (tests only).
void ResetCommonFormatForTests();
