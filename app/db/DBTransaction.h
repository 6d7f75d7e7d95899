#pragma once
// A transaction on the shared connection that is rolled back unless it was
// committed: whatever ends the work early (a failed step, an exception)
// leaves the database as it was before Begin.
#include <sqlite3.h>

#include "db/CommonADO.h"
#include "db/DBError.h"

class ScopedTransaction {
 public:
  // Throws DbFailure when the transaction cannot begin.
  ScopedTransaction() { BeginTransaction(); }
  ~ScopedTransaction() {
    if (!committed_) RollbackIfOpen();
  }
  ScopedTransaction(const ScopedTransaction&) = delete;
  ScopedTransaction& operator=(const ScopedTransaction&) = delete;

  // Throws DbFailure when the commit fails (the destructor then rolls back).
  void Commit() {
    CommitTransaction();
    committed_ = true;
  }

 private:
  // The engine may have ended the transaction itself after a failed step.
  static void RollbackIfOpen() {
    sqlite3* db = DBConnection();
    if (!db || sqlite3_get_autocommit(db)) return;
    try {
      RollbackTransaction();
    } catch (...) {
      // nothing more can be done here; the connection stays usable
    }
  }

  bool committed_ = false;
};

// Runs `work` in one transaction and commits when it returns nullptr; any
// other return (the name of the step that failed) rolls everything back.
// Gives nullptr when committed, else the failed step's name, or
// "BeginTransaction" / "CommitTransaction", or `operation` itself when a
// step threw (then reported under `operation` by the layer's error
// convention).
template <class Work>
const char* RunInTransaction(const char* operation, Work&& work) {
  const char* failed = nullptr;
  const char* stage = "BeginTransaction";
  const bool ran = RunDbOperation(operation, false, [&] {
    ScopedTransaction transaction;
    stage = operation;  // a step that throws is a failure, never a commit
    failed = work();
    if (failed) return true;
    stage = "CommitTransaction";
    transaction.Commit();
    return true;
  });
  return ran ? failed : stage;
}
