#pragma once
// The two warnings before the day download of a device already bound to a
// user: the owner alert (the chart view shows another user: move the device
// to that user and download, or cancel) and the reset alert (the device no
// longer continues its user's stored days: download anyway, or cancel).
#include "core/UserInfo.h"
#include "forms/RecvRoadDialog.h"

// Name rows inside the frames are placed relative to their frame.
inline const FormGeometry kAlertUserGeometry{7515,
                                             4620,
                                             {{"frameReceiving", 120, 0, 7275, 1920},
                                              {"lblRegist", 120, 240, 7035, 420},
                                              {"lblFN", 360, 660, 1800, 300},
                                              {"lblFNData", 2280, 660, 4875, 300},
                                              {"lblMN", 360, 1020, 1800, 300},
                                              {"lblMNData", 2280, 1020, 4875, 300},
                                              {"lblLN", 360, 1380, 1800, 300},
                                              {"lblLNData", 2280, 1380, 4875, 300},
                                              {"frameChange", 120, 1920, 7275, 1920},
                                              {"lblChange", 120, 240, 7035, 420},
                                              {"lblChangeFN", 360, 660, 1800, 300},
                                              {"lblCFNData", 2280, 660, 4875, 300},
                                              {"lblChangeMN", 360, 1020, 1800, 300},
                                              {"lblCMNData", 2280, 1020, 4875, 300},
                                              {"lblChangeLN", 360, 1380, 1800, 300},
                                              {"lblCLNData", 2280, 1380, 4875, 300},
                                              {"lblSama", 0, 0, 0, 0},
                                              {"btnReceive", 1800, 3990, 1800, 405},
                                              {"btnUsingAlertCancel", 3915, 3990, 1800, 405}}};

inline const FormGeometry kAlertResetGeometry{7515,
                                              3060,
                                              {{"lblRegist", 240, 120, 7035, 600},
                                               {"lblChange", 240, 780, 7035, 480},
                                               {"lblFN", 480, 1380, 1800, 300},
                                               {"lblFNData", 2400, 1380, 4875, 300},
                                               {"lblMN", 480, 1740, 1800, 300},
                                               {"lblMNData", 2400, 1740, 4875, 300},
                                               {"lblLN", 480, 2100, 1800, 300},
                                               {"lblLNData", 2400, 2100, 4875, 300},
                                               {"lblSama", 0, 0, 0, 0},
                                               {"btnReceive", 1800, 2520, 1800, 405},
                                               {"btnUsingAlertCancel", 3915, 2520, 1800, 405}}};

class frmRecvMsgAlertUser : public RecvRoadDialog {
  Q_OBJECT
 public:
  explicit frmRecvMsgAlertUser(QWidget* parent = nullptr);

 protected:
  void Cancel() override;

 private:
  void SetNameLayout();
};

class frmRecvMsgAlertReset : public RecvRoadDialog {
  Q_OBJECT
 public:
  explicit frmRecvMsgAlertReset(QWidget* parent = nullptr);

 protected:
  void Cancel() override;

 private:
  void SetNameLayout();
  UserInfo bound_;  // the device's user, kept at load
};
