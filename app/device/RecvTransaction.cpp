#include "device/RecvTransaction.h"

#include <utility>

#include "core/TraceLog.h"
#include "db/CommonADO.h"
#include "db/DBError.h"

namespace {

// Set by Begin, cleared by Commit and End: a transaction that someone else
// opened on the connection is never taken for the download's.
bool g_open = false;
RecvStorePointHook g_hook;

constexpr char kTraceName[] = "DownloadTransaction";

}  // namespace

bool BeginDownloadTransaction() {
  if (DownloadTransactionOpen()) return true;
  g_open = false;
  try {
    BeginTransaction();
  } catch (const DbFailure& e) {
    WriteTraceLog("2", kTraceName, std::string("BeginTransaction Error: ") + e.what());
    return false;
  }
  g_open = true;
  return true;
}

bool DownloadTransactionOpen() { return g_open && TransactionOpen(); }

bool CommitDownloadTransaction() {
  if (!DownloadTransactionOpen()) {
    // The engine rolled it back after a failed write (or the connection was
    // closed): what the download wrote is gone, so it cannot be reported as
    // stored.
    const bool wasOpen = g_open;
    g_open = false;
    if (wasOpen) WriteTraceLog("2", kTraceName, "CommitTransaction Error: the transaction was lost");
    return !wasOpen;
  }
  g_open = false;
  try {
    CommitTransaction();
    return true;
  } catch (const DbFailure& e) {
    WriteTraceLog("2", kTraceName, std::string("CommitTransaction Error: ") + e.what());
    if (TransactionOpen()) {
      try {
        RollbackTransaction();
      } catch (const DbFailure&) {
        // the connection closes it at the latest
      }
    }
    return false;
  }
}

void EndDownloadTransaction() {
  if (!DownloadTransactionOpen()) {
    g_open = false;
    return;
  }
  g_open = false;
  try {
    RollbackTransaction();
  } catch (const DbFailure& e) {
    WriteTraceLog("2", kTraceName, std::string("RollbackTransaction Error: ") + e.what());
  }
}

void SetRecvStorePointHookForTests(RecvStorePointHook hook) { g_hook = std::move(hook); }

void ReachRecvStorePoint(RecvStorePoint point, int day) {
  if (g_hook) g_hook(point, day);
}
