#pragma once
// What every window of the program shares:
//  - "Form_Load Start" / "Form_Unload Start" trace lines under the window's
//    name (level "0"), the unload written once however the window ends;
//  - the shared dialog-open flag, raised at load and lowered at unload by
//    the dialogs the main window opens (it keeps device polling from
//    starting a download);
//  - the window's resource INI section for its captions and pictures, and
//    the common look of forms (VB_COMMON);
//  - its geometry: one declarative table in twips beside the form;
//  - the modal run: through the dialog seam, platform::RunModal, so tests
//    drive the window with its own controls.
#include <initializer_list>
#include <string>

class QObject;
class QWidget;

// One control's place in twips, in the window's inner area (or, for a
// control inside a picture box, in that box).
struct ControlPlace {
  const char* name;
  int left, top, width, height;
};

// A window's inner size in twips and the places of its controls.
struct FormGeometry {
  int width, height;
  std::initializer_list<ControlPlace> controls;
};

enum class DialogFlag { Untouched, RaiseAndLower };

class FormBase {
 public:
  // Writes the load trace line and raises the flag when asked.
  FormBase(QWidget& form, const char* formName, const char* section, DialogFlag flag);
  // Unloads, when the window has not done so itself.
  ~FormBase();
  FormBase(const FormBase&) = delete;
  FormBase& operator=(const FormBase&) = delete;

  // The unload trace line and the lowered flag; once per window.
  void Unload();
  bool Unloaded() const { return unloaded_; }

  const char* Name() const { return formName_; }
  const char* Section() const { return section_; }
  // A text of the window's section ("" when missing), read anew each time.
  std::string Text(const char* key) const;
  // A picture of the window's section into the control (missing: traced,
  // designed picture kept).
  void SetPicture(QObject* control, const char* key) const;
  // The common look of forms on the window and its named controls.
  void ApplyCommonLook() const;
  // Sizes the window's inner area and places each named control; a name
  // in the table without a control is traced, never fatal.
  void Place(const FormGeometry& geometry) const;

 private:
  QWidget& form_;
  const char* formName_;
  const char* section_;
  DialogFlag flag_;
  bool unloaded_ = false;
};
