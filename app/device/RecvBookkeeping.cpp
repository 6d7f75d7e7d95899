/*
 * Plans which day slots a download reads, writes its records and takes them back when it fails.
 * The forms with explicit arguments do the work; those on the shared state gather their input
 * there, delegate and turn the bool into a Flag. CalcReceivePage picks the slots and names the old
 * day to be read again, and ReplaceRereadDay deletes that day's rows once the new ones are stored.
 * Every roll-back goes through DeleteAllReceiveData, which needs the receive identifier and raw
 * file, so the shared context may be emptied only afterwards.
 */
#include "device/RecvBookkeeping.h"

#include <exception>
#include <filesystem>

#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/QVDBAccess.h"
#include "db/QVDBAccess_Users.h"
#include "device/DXCommon.h"
#include "device/RecvTransaction.h"
#include "fs/NativePath.h"

namespace {

// Text of a user row field without blanks and zero characters.
std::string Field(const FixedText& field) { return TrimBlanks(TrimNullChar(field.Str())); }

// The user's stored day for the device's start page equals the start day the
// device holds now: the device still carries the user's earlier days.
bool StartDayMatches(const RecvDeviceReading& device, const std::string& userId) {
  // The comparison is between texts, so the stored day has to come back in the same form that Ymd8
  // gives.
  const std::string deviceDay = device.startDay.bcDate.Ymd8();
  return QVDB_GetMeasurementDayFromPage(std::to_string(device.manage.PageStart), userId) == deviceDay;
}

}  // namespace

void RemoveRawFile(const RecvContext& context) {
  const std::string& raw = context.rawFile;
  if (!raw.empty() && IsFileExist(raw) != kFalse) {
    std::error_code ec;
    // With the error code argument a failed removal does not throw; the result is ignored and the
    // roll-back goes on to the rows.
    std::filesystem::remove(platform::NativePath(raw), ec);
  }
}

// False can also mean that all deletes worked but the closing commit failed.
bool DeleteAllReceiveData(const RecvContext& context) {
  // The file lies outside the database transaction, so it stays deleted even when a row delete
  // below fails.
  RemoveRawFile(context);
  const std::string& id = context.receiveId;
  struct Step {
    const char* name;
    Flag (*run)(const std::string&);
  };
  // Lambdas without captures convert to plain function pointers, which lets calls with different
  // parameter lists share one table. The rows are deleted in table order.
  static const Step steps[] = {
      {"QVDB_DeleteReceiveHistory", [](const std::string& r) { return QVDB_DeleteReceiveHistory(r); }},
      {"QVDB_DeleteReceiveHistoryDate", [](const std::string& r) { return QVDB_DeleteReceiveHistoryDate(r); }},
      {"QVDB_DeleteDayMeasurement", [](const std::string& r) { return QVDB_DeleteDayMeasurement(r, ""); }},
      {"QVDB_DeleteTimeMeasurementBlock", [](const std::string& r) { return QVDB_DeleteTimeMeasurementBlock(r, ""); }},
  };
  for (const Step& step : steps) {
    if (step.run(id) == kFalse) {
      WriteTraceLog("2", "DeleteAllReceiveData", std::string(step.name) + " Error");
      // Nothing half-deleted reaches the database: the whole download goes.
      EndDownloadTransaction();
      return false;
    }
  }
  // What the road kept beside the download's rows (a user registered for
  // the device, its binding) stays, as it does without the transaction.
  if (DownloadTransactionOpen()) return CommitDownloadTransaction();
  EndDownloadTransaction();  // lost with a failed write: nothing of it is left
  return true;
}

void ShowReceiveError(const RecvContext& context, const std::string& errorText) {
  MessageDialog("COMN-C-0001", errorText, kFalse);
  DeleteAllReceiveData(context);
}

// The values are matched to the members of RecvContext by position. All three members are strings,
// so the compiler would not notice a swapped order.
RecvContext SharedRecvContext() { return {GetReceiveID(), GetReceiveRawFile(), GetReceiveCPUNo()}; }

