/*
 * Carries the delete dialog from load to close, with userId_ as the link between the steps. Load
 * must run first: it keeps the id only when the user was read, and Delete does nothing but close
 * when it is empty. Each button's path ends in CloseForm, whatever the outcome.
 */
#include "users/UserDeleteStep.h"

#include "core/QVCommon.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "db/DBRecords.h"
#include "db/QVCommon_Records.h"
#include "device/RecvRoadSteps.h"
#include "seams/MessageBoxes.h"

namespace R = UserOperationResult;

namespace {
constexpr char kFormName[] = "frmUserDelete";
}

void UserDeleteStep::Load(UserDeleteView& view, const std::string& honorific) {
  const std::string current = TrimBlanks(GetCurrentUserID());
  UserInfo user;
  // The empty id is tested first, so no lookup is made without a current user.
  const bool read = !current.empty() && GetUserInfoFromUserId(user, current) != kFalse;
  if (!read) {
    MessageDialog("UDEL-C-0002", "", kFalse);
    user = UserInfo{};
  }
  userId_ = read ? current : "";
  // A user that could not be read shows no name at all.
  const NameRowTexts rows = read ? NameRowsOf(user, honorific) : NameRowTexts{};
  view.ShowNames(rows.first, rows.middle, rows.last);
  view.SetDeleteEnabled(read);
}

void UserDeleteStep::Delete(UserDeleteView& view) {
  WriteTraceLog("0", kFormName, "btnUserDelete_Click Start");
  // Nothing was read at load: there is no user to delete.
  if (userId_.empty()) return view.CloseForm();
  // The first call passes kFalse and may answer kHasData; only after a yes is the call repeated
  // with kTrue. Any other reply closes the dialog without the second call.
  std::int16_t result = DeleteUser(userId_, kFalse);
  if (result == R::kHasData) {
    if (QuestionDialog("UDEL-W-0001", "", kTrue) != platform::kAnswerYes) return view.CloseForm();
    result = DeleteUser(userId_, kTrue);
  }
  if (result == R::kDeleteFailed)
    MessageDialog("UDEL-C-0001", "", kFalse);
  else
    WriteTraceLog("0", kFormName, "Delete UserID = " + userId_);
  view.CloseForm();
}

void UserDeleteStep::Cancel(UserDeleteView& view) {
  WriteTraceLog("0", kFormName, "btnUserDeleteCancel_Click Start");
  view.CloseForm();
}
