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
#include "device/RecvTransaction.h"

namespace {

constexpr char kStepName[] = "ExecTransfer";

std::string SlashDate(const FlashDataRecord& day) { return day.bcDate.YmdSlash(); }

class DataStep {
 public:
  DataStep(RecvStepView& view, const RecvContext& context, const RecvDeviceReading& device, const std::string& userId)
      : view_(view), context_(context), device_(device), userId_(userId) {}

  RecvDataResult Run() {
    try {
      if ((handle_ = DX_OpenUSB()) == 0) {
        // Nothing of the download is kept when the device is gone by now.
        MessageDialog("COMN-I-0001", "", kFalse);
        DeleteAllReceiveData(context_);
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
    bool newlyBound = false;
    const std::string& kind = device_.kind;
    if (view_.CancelRequested()) return Cancel();

    // The management step began the download's transaction; a caller that
    // comes without one gets it here, before the first write.
    if (!BeginDownloadTransaction()) return Error("DDWN-C-0003", "");
    const std::string& userId = userId_;
    const std::string& cpuNo = context_.cpuNo;
    if (QVDB_ChangeUserIdOnCPUNo(cpuNo, userId) == kFalse) {
      if (QVDB_SetUserIdOnCPUNo(cpuNo, userId) == kFalse) return Error("DDWN-C-0001", "");
      newlyBound = true;
    }

    ReceivePagePlan plan;
    if (!CalcReceivePage(plan, device_, userId, newlyBound)) return Error("DDWN-W-0001", "");
    view_.SetProgressMax(plan.count + 1);

    const std::int32_t ring = RingSizeOf(device_);
    const std::string& receiveId = context_.receiveId;
    std::optional<FlashDataRecord> lastStored;
    bool rereadStored = false;
    for (std::int16_t i = 1; i <= plan.count; ++i) {
      if (view_.CancelRequested()) return Cancel();
      const std::int16_t page = PlannedPage(plan.start, i, ring);
      key_ = "DDWN-C-0002";
      const DxDayRead read = DX_ReadDay(handle_, kind, page, context_.rawFile);
      if (read.status != DxRecvStatus::Ok) return Error(key_, "");
      const FlashDataRecord& day = read.day;
      view_.LetEventsRun();
      if (page == plan.end && IsIncompleteVeroDay(kind, day)) {
        WriteTraceLog("1", kStepName,
                      "WeightErr UserID=" + userId + ":ReceiveID=" + receiveId + ":DaxomerDate=" + SlashDate(day));
        continue;
      }
      key_ = "DDWN-C-0003";
      if (!SetDayMeasurement(receiveId, i, userId, page, plan.start, day, device_.manage, kind)) return Error(key_, "");
      view_.LetEventsRun();
      key_ = "DDWN-C-0004";
      if (!SetTimeMeasurementBlock(receiveId, i, day, kind)) return Error(key_, "");
      key_.clear();
      ReachRecvStorePoint(RecvStorePoint::DayStored, i);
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
    std::optional<FlashDataRecord> profile = lastStored;
    if (plan.count == 0 && !IsIncompleteVeroDay(kind, device_.startDay)) profile = device_.startDay;
    ReachRecvStorePoint(RecvStorePoint::BeforeUserUpdate);
    // The engine ends the transaction by itself after some failed writes
    // (disk full, I/O): the user's row and the re-read day's old rows are
    // then left alone, and the roll-back deletes the days written since.
    if (!DownloadTransactionOpen()) return Error("DDWN-C-0003", "");
    if (profile) {
      key_ = "DDWN-C-0005";
      if (UpdateUserData(userId, receiveId, device_.manage, *profile, kTrue, ring) != 0) return Error(key_, "");
      key_.clear();
    }
    // Only now, with the new download complete, does the re-read day's old
    // row give way to the new one; a failure here loses nothing.
    if (rereadStored && !ReplaceRereadDay(plan))
      WriteTraceLog("1", kStepName, "old rows of page " + std::to_string(plan.rereadPage) + " kept");

    // Everything of the download reaches the database now, or nothing does.
    ReachRecvStorePoint(RecvStorePoint::BeforeCommit);
    if (!CommitDownloadTransaction()) return Error("DDWN-C-0003", "");

    CloseDevice();
    SetScreenState("S_JOB");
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
    ShowReceiveError(context_, errorText);
    result_.exit = RecvExit::Error;
    result_.messageKey = key;
  }

  void Cancel() {
    CloseDevice();
    DeleteAllReceiveData(context_);
    result_.exit = RecvExit::Cancel;
  }

  RecvStepView& view_;
  const RecvContext& context_;
  const RecvDeviceReading& device_;
  const std::string& userId_;
  RecvDataResult result_;
  std::int32_t handle_ = 0;  // the device as this step opened it
  std::string key_;  // the key of the step running, for a run-time error
};

}  // namespace

RecvDataResult ExecRecvData(RecvStepView& view, const RecvContext& context, const RecvDeviceReading& device,
                            const std::string& receiveUserId) {
  return DataStep(view, context, device, receiveUserId).Run();
}
