#pragma once
// Housekeeping shared by the download dialogs: rolling a download back,
// emptying the download context, the error report that ends a download, the
// record writers of a download, the planning of the day slots to read and
// the test whether a registered device still continues its user's days.
//
// The download's context (RecvContext), what the device gave and the
// receive user come as arguments; the forms without them are entries that
// take them from the shared state (core/QVCommon.h).
#include <cstdint>
#include <string>

#include "core/VbTypes.h"
#include "device/RecvContext.h"
#include "device/RecvDeviceReading.h"

// Deletes the context's raw download file, if there is one.
void RemoveRawFile(const RecvContext& context);
// Deletes the raw file and every row stored under the context's receive
// identifier (history, history dates, days, two-minute blocks), stopping at
// the first delete that fails (traced); false then. Ends the download's
// transaction: commits what the road kept besides, or, when a delete fails,
// drops the whole transaction.
bool DeleteAllReceiveData(const RecvContext& context);
// "COMN-C-0001" with the run-time error's text (may be empty), then the
// roll-back of the download.
void ShowReceiveError(const RecvContext& context, const std::string& errorText);

// The shared download context: filled while the download's dialogs are
// open, emptied (receive user, CPU number, raw file, receive id) after.
RecvContext SharedRecvContext();
void PublishRecvContext(const RecvContext& context);
void ClearReceiveSession();

// The same on the shared context.
Flag DeleteAllReceiveData();
// Rolls back unless `keep` is true, then empties the shared context.
void CancelReceive(Flag keep);
// The error report and roll-back of the shared context, which it empties.
void ShowReceiveError(const std::string& errorText);

// The day and its two-minute values of a device of model `kind`.
bool SetDayMeasurement(const std::string& receiveId, std::int16_t seqNum, const std::string& userId,
                       std::int16_t page, std::int16_t startPage, const FlashDataRecord& day,
                       const FlashManageRecord& manage, const std::string& kind);
bool SetTimeMeasurementBlock(const std::string& receiveId, std::int16_t seqNum, const FlashDataRecord& day,
                             const std::string& kind);
// The same for the stored model kind.
Flag SetDayMeasurement(const std::string& receiveId, std::int16_t seqNum, const std::string& userId,
                       std::int16_t page, std::int16_t startPage, const FlashDataRecord& day,
                       const FlashManageRecord& manage);
Flag SetTimeMeasurementBlock(const std::string& receiveId, std::int16_t seqNum, const FlashDataRecord& day);

// The slots the day download reads: count slots from `start` along the ring.
// When the plan re-reads the day that was in progress at the user's last
// download, `rereadReceiveId`/`rereadPage` name that day's old rows; they
// are replaced only after the new download has stored it and succeeded
// (ReplaceRereadDay), so a failed download leaves the old day in place.
struct ReceivePagePlan {
  std::int16_t start = 0;
  std::int16_t end = 0;
  std::int16_t count = 0;
  std::string rereadReceiveId;
  std::int16_t rereadPage = 0;
  bool HasReread() const { return !rereadReceiveId.empty() && rereadPage > 0; }
};

// Plans from the device's management and start-day records and the row of
// `userId` (the receive user). False when the user's row cannot be read or
// on any run-time error (no trace then).
bool CalcReceivePage(ReceivePagePlan& plan, const RecvDeviceReading& device, const std::string& userId,
                     bool newlyBound);
// The same for the stored reading and receive user.
Flag CalcReceivePage(ReceivePagePlan& plan, Flag newlyBound);

// Deletes the old rows of the re-read day (day row, two-minute rows and its
// two-minute block). False (traced) when a delete fails.
bool ReplaceRereadDay(const ReceivePagePlan& plan);

// True when the device's memory does not continue the user's stored days.
bool IsDeviceReset(const RecvDeviceReading& device, const std::string& userId);
// The same for the stored reading.
Flag IsDeviceReset(const std::string& userId);

// The ring slot of the i-th (from 1) slot of a plan starting at `start`.
std::int16_t PlannedPage(std::int16_t start, std::int16_t i, std::int32_t ringSize);

// A VERO day whose weight tenths byte is 255 was never completed by the
// device (it is the day in progress with no weight set): not to be stored.
bool IsIncompleteVeroDay(const std::string& kind, const FlashDataRecord& day);

// Diagnostic trace of the download steps: at level "0" under `procedure`,
// the message followed by a line break, only when DX_DUNP is 1 or 2.
void DxDiagnostic(const std::string& procedure, const std::string& message);
