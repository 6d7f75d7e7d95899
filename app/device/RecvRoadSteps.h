#pragma once
// The dialogs that settle a download's user before its days are read: the
// new-device question (frmRecvMsgNewCPU), the new device while a chart view
// is shown (frmRecvMsgNewCPUSelectUser), the owner and reset alerts
// (frmRecvMsgAlertUser, frmRecvMsgAlertReset). Each handler traces under its
// window's name, changes the bindings, and says which dialog goes on (with
// the receive user when that is the day download); its window closes itself
// before that one opens. Every cancel rolls the download `context` back.
#include <string>

#include "device/RecvManagementStep.h"

struct UserInfo;

inline constexpr char kFormNewCPU[] = "frmRecvMsgNewCPU";
inline constexpr char kFormNewCPUSelectUser[] = "frmRecvMsgNewCPUSelectUser";
inline constexpr char kFormAlertUser[] = "frmRecvMsgAlertUser";
inline constexpr char kFormAlertReset[] = "frmRecvMsgAlertReset";

// ---- new device ------------------------------------------------------------
// Choosing an existing user makes sense only with more than one user row.
bool NewCpuSelectEnabled();
RecvNext NewCpuCreateUser();  // caller "FORM_NEWCPU", then the registration
RecvNext NewCpuSelectUser();  // caller "FORM_NEWCPU", then the user selection
RecvNext NewCpuCancel(const RecvContext& context);  // the download rolled back

// ---- new device while a chart view is shown --------------------------------
// The chart view's user takes the device: that user's previous binding goes.
RecvTurn NewCpuSelectUserReceive(const RecvContext& context);
RecvNext NewCpuSelectUserCancel(const RecvContext& context);

// ---- alerts ------------------------------------------------------------------
// The device moves from its bound user to the chart view's user: both
// removals of bindings happen in one transaction, so a failure leaves the
// device bound as before.
RecvTurn AlertUserReceive(const RecvContext& context);
// The days go to the bound user kept at load; no binding changes.
RecvTurn AlertResetReceive(const UserInfo& bound);
RecvNext AlertCancel(const char* formName, const RecvContext& context);

// The failed removal of a binding: "DDWN-C-0006", then the download's error
// report and roll-back.
RecvNext EndRoadOnBindingFailure(const RecvContext& context);

// The three name rows of a user as the dialogs show them: in language "0"
// the first name is followed by a blank and the honorific.
struct NameRowTexts {
  std::string first, middle, last;
};
NameRowTexts NameRowsOf(const UserInfo& user, const std::string& honorific);
// Language "0" shows one name row only.
bool OneNameRow();