// The receive user is not part of RecvContext and keeps its value here, whereas
// ClearReceiveSession empties it too.
void PublishRecvContext(const RecvContext& context) {
  SetReceiveID(context.receiveId);
  SetReceiveRawFile(context.rawFile);
  SetReceiveCPUNo(context.cpuNo);
}

Flag DeleteAllReceiveData() { return ToFlag(DeleteAllReceiveData(SharedRecvContext())); }

void ClearReceiveSession() {
  SetReceiveUserID("");
  SetReceiveCPUNo("");
  SetReceiveRawFile("");
  SetReceiveID("");
}

void CancelReceive(Flag keep) {
  // The roll-back takes the receive identifier and raw file from the
  // context, so it runs before the context is emptied.
  if (keep == kFalse) DeleteAllReceiveData();
  ClearReceiveSession();
}

// The context is copied out of the shared state before the dialog opens, and the roll-back works
// on that copy; the shared values are emptied last.
void ShowReceiveError(const std::string& errorText) {
  ShowReceiveError(SharedRecvContext(), errorText);
  ClearReceiveSession();
}

bool SetDayMeasurement(const std::string& receiveId, std::int16_t seqNum, const std::string& userId,
                       std::int16_t page, std::int16_t startPage, const FlashDataRecord& day,
                       const FlashManageRecord& manage, const std::string& kind) {
  return QVDB_SetDayMeasurement(receiveId, seqNum, userId, page, startPage, day, manage, kind) != kFalse;
}

bool SetTimeMeasurementBlock(const std::string& receiveId, std::int16_t seqNum, const FlashDataRecord& day,
                             const std::string& kind) {
  return QVDB_SetTimeMeasurementBlock(receiveId, seqNum, day, kind) != kFalse;
}

Flag SetDayMeasurement(const std::string& receiveId, std::int16_t seqNum, const std::string& userId,
                       std::int16_t page, std::int16_t startPage, const FlashDataRecord& day,
                       const FlashManageRecord& manage) {
  return ToFlag(SetDayMeasurement(receiveId, seqNum, userId, page, startPage, day, manage, DX_GetKind()));
}

Flag SetTimeMeasurementBlock(const std::string& receiveId, std::int16_t seqNum, const FlashDataRecord& day) {
  return ToFlag(SetTimeMeasurementBlock(receiveId, seqNum, day, DX_GetKind()));
}

// The receive user must already be in the shared state, since the user's row is looked up by it.
Flag CalcReceivePage(ReceivePagePlan& plan, Flag newlyBound) {
  return ToFlag(CalcReceivePage(plan, StoredDeviceReading(), GetReceiveUserID(), newlyBound != kFalse));
}

// The plan is built in a local copy and handed over only at the end, so the caller's plan is
// unchanged when this returns false.
bool CalcReceivePage(ReceivePagePlan& plan, const RecvDeviceReading& device, const std::string& userId,
                     bool newlyBound) {
  try {
    const bool continuationOff = Ini_GetDownloadDataRange() != kFalse;
    const FlashManageRecord& manage = device.manage;
    ReceivePagePlan p;
    p.start = static_cast<std::int16_t>(manage.PageStart);
    p.end = static_cast<std::int16_t>(manage.PageNow);
    const auto span = PageSpanOf(device, manage.PageStart, manage.PageNow);
    // With MemorySetting 1 and MemoryDays 60, a span of 61 ends the plan at PageEnd, while a span
    // of 60 still ends at PageNow.
    if (manage.MemorySetting == 1 && span > manage.MemoryDays) p.end = static_cast<std::int16_t>(manage.PageEnd);

    // For a newly bound device, or with the range setting on, the plan keeps starting at PageStart
    // and the user's row is not read at all.
    if (!newlyBound && !continuationOff) {
      UserRecord user;
      if (QVDB_GetUserInfoFromUserId(userId, user) == kFalse) return false;
      // Example: PageStart 3, PageNow 14 and a last page of 10 give a start of 10 and a count of 5
      // instead of 12. If the start day differs, the last page belongs to other contents of the
      // ring and is ignored.
      if (StartDayMatches(device, userId)) {
        const std::string lastPage = Field(user.LAST_PAGE);
        if (!lastPage.empty()) {
          // Go on from the day that was in progress at the last download;
          // its old rows give way once the new download has succeeded.
          p.start = static_cast<std::int16_t>(std::stoi(lastPage));
          p.rereadPage = p.start;
          // If this is empty, HasReread is false: reading still starts at the last page, but no
          // old rows are replaced.
          p.rereadReceiveId = Field(user.LAST_RECEIVE_ID);
        }
      }
    }
    // Counted again because both the start and the end may have moved since the span above.
    p.count = PageSpanOf(device, p.start, p.end);
    plan = p;
    return true;
  } catch (const std::exception&) {
    // A last page that is not a number also ends here, because std::stoi throws.
    return false;
  }
}

