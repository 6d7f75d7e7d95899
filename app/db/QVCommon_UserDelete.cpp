#include <functional>
#include <vector>

#include "core/TraceLog.h"
#include "db/DBTransaction.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess.h"
#include "db/QVDBAccess_Users.h"

namespace {

// One step of the deletion: the operation's name and whether it succeeded
// (the operation's flag, true unless 0).
struct Step {
  const char* name;
  std::function<bool()> run;
};

// Runs the steps in order; the name of the first that fails, or nullptr.
const char* RunSteps(const std::vector<Step>& steps) {
  for (const auto& step : steps)
    if (!step.run()) return step.name;
  return nullptr;
}

// Every row of the user, in every table, inside the caller's transaction.
const char* DeleteUserRows(const std::string& userId) {
  std::vector<std::string> receiveIds;
  if (QVDB_GetDayMeasurementReceiveIdFromUserID(userId, receiveIds) == kFalse)
    return "QVDB_GetDayMeasurementReceiveIdFromUserID";
  // Slots 0..N-1 hold the identifiers, slot N is empty.
  for (std::size_t i = 0; i + 1 < receiveIds.size(); ++i) {
    const std::string& id = receiveIds[i];
    const char* failed = RunSteps({
        {"QVDB_DeleteDayMeasurement", [&] { return QVDB_DeleteDayMeasurement(id, ""); }},
        {"QVDB_DeleteTimeMeasurementBlock", [&] { return QVDB_DeleteTimeMeasurementBlock(id, ""); }},
        {"QVDB_DeleteTimeMeasurement", [&] { return QVDB_DeleteTimeMeasurement(id, ""); }},
        {"QVDB_DeleteReceiveHistoryDate", [&] { return QVDB_DeleteReceiveHistoryDate(id); }},
        {"QVDB_DeleteReceiveHistory", [&] { return QVDB_DeleteReceiveHistory(id); }},
    });
    if (failed) return failed;
  }
  return RunSteps({
      {"QVDB_DeleteReceiveHistoryDateOfUser", [&] { return QVDB_DeleteReceiveHistoryDateOfUser(userId); }},
      {"QVDB_DeleteAllCPUNoOnUserId", [&] { return QVDB_DeleteAllCPUNoOnUserId(userId); }},
      {"QVDB_DeleteGeneralDataOfUser", [&] { return QVDB_DeleteGeneralDataOfUser(userId); }},
      {"QVDB_DeleteUserInfo", [&] { return QVDB_DeleteUserInfo(userId); }},
  });
}

}  // namespace

std::int16_t DeleteUser(const std::string& userId, Flag force) {
  namespace R = UserOperationResult;
  if (force == kFalse && QVDB_HaveData(userId) != kFalse) return R::kHasData;

  // All of the user goes, or nothing: a user left half deleted would keep a
  // device binding or days that no list shows any more.
  const char* failed = RunInTransaction("DeleteUser", [&] { return DeleteUserRows(userId); });
  if (failed) {
    WriteTraceLog("2", "DeleteUser", std::string(failed) + " Error");
    return R::kDeleteFailed;
  }
  return R::kDone;
}
