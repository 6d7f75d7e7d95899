#pragma once
// The second step of a download, once the device's user is settled: bind the
// CPU number to the receive user, plan the day slots, read, decode and store
// each day with its two-minute values and update the user's row; its window
// makes the user current. Every way out but success rolls the download back.
#include <string>

#include "device/RecvContext.h"
#include "device/RecvDeviceReading.h"
#include "device/RecvStepView.h"

struct RecvDataResult {
  RecvExit exit = RecvExit::Error;
  std::string messageKey;  // the step that failed ("COMN-I-0001", "DDWN-...")
  int daysStored = 0;
  // The download was stored to its end (the download-finished flag); the
  // receive user becomes the current user then.
  bool Finished() const { return exit == RecvExit::Success; }
};

// Opens the device, then runs the step of the download `context` for what
// the management step read of the device, storing the days under
// `receiveUserId`.
RecvDataResult ExecRecvData(RecvStepView& view, const RecvContext& context, const RecvDeviceReading& device,
                            const std::string& receiveUserId);
