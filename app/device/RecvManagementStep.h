#pragma once
// The first step of every download: open the device, read and check the
// management area, record the download, read the current and the start day
// slot, look the device's CPU number up and decide which dialog goes on.
#include <exception>
#include <string>
#include <utility>

#include "device/RecvContext.h"
#include "device/RecvDeviceReading.h"
#include "device/RecvStepView.h"

struct RecvManagementTexts {
  std::string management;   // while the management area is read
  std::string currentPage;  // while the current day is read
  std::string startPage;    // while the start day is read
};

// The dialog that continues the download (after the management dialog, or
// after one of the dialogs that settle the device's user).
enum class RecvNext {
  None,              // the download ended here
  RecvData,          // the day download of the receive user
  AlertUser,         // a device registered to another user than the chart view's
  AlertReset,        // a registered device that no longer continues its user's days
  NewCPU,            // an unregistered device
  NewCPUSelectUser,  // an unregistered device while a chart view is shown
  UserRegist,        // a new user registered for an unregistered device
  UserSelect,        // an existing user chosen for an unregistered device
};

// The dialog that goes on, and for the day download the user whose days it
// stores (the receive user).
struct RecvTurn {
  // A bare RecvNext is a turn without a receive user.
  RecvTurn(RecvNext next = RecvNext::None, std::string receiveUserId = {})
      : next(next), receiveUserId(std::move(receiveUserId)) {}
  RecvNext next;
  std::string receiveUserId;
};

struct RecvManagementResult {
  RecvExit exit = RecvExit::Error;
  RecvTurn turn;
  std::string messageKey;
  // The download's identity, for every dialog after this one (on Success).
  RecvContext context;
  // What the device gave, for the day download (whole on Success).
  RecvDeviceReading device;
  // A run-time error (missing USB library, unreadable settings): the
  // download was rolled back and the error goes on to the window's caller.
  std::exception_ptr runtimeError;
};

RecvManagementResult ExecRecvManagement(RecvStepView& view, const RecvManagementTexts& texts);

// True when the current day's date lies before the management area's date.
bool IsCurrentDayBeforeManagementDay(const FlashDataRecord& day, const FlashManageRecord& manage);
