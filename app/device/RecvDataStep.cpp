#include "device/RecvDataStep.h"

#include <exception>
#include <optional>

#include "core/QVCommon.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess.h"
#include "device/DXCommon.h"
#include "device/RecvBookkeeping.h"

namespace {

constexpr char kStepName[] = "ExecTransfer";

std::string SlashDate(const FlashDataRecord& day) { return day.bcDate.YmdSlash(); }

class DataStep {
 public:
  explicit DataStep(RecvStepView& view) : view_(view) {}

  RecvDataResult Run() {
    try {
      if (DX_OpenUSB() == 0) {
        // Nothing of the download is kept when the device is gone by now.
        MessageDialog("COMN-I-0001", "", kFalse);
        CancelReceive(kFalse);
        result_.exit = RecvExit::Error;
        result_.messageKey = "COMN-I-0001";
        return result_;
      }
      Transfer();
    } catch (const std::exception& e) {
      Error(key_, e.what());
    } catch (...) {
      Error(key_, "");
    }
    return result_;
  }

 private:
  void Transfer() {
    WriteTraceLog("0", "frmReceiving", kStepName);
    view_.LetEventsRun();
    DX_SetRecvFinish(kFalse);
    Flag newlyBound = kFalse;
    const std::string kind = DX_GetKind();
    if (view_.CancelRequested()) return Cancel();

    const std::string userId = GetReceiveUserID();
    const std::string cpuNo = GetReceiveCPUNo();
    if (QVDB_ChangeUserIdOnCPUNo(cpuNo, userId) == kFalse) {
      if (QVDB_SetUserIdOnCPUNo(cpuNo, userId) == kFalse) return Error("DDWN-C-0001", "");
      newlyBound = kTrue;
    }

    ReceivePagePlan plan;
    if (CalcReceivePage(plan, newlyBound) == kFalse) return Error("DDWN-W-0001", "");
    view_.SetProgressMax(plan.count + 1);

    const std::int32_t ring = DX_GetRingSize();
    const std::string receiveId = GetReceiveID();
    std::optional<FlashDataRecord> lastStored;
    bool rereadStored = false;
    for (std::int16_t i = 1; i <= plan.count; ++i) {
      if (view_.CancelRequested()) return Cancel();
      const std::int16_t page = PlannedPage(plan.start, i, ring);
      key_ = "DDWN-C-0002";
      if (DX_RecvData(page, GetReceiveRawFile()) != 0) return Error(key_, "");
      const FlashDataRecord day = DX_GetFlashData();
      view_.LetEventsRun();
      if (page == plan.end && IsIncompleteVeroDay(kind, day)) {
        WriteTraceLog("1", kStepName,
                      "WeightErr UserID=" + userId + ":ReceiveID=" + receiveId + ":DaxomerDate=" + SlashDate(day));
        continue;
      }
      const FlashManageRecord manage = DX_GetFlashManage();
      key_ = "DDWN-C-0003";
      if (SetDayMeasurement(receiveId, i, userId, page, plan.start, day, manage) == kFalse) return Error(key_, "");
      view_.LetEventsRun();
      key_ = "DDWN-C-0004";
      if (SetTimeMeasurementBlock(receiveId, i, day) == kFalse) return Error(key_, "");
      key_.clear();
      lastStored = day;
      ++result_.daysStored;
      if (plan.HasReread() && page == plan.rereadPage) rereadStored = true;
      view_.SetProgress(i);
      view_.LetEventsRun();
    }

    CloseDevice();
    view_.SetProgress(plan.count + 1);

    // The profile comes from a day that was stored (or, when the plan read
    // nothing, from the start day); a skipped day never overwrites it. When
    // every day read was skipped the user's row stays as it was, so that the
    // next download plans from the same place.
    const FlashManageRecord manage = DX_GetFlashManage();
    std::optional<FlashDataRecord> profile = lastStored;
    if (plan.count == 0 && !IsIncompleteVeroDay(kind, DX_GetFlashDataStart())) profile = DX_GetFlashDataStart();
    if (profile) {
      key_ = "DDWN-C-0005";
      if (UpdateUserData(userId, receiveId, manage, *profile, kTrue, DX_GetRingSize()) != 0) return Error(key_, "");
      key_.clear();
    }
    // Only now, with the new download complete, does the re-read day's old
    // row give way to the new one; a failure here loses nothing.
    if (rereadStored && ReplaceRereadDay(plan) == kFalse)
      WriteTraceLog("1", kStepName, "old rows of page " + std::to_string(plan.rereadPage) + " kept");

    CloseDevice();
    DX_SetRecvFinish(kTrue);
    SetCurrentUser(userId, "");
    SetScreenState("S_JOB");
    ClearReceiveSession();
    result_.exit = RecvExit::Success;
  }

  void CloseDevice() {
    try {
      DX_CloseUSB();
    } catch (...) {
      // A library that cannot be reached has nothing open either.
    }
  }

  void Error(const std::string& key, const std::string& errorText) {
    CloseDevice();
    if (!key.empty()) MessageDialog(key, "", kFalse);
    ShowReceiveError(errorText);
    result_.exit = RecvExit::Error;
    result_.messageKey = key;
  }

  void Cancel() {
    CloseDevice();
    CancelReceive(kFalse);
    result_.exit = RecvExit::Cancel;
  }

  RecvStepView& view_;
  RecvDataResult result_;
  std::string key_;  // the key of the step running, for a run-time error
};

}  // namespace

RecvDataResult ExecRecvData(RecvStepView& view) { return DataStep(view).Run(); }
