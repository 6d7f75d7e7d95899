#pragma once
// The day download dialog: reads every planned day slot of the device with
// progress and cancel, stores the days under the receive user, updates the
// user's row and makes the user current.
#include <string>

#include "device/RecvDataStep.h"
#include "forms/RecvDialogBase.h"

class QMovie;

class frmRecvData : public RecvDialogBase {
  Q_OBJECT
 public:
  explicit frmRecvData(QWidget* parent = nullptr) : frmRecvData({}, {}, "", parent) {}
  // The download `context` of what the management step read, for `receiveUserId`.
  frmRecvData(RecvContext context, RecvDeviceReading device, std::string receiveUserId, QWidget* parent = nullptr);
  const RecvDataResult& Result() const { return result_; }

 protected:
  void RunStep() override;
  void ClosedBeforeStep() override;

 private:
  void ShowPicture();

  QLabel* webDownloadAnime = nullptr;
  QMovie* movie_ = nullptr;
  RecvContext context_;
  RecvDeviceReading device_;
  std::string receiveUserId_;
  RecvDataResult result_;
};

// The day download dialog, modal, through the dialog seam, for the receive
// user (also set as the shared receive user while it runs). True when the
// download was stored to its end.
bool ShowRecvDataDialog(const RecvContext& context, const RecvDeviceReading& device,
                        const std::string& receiveUserId);
