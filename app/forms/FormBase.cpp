/*
 * Gives a window its load and unload bookkeeping, its texts and pictures from one INI section, and
 * its layout from a table in twips. Construction raises the dialog flag when asked, and Unload
 * lowers it again, called either by the window or by the destructor. The names and the form are
 * kept as pointers and a reference, so they must outlive this object.
 */
#include "forms/FormBase.h"

#include <QWidget>

#include "core/QVCommon.h"
#include "forms/FormLook.h"
#include "core/TraceLog.h"
#include "seams/ScreenInfo.h"

using platform::TwipsToPixels;

FormBase::FormBase(QWidget& form, const char* formName, const char* section, DialogFlag flag)
    : form_(form), formName_(formName), section_(section), flag_(flag) {
  form_.setObjectName(formName_);
  WriteTraceLog("0", formName_, "Form_Load Start");
  if (flag_ == DialogFlag::RaiseAndLower) SetDialogOpen(kTrue);
}

FormBase::~FormBase() { Unload(); }

void FormBase::Unload() {
  // Makes the destructor's call harmless after an earlier unload. A second lowering could clear
  // the flag while another dialog has it raised.
  if (unloaded_) return;
  unloaded_ = true;
  WriteTraceLog("0", formName_, "Form_Unload Start");
  if (flag_ == DialogFlag::RaiseAndLower) SetDialogOpen(kFalse);
}

std::string FormBase::Text(const char* key) const { return GetIniCaption(section_, key); }

void FormBase::SetPicture(QObject* control, const char* key) const { SetIniPicture(control, section_, key); }

void FormBase::ApplyCommonLook() const { SetFormFormat(&form_); }

void FormBase::Place(const FormGeometry& geometry) const {
  form_.resize(TwipsToPixels(geometry.width), TwipsToPixels(geometry.height));
  for (const ControlPlace& place : geometry.controls) {
    // The search goes through all levels below the form, so controls inside a picture box are
    // found too.
    auto* control = form_.findChild<QWidget*>(place.name);
    if (!control) {
      WriteTraceLog("1", formName_, std::string("no control ") + place.name + " to place");
      continue;
    }
    control->setGeometry(TwipsToPixels(place.left), TwipsToPixels(place.top), TwipsToPixels(place.width),
                         TwipsToPixels(place.height));
  }
}
