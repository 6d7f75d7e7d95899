#pragma once
// The twin user dialogs, registration (frmUserRegist) and edit
// (frmUserModify): the same controls and layouts by language, bound to the
// steps of users/UserFormSteps. The twins differ in section, button names,
// what fills them at load and what their buttons call.
#include <QDialog>
#include <array>

#include "forms/FormBase.h"
#include "users/UserFormSteps.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class UserFormDialog : public QDialog, public UserFormView {
  Q_OBJECT
 public:
  UserFormInput Input() const override;
  void ShowInput(const UserFormInput& input) override;
  void SetExerciseText(const std::string& text) override;
  void FocusField(UserField field) override;
  void CloseForm(RecvTurn next) override;
  // The dialog of a waiting download that goes on once this one has closed.
  const RecvTurn& Next() const { return next_; }

 public slots:
  void done(int result) override;

 protected:
  UserFormDialog(const char* formName, const char* section, const char* okName, const char* cancelName,
                 const char* okCaptionKey, const char* cancelCaptionKey, QWidget* parent);
  // The two buttons and the close box (Escape too) of each twin.
  virtual void OkClicked() = 0;
  virtual void CancelClicked() { CloseForm(RecvNext::None); }
  void reject() override { CancelClicked(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

  FormBase base_;

 private:
  void MakeControls();
  void SetCaptions(const char* okCaptionKey, const char* cancelCaptionKey);
  void SetNameLayout();
  void ConnectHandlers();
  void Unload();

  QLabel *lblFN, *lblMN, *lblLN, *lblSama, *lblViewIcon, *lblViewIconLF;
  QLineEdit *txtFN, *txtMN, *txtLN;
  QGroupBox *frameSelectIcon, *frameTarget, *frameDailyTarget, *frameWeeklyTarget;
  std::array<QRadioButton*, 6> optUserIcon;
  std::array<QLabel*, 6> imgUserIcon;
  QLabel *lblTargetUsing, *lblFiveTimes;
  std::array<QRadioButton*, 3> optTargetUsing;
  QLabel *lblActCal, *lblUnitActCal, *lblStep, *lblUnitStep, *lblExercise, *lblUnitExercise;
  QLineEdit *txtActCalData, *txtStepData, *txtExerciseDate;
  QPushButton *btnOk, *btnCancel;
  bool closing_ = false;
  bool imeOpenAtLoad_ = true;
  RecvTurn next_;
};

class frmUserRegist : public UserFormDialog {
  Q_OBJECT
 public:
  explicit frmUserRegist(QWidget* parent = nullptr);

 protected:
  void OkClicked() override;
  void CancelClicked() override { CancelUserRegist(*this); }
};

class frmUserModify : public UserFormDialog {
  Q_OBJECT
 public:
  explicit frmUserModify(QWidget* parent = nullptr);

 protected:
  void OkClicked() override;
  void CancelClicked() override;
};

// The menu's New and Edit (and the new-device question's create): the
// dialog, modal, through the dialog seam. The registration answers the
// download's dialog that goes on after it.
RecvTurn ShowUserRegist(QWidget* owner = nullptr);
void ShowUserModify(QWidget* owner = nullptr);
