#pragma once
// The common look put on a window and its controls, and the captions,
// tooltips and pictures of a window's own resource section. What the look
// is comes from core/QVFormCommonSln.h.
#include <cstdint>
#include <string>

#include <QColor>
#include <QList>

#include "core/QVFormCommonSln.h"
#include "core/VbTypes.h"

class QObject;
class QWidget;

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

// SetIniCaption puts a caption of the window's section (GetIniCaption) where
// the control shows its text: label, button, check box, option button, frame
// title, menu action, or the title of a window; SetIniToolTip into the
// control's tooltip.
void SetIniCaption(QObject* control, const std::string& section, const std::string& key);
void SetIniToolTip(QObject* control, const std::string& section, const std::string& key);

// The colour such a value stands for.
QColor ColorFromValue(std::int32_t value);

// Opens or closes the input method of a window or text box (and of the
// window's focused box).
void SetImeOpen(QWidget* window, Flag open);
