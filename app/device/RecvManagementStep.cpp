/*
 * Runs the first step of a download: it reads the management record, writes the history row,
 * checks the current day, reads the start day and decides which dialog comes next. Transfer does
 * this in order and leaves through Error, Warning or Cancel when something stops it; each closes
 * the device and fills in the result. Error and Cancel roll the download back. On success the
 * transaction stays open for the day download, and only then does the result carry the context.
 */
#include "device/RecvManagementStep.h"

#include <cstdio>

#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess.h"
#include "device/DXCommon.h"
#include "device/RecvBookkeeping.h"
#include "device/RecvTransaction.h"
#include "seams/Clock.h"

namespace {

constexpr char kStepName[] = "ExecTransfer";

// Zero padding keeps every part at a fixed width: 9:05:07 ends the stamp with 090507.
std::string NowStamp() {
  const platform::LocalDateTime t = platform::LocalNow();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

std::string RawFilePath(const std::string& folder, const std::string& receiveId) {
  const bool separated = !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
  return folder + (separated ? "" : "\\") + receiveId + ".bin";
}

bool IsVero(const std::string& kind) {
  return kind == DXKIND_VERO_NORMAL || kind == DXKIND_VERO_METS || kind == DXKIND_VERO_TQ || kind == DXKIND_VERO_ZN;
}

// One object serves one run, since the context and result it fills are not reset for a second. The
// view and the texts are held by reference and must outlive it.
class ManagementStep {
 public:
  ManagementStep(RecvStepView& view, const RecvManagementTexts& texts) : view_(view), texts_(texts) {}

  RecvManagementResult Run() {
    try {
      Transfer();
    } catch (...) {
      // The device is closed and the download rolled back, so that no later
      // dialog finds a half-made download; the error goes on to the caller.
      CloseDevice();
      DeleteAllReceiveData(context_);
      // Drops what Transfer had already filled in, so that no half-read device reaches the caller.
      result_ = {};
      result_.exit = RecvExit::Error;
      // The exception is kept, not thrown again: Run returns normally, and the caller has to look
      // at runtimeError.
      result_.runtimeError = std::current_exception();
    }
    return result_;
  }

 private:
  void Transfer() {
    view_.LetEventsRun();
    view_.SetProgressMax(3);

    // From the receive identifier's draw on, the download's writes reach the
    // database together or not at all (device/RecvTransaction.h).
    if (!BeginDownloadTransaction()) return Error("MDWN-C-0002");
    context_.receiveId = GetNewReceiveId();
    const std::string& receiveId = context_.receiveId;
    std::string folder = Ini_GetRawDataPath();
    MakeFolder(folder);
    // The path enters the context before the device is read into that file, so every later way out
    // can delete it.
    context_.rawFile = RawFilePath(folder, receiveId);

    const std::int32_t handle = DX_OpenUSB();
    if (handle == 0) return Error("COMN-I-0001");
    DxDiagnostic("PageManage", "PageManage");
    if (view_.CancelRequested()) return Cancel();

    const DxManageRead read = DX_ReadManage(handle, context_.rawFile);
    // An unsupported model is no failed read: it ends with a warning, not with the error report
    // and roll-back.
    if (read.status == DxRecvStatus::UnsupportedDevice) return Warning();
    if (read.status != DxRecvStatus::Ok) return Error("MDWN-C-0001");
    RecvDeviceReading& device = result_.device;
    device.manage = read.record;
    device.kind = read.kind;
    device.lang = read.lang;
    const FlashManageRecord& manage = device.manage;
    view_.SetProgress(1);
    view_.LetEventsRun();

    const std::string& kind = device.kind;
    DxDiagnostic("DXKind", kind);
    // The setting is read only for kinds other than VERO, which are refused unless it is 1. This
    // test and the next must stay ahead of the history row, because Warning deletes no rows.
    if (!IsVero(kind) && GetIniString(GetConfigPath(), "DX_TEST", "DX_KR") != "1") return Warning();
    if (DX_IsEditionMismatch(kind, manage) != kFalse) return Warning();

    // A download without its own identifier would mix its rows with others.
    if (receiveId.empty() || SetReceiveHistory(receiveId, NowStamp(), context_.rawFile, manage) == kFalse)
      return Error("MDWN-C-0002");
    // From here on a row exists, so the step may be left early only in ways that call
    // DeleteAllReceiveData.
    ReachRecvStorePoint(RecvStorePoint::HistoryWritten);

    view_.ShowStatus(texts_.currentPage);
    view_.LetEventsRun();
    DxDiagnostic("PageNow", std::to_string(manage.PageNow) + "P:PageNow");
    const auto span = PageSpanOf(device, manage.PageStart, manage.PageNow);
    // The opposite of the test by which CalcReceivePage ends a plan at PageEnd: the current day is
    // checked only when the plan will run up to PageNow. With MemorySetting 1, MemoryDays 60 and a
    // span of 61 the block is skipped and the progress goes from 1 to 3.
    if (span <= manage.MemoryDays || manage.MemorySetting != 1) {
      if (view_.CancelRequested()) return Cancel();
      const DxDayRead current = DX_ReadDay(handle, kind, static_cast<std::int16_t>(manage.PageNow), "");
      if (current.status != DxRecvStatus::Ok) return Error("MDWN-C-0003");
      view_.SetProgress(2);
      view_.LetEventsRun();
      if (view_.CancelRequested()) return Cancel();
      if (IsCurrentDayBeforeManagementDay(current.day, manage)) {
        // Written out instead of calling Error, which would show the general error message after
        // this one.
        CloseDevice();
        MessageDialog("MDWN-I-0001", "", kFalse);
        WriteTraceLog("0", kStepName,
                      "StartPageDateErr tpFlashManage.bcDate = " + manage.bcDate.YmdSlash() +
                          ":tpFlashData.bcDate = " + current.day.bcDate.YmdSlash());
        // Nothing of this download is kept: its history row and raw file go.
        DeleteAllReceiveData(context_);
        result_.exit = RecvExit::Error;
        result_.messageKey = "MDWN-I-0001";
        return;
      }
      view_.LetEventsRun();
    }

    view_.ShowStatus(texts_.startPage);
    view_.LetEventsRun();
    if (view_.CancelRequested()) return Cancel();
    DxDiagnostic("PageStart", std::to_string(manage.PageStart) + "P:PageStart");
    const DxDayRead start = DX_ReadDay(handle, kind, static_cast<std::int16_t>(manage.PageStart), "");
    if (start.status != DxRecvStatus::Ok) return Error("MDWN-C-0004");
    // IsDeviceReset below compares this day with the user's stored one, so it must be filled in
    // before the next dialog is chosen.
    device.startDay = start.day;
    view_.SetProgress(3);
    view_.LetEventsRun();
    // This was the last read; the day download opens the device again for itself.
    CloseDevice();
    if (view_.CancelRequested()) return Cancel();

    // Set only after the last chance to cancel, and before the context is copied into the result.
    context_.cpuNo = manage.CPUNo;
    UserInfo user;
    // Bound to nobody, or a lookup that failed: both lead to the new-device road.
    const bool found = GetUserInfoFromCPUNo(user, manage.CPUNo) != kFalse;
    result_.exit = RecvExit::Success;
    result_.context = context_;
    // A row that is found but has no user identifier counts as unbound.
    if (found && !user.USER_ID.empty()) {
      SetDeviceUserInfo(user);
      // The other-user test comes before the reset test: on the job screen, a device of someone
      // other than the current user gives AlertUser even if it was also reset.
      if (IsScreenJob() != kFalse && GetCurrentUserID() != user.USER_ID) {
        result_.turn = RecvNext::AlertUser;
      } else if (IsDeviceReset(device, user.USER_ID)) {
        result_.turn = RecvNext::AlertReset;
      } else {
        // Only this turn hands on a user, the one the days will be stored under.
        result_.turn = {RecvNext::RecvData, user.USER_ID};
      }
    } else {
      result_.turn = IsScreenJob() != kFalse ? RecvNext::NewCPUSelectUser : RecvNext::NewCPU;
    }
  }

  // May run twice in one download, as when a cancel follows the last read.
  void CloseDevice() {
    try {
      DX_CloseUSB();
    } catch (...) {
      // A library that cannot be reached has nothing open either.
    }
  }

  // Two messages appear, first the one for `key`, then the general one from ShowReceiveError,
  // which rolls back afterwards.
  void Error(const std::string& key) {
    CloseDevice();
    MessageDialog(key, "", kFalse);
    ShowReceiveError(context_, "");
    result_.exit = RecvExit::Error;
    result_.messageKey = key;
  }

  void Warning() {
    CloseDevice();
    RemoveRawFile(context_);
    // Only the receive identifier was drawn; no row of the download exists.
    CommitDownloadTransaction();
    MessageDialog("MDWN-W-0003", "", kFalse);
    result_.exit = RecvExit::Warning;
    result_.messageKey = "MDWN-W-0003";
  }

  // Shows no message, unlike the other early ways out.
  void Cancel() {
    CloseDevice();
    DeleteAllReceiveData(context_);
    result_.exit = RecvExit::Cancel;
  }

  RecvStepView& view_;
  const RecvManagementTexts& texts_;
  RecvContext context_;
  RecvManagementResult result_;
};

}  // namespace

// Equal days do not count as before: day 100 against 100 passes, 99 against 100 ends the download.
bool IsCurrentDayBeforeManagementDay(const FlashDataRecord& day, const FlashManageRecord& manage) {
  // Compared as calendar days: the clock time of either record plays no part.
  return day.bcDate.days < manage.bcDate.days;
}

// The step is a temporary, so the view and texts need to last only for this call.
RecvManagementResult ExecRecvManagement(RecvStepView& view, const RecvManagementTexts& texts) {
  view.ShowStatus(texts.management);
  return ManagementStep(view, texts).Run();
}
