#pragma once
// The delete dialog: the current user's names, Delete and Cancel, bound to
// users/UserDeleteStep.
#include <QDialog>

#include "forms/FormBase.h"
#include "users/UserDeleteStep.h"

class QLabel;
class QPushButton;

class frmUserDelete : public QDialog, public UserDeleteView {
  Q_OBJECT
 public:
  explicit frmUserDelete(QWidget* parent = nullptr);
  void ShowNames(const std::string& first, const std::string& middle, const std::string& last) override;
  void SetDeleteEnabled(bool enabled) override;
  void CloseForm() override;

 public slots:
  void done(int result) override;

 protected:
  void reject() override;

 private:
  void SetNameLayout();

  QLabel *lblFN, *lblFNData, *lblMN, *lblMNData, *lblLN, *lblLNData, *lblSama;
  QPushButton *btnUserDelete, *btnUserDeleteCancel;
  FormBase base_;
  UserDeleteStep step_;
};

// The menu's Delete: the dialog, modal, through the dialog seam.
void ShowUserDelete(QWidget* owner = nullptr);
