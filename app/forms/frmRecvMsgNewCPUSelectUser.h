/*
 * Declares the dialog and its layout table, whose entries are matched to the controls by object
 * name, so a control renamed in the constructor must be renamed here too.
 */
#pragma once
// An unregistered device while a user's chart view is shown: register the
// device to that user and download, or cancel the download.
#include "forms/RecvRoadDialog.h"

// Values are in twips: left, top, width, height. The wide rows end at 7245, which leaves the same
// 240 margin on the right as on the left. Name rows are 360 apart, and lblSama has no size.
inline const FormGeometry kNewCPUSelectUserGeometry{7485,
                                                    2430,
                                                    {{"lblRegist", 240, 120, 7005, 480},
                                                     {"lblFN", 480, 720, 1800, 300},
                                                     {"lblFNData", 2400, 720, 4845, 300},
                                                     {"lblMN", 480, 1080, 1800, 300},
                                                     {"lblMNData", 2400, 1080, 4845, 300},
                                                     {"lblLN", 480, 1440, 1800, 300},
                                                     {"lblLNData", 2400, 1440, 4845, 300},
                                                     {"lblSama", 0, 0, 0, 0},
                                                     {"btnReceive", 1800, 1890, 1800, 405},
                                                     {"btnCancel", 3885, 1890, 1800, 405}}};

class frmRecvMsgNewCPUSelectUser : public RecvRoadDialog {
  Q_OBJECT
 public:
  explicit frmRecvMsgNewCPUSelectUser(QWidget* parent = nullptr);

 protected:
  void Cancel() override;

 private:
  void SetNameLayout();
};
