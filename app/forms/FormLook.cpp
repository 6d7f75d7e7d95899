/*
 * Gives windows their common font and colours and fills controls with pictures, captions and tool
 * tips from the resource INI. For the common look, the named controls of a form are collected,
 * each is mapped to a control kind name, and that name selects the treatment. The INI setters
 * instead go by the Qt class of the control, since each class shows a picture or text through a
 * different call. Shared look values such as font name and back colour are read at the time of the
 * call, so they must be loaded before a form is formatted.
 */
#include "forms/FormLook.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <set>

#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "fs/NativePath.h"

namespace {

// What the common look does to a control. Nothing and Unknown both leave it unchanged, but Unknown
// is also traced.
enum class Treatment { FontAndBackColor, FontOnly, DatePicker, Nothing, Unknown };

// Matches the exact, case-sensitive kind name: "Frame" gets font and back colour, "Label" the font
// only, and a name in none of the lists, such as "QWidget", is Unknown.
Treatment TreatmentOf(const std::string& kind) {
  static const std::set<std::string> withBackColor = {"Frame", "CheckBox", "OptionButton", "ListView", "SSTab"};
  static const std::set<std::string> fontOnly = {
      "PictureBox", "Label",    "TextBox",  "CommandButton", "ComboBox",  "ListBox",   "DriveListBox",
      "DirListBox", "FileListBox", "Data", "TabStrip",      "TreeView",  "ImageCombo", "MonthView",
      "MaskEdBox",  "MSFlexGrid",  "VSFlexGrid"};
  // Listed so that these kinds are passed over silently; without an entry each would write a trace
  // line.
  static const std::set<std::string> untouched = {
      "Menu",      "HScrollBar",  "VScrollBar",  "Timer",   "Shape",     "Image",        "OLE",
      "WebBrowser", "Toolbar",    "StatusBar",   "ProgressBar", "ImageList", "Slider",   "Animation",
      "UpDown",    "FlatScrollBar", "CommonDialog", "SysInfo", "SubWizard", "MSComm"};
  if (withBackColor.count(kind)) return Treatment::FontAndBackColor;
  if (fontOnly.count(kind)) return Treatment::FontOnly;
  if (kind == "DTPicker") return Treatment::DatePicker;
  if (untouched.count(kind)) return Treatment::Nothing;
  return Treatment::Unknown;
}

void ApplyFont(QWidget* w) {
  // The character set has no counterpart in Qt fonts (text is Unicode); it
  // is kept for the windows that ask for it.
  if (GetCommonFontName().empty()) return;
  // Starts from the widget's current font, so size, weight and style stay and only the family
  // changes.
  QFont f = w->font();
  f.setFamily(QString::fromStdString(GetCommonFontName()));
  w->setFont(f);
}

void ApplyBackColor(QWidget* w, std::int32_t value) {
  QPalette pal = w->palette();
  const QColor c = ColorFromValue(value);
  pal.setColor(QPalette::Window, c);
  // Option buttons and check boxes fill with their own role (Button): the
  // back colour goes there too, or they stand out as grey patches.
  pal.setColor(w->backgroundRole(), c);
  // Item views paint the area behind their rows with Base, so the window colour alone would not
  // show there.
  if (qobject_cast<QAbstractItemView*>(w)) pal.setColor(QPalette::Base, c);
  w->setPalette(pal);
  // A child widget does not by default fill its background from the palette, so the colour needs
  // this to become visible.
  w->setAutoFillBackground(true);
}

}  // namespace

