#pragma once
// The new-device question: an unregistered device outside a chart view.
// Create a new user for it, choose an existing user, or cancel the download.
#include "forms/RecvRoadDialog.h"

class QPushButton;

inline const FormGeometry kNewCPUGeometry{6900,
                                          1470,
                                          {{"lblNewCPU", 240, 120, 6420, 600},
                                           {"btnCreateUser", 240, 840, 2040, 420},
                                           {"btnSelectUser", 2430, 840, 2040, 420},
                                           {"btnNewCPUCancel", 4620, 840, 2040, 420}}};

class frmRecvMsgNewCPU : public RecvRoadDialog {
  Q_OBJECT
 public:
  explicit frmRecvMsgNewCPU(QWidget* parent = nullptr);

 protected:
  void Cancel() override;
  bool event(QEvent* event) override;

 private:
  QPushButton* btnSelectUser = nullptr;
  QPushButton* btnCreateUser = nullptr;
  QPushButton* btnNewCPUCancel = nullptr;
};