bool ReplaceRereadDay(const ReceivePagePlan& plan) {
  if (!plan.HasReread()) return true;
  std::string seqNum;
  // The day row has to go first: its delete fills in the sequence number by which the two deletes
  // below find their rows.
  if (QVDB_DeleteDayMeasurementFromPage(plan.rereadReceiveId, std::to_string(plan.rereadPage), seqNum) == kFalse) {
    WriteTraceLog("2", "CalcReceivePage", "QVDB_DeleteDayMeasurementFromPage Error");
    return false;
  }
  if (seqNum.empty()) return true;  // nothing was stored for that page
  if (QVDB_DeleteTimeMeasurement(plan.rereadReceiveId, seqNum) == kFalse) {
    WriteTraceLog("2", "CalcReceivePage", "QVDB_DeleteTimeMeasurement Error");
    return false;
  }
  // The two-minute block of the old row would otherwise stay unreferenced.
  if (QVDB_DeleteTimeMeasurementBlock(plan.rereadReceiveId, seqNum) == kFalse) {
    WriteTraceLog("2", "CalcReceivePage", "QVDB_DeleteTimeMeasurementBlock Error");
    return false;
  }
  return true;
}

Flag IsDeviceReset(const std::string& userId) { return ToFlag(IsDeviceReset(StoredDeviceReading(), userId)); }

// True sends the management step to the reset alert, so cases that cannot be decided, such as an
// unreadable user row or a run-time error, answer false. The tests mirror those in CalcReceivePage
// that let a plan continue from the last page.
bool IsDeviceReset(const RecvDeviceReading& device, const std::string& userId) {
  try {
    if (Ini_GetDownloadDataRange() != kFalse) return false;
    if (userId.empty()) return false;
    UserRecord user;
    if (QVDB_GetUserInfoFromUserId(userId, user) == kFalse) return false;
    if (!StartDayMatches(device, userId)) return true;
    // The start day matches, but without a last page there is no place to continue from.
    return Field(user.LAST_PAGE).empty();
  } catch (const std::exception&) {
    return false;
  }
}

// The first slot, i = 1, is `start` itself. On a ring of 60 with start 58, i = 5 gives 62, which
// becomes page 2. One subtraction is enough as long as a plan is no longer than the ring.
std::int16_t PlannedPage(std::int16_t start, std::int16_t i, std::int32_t ringSize) {
  std::int32_t page = start + i - 1;
  if (page > ringSize) page -= ringSize;
  return static_cast<std::int16_t>(page);
}

// For other kinds the answer is false whatever the byte holds, so their days are stored. The day
// download asks only for the last page of the plan.
bool IsIncompleteVeroDay(const std::string& kind, const FlashDataRecord& day) {
  const bool vero =
      kind == DXKIND_VERO_NORMAL || kind == DXKIND_VERO_METS || kind == DXKIND_VERO_TQ || kind == DXKIND_VERO_ZN;
  return vero && day.WeightDecimal == 255;
}

// The setting is compared as text, so anything but exactly 1 or 2 leaves the trace off.
void DxDiagnostic(const std::string& procedure, const std::string& message) {
  const std::string level = GetIniInt(GetConfigPath(), "DX_TEST", "DX_DUNP");
  if (level == "1" || level == "2") WriteTraceLog("0", procedure, message + "\n");
}