// The lowest byte is red, the next green, the third blue: 0x0080FF gives red 255, green 128, blue
// 0. The top byte is ignored.
QColor ColorFromValue(std::int32_t value) {
  return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

// Maps a control to the kind name that TreatmentOf knows. Derived classes are tested before their
// bases: a QCheckBox is also a QAbstractButton and a QDateTimeEdit also a QAbstractSpinBox, so the
// reverse order would yield "CommandButton" and "UpDown". The control must not be null.
std::string ControlKindName(const QObject* c) {
  // A non-empty "controlKind" property overrides the class, for controls whose Qt class does not
  // tell the wanted kind.
  const QVariant declared = c->property("controlKind");
  if (declared.isValid() && !declared.toString().isEmpty()) return declared.toString().toStdString();
  if (qobject_cast<const QTimer*>(c)) return "Timer";
  if (qobject_cast<const QAction*>(c) || qobject_cast<const QMenu*>(c) || qobject_cast<const QMenuBar*>(c))
    return "Menu";
  if (qobject_cast<const QDateTimeEdit*>(c)) return "DTPicker";
  if (qobject_cast<const QAbstractSpinBox*>(c)) return "UpDown";
  if (qobject_cast<const QCheckBox*>(c)) return "CheckBox";
  if (qobject_cast<const QRadioButton*>(c)) return "OptionButton";
  if (qobject_cast<const QAbstractButton*>(c)) return "CommandButton";
  if (qobject_cast<const QGroupBox*>(c)) return "Frame";
  if (qobject_cast<const QTabWidget*>(c)) return "SSTab";
  if (qobject_cast<const QTabBar*>(c)) return "TabStrip";
  if (qobject_cast<const QTableView*>(c)) return "MSFlexGrid";
  // Tree views count as "ListView" and so get the back colour too; the font-only "TreeView" is
  // reached only through the property.
  if (qobject_cast<const QTreeView*>(c) || qobject_cast<const QListView*>(c)) return "ListView";
  if (qobject_cast<const QCalendarWidget*>(c)) return "MonthView";
  if (qobject_cast<const QComboBox*>(c)) return "ComboBox";
  if (qobject_cast<const QLineEdit*>(c) || qobject_cast<const QTextEdit*>(c) ||
      qobject_cast<const QPlainTextEdit*>(c))
    return "TextBox";
  if (qobject_cast<const QLabel*>(c)) return "Label";
  if (qobject_cast<const QProgressBar*>(c)) return "ProgressBar";
  if (const auto* bar = qobject_cast<const QScrollBar*>(c))
    return bar->orientation() == Qt::Horizontal ? "HScrollBar" : "VScrollBar";
  if (qobject_cast<const QSlider*>(c)) return "Slider";
  if (qobject_cast<const QToolBar*>(c)) return "Toolbar";
  if (qobject_cast<const QStatusBar*>(c)) return "StatusBar";
  // No match: the Qt class name is returned, which usually ends as Unknown and so appears in the
  // trace.
  return c->metaObject()->className();
}

void SetControlFormat(QObject* control) {
  if (!control) return;
  const std::string kind = ControlKindName(control);
  // Null for timers and actions. As a declared kind can put any treatment on such an object, the
  // branches below check it before use.
  auto* w = qobject_cast<QWidget*>(control);
  switch (TreatmentOf(kind)) {
    case Treatment::FontAndBackColor:
      if (w) {
        ApplyFont(w);
        ApplyBackColor(w, GetCommonFormBackColor());
      }
      break;
    case Treatment::FontOnly:
      if (w) ApplyFont(w);
      break;
    case Treatment::DatePicker:
      if (w) ApplyFont(w);
      // The kind may have been declared on a widget of another class, so the cast is checked; with
      // no common format configured the picker keeps its own.
      if (auto* picker = qobject_cast<QDateTimeEdit*>(control); picker && !GetCommonPickerDateFormat().empty())
        picker->setDisplayFormat(QString::fromStdString(GetCommonPickerDateFormat()));
      break;
    case Treatment::Nothing:
      break;
    case Treatment::Unknown:
      WriteTraceLog("0", "SetControlFormat", "No Difine Control:" + kind);
      break;
  }
}

// Collects the named widgets, timers and actions at any depth below the form. Unnamed objects are
// left out, and so are names starting with "qt_", which Qt gives to inner parts such as a
// calendar's "qt_calendar_monthbutton".
QList<QObject*> FormControls(QWidget* form) {
  QList<QObject*> controls;
  if (!form) return controls;
  for (QObject* o : form->findChildren<QObject*>()) {
    const QString name = o->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    // Layouts, models and the like are no controls of the window.
    if (!o->isWidgetType() && !qobject_cast<QTimer*>(o) && !qobject_cast<QAction*>(o)) continue;
    controls.push_back(o);
  }
  return controls;
}

void SetFormFormat(QWidget* form, const QList<QObject*>& controls) {
  if (!form) return;
  // The form itself is not in its own control list, so it is coloured here; its font is left as it
  // is.
  ApplyBackColor(form, GetCommonFormBackColor());
  for (QObject* c : controls) SetControlFormat(c);
}

void SetFormFormat(QWidget* form) { SetFormFormat(form, FormControls(form)); }

// Each failure is traced and leaves the control's present picture in place: no path or no file, an
// unreadable image, or a control that cannot show one.
void SetIniPicture(QObject* control, const std::string& section, const std::string& key) {
  const std::string path = GetIniString(GetResourceIniPath(), section, key);
  if (path.empty() || !IsFileExist(path)) {
    WriteTraceLog("1", "SetIniPicture", "image file not found: " + section + "," + key);
    return;
  }
  QPixmap picture;
  // The file is opened under its native path, while the trace shows the path as the INI gives it.
  if (!picture.load(QString::fromStdString(platform::NativePath(path)))) {
    WriteTraceLog("1", "SetIniPicture", "SetIniPicture cannot read the picture " + path);
    return;
  }
  // A cast of null gives null, so a null control falls through to the last branch and is traced as
  // "no control". A plain widget inside a window ends there too, because only a top-level window
  // takes an icon.
  if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setPixmap(picture);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setIcon(QIcon(picture));
  } else if (auto* window = qobject_cast<QWidget*>(control); window && window->isWindow()) {
    window->setWindowIcon(QIcon(picture));
  } else {
    WriteTraceLog("1", "SetIniPicture",
                  std::string("SetIniPicture ") + (control ? control->metaObject()->className() : "no control") +
                      " takes no picture");
  }
}

// Labels, buttons and actions take the caption as text, group boxes and top-level windows as
// title. Other controls are skipped without a trace, unlike in SetIniPicture. A missing caption is
// an empty text and clears what was shown.
void SetIniCaption(QObject* control, const std::string& section, const std::string& key) {
  const QString text = QString::fromStdString(GetIniCaption(section, key));
  if (auto* label = qobject_cast<QLabel*>(control))
    label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(control))
    button->setText(text);
  else if (auto* frame = qobject_cast<QGroupBox*>(control))
    frame->setTitle(text);
  else if (auto* action = qobject_cast<QAction*>(control))
    action->setText(text);
  else if (auto* window = qobject_cast<QWidget*>(control); window && window->isWindow())
    window->setWindowTitle(text);
}

void SetIniToolTip(QObject* control, const std::string& section, const std::string& key) {
  const QString text = QString::fromStdString(GetIniCaption(section, key));
  // Actions are not widgets and need their own branch; any widget is accepted here, not just a
  // window.
  if (auto* action = qobject_cast<QAction*>(control))
    action->setToolTip(text);
  else if (auto* widget = qobject_cast<QWidget*>(control))
    widget->setToolTip(text);
}

// Turns input method support on for any value but kFalse, and off for kFalse.
void SetImeOpen(QWidget* window, Flag open) {
  if (!window) return;
  window->setAttribute(Qt::WA_InputMethodEnabled, open != kFalse);
  // Input goes to the focused child, not to the window, so the setting has to reach that child as
  // well; it is null when no child has had the focus.
  if (QWidget* focus = window->focusWidget()) focus->setAttribute(Qt::WA_InputMethodEnabled, open != kFalse);
  // Makes the input method ask again whether it is enabled; otherwise the change might not show
  // until the focus moves.
  QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}
