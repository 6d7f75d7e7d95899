#pragma once
// A transaction on the shared connection that is rolled back unless it was
// committed: whatever ends the work early (a failed step, an exception)
// leaves the database as it was before Begin.
#include <sqlite3.h>

#include <string>

#include "db/CommonADO.h"
#include "db/DBError.h"

class ScopedTransaction {
 public:
  // Throws DbFailure when the transaction cannot begin. Inside a
  // transaction already open (a download holds one across its dialogs) the
  // work becomes a savepoint of it: its commit joins the open transaction,
  // its roll-back undoes the work alone.
  ScopedTransaction() : nested_(TransactionOpen()) {
    if (nested_)
      BeginSavepoint(kSavepoint);
    else
      BeginTransaction();
  }
  ~ScopedTransaction() {
    if (!committed_) RollbackIfOpen();
  }
  ScopedTransaction(const ScopedTransaction&) = delete;
  ScopedTransaction& operator=(const ScopedTransaction&) = delete;

  // Throws DbFailure when the commit fails (the destructor then rolls back).
  void Commit() {
    if (nested_)
      ReleaseSavepoint(kSavepoint);
    else
      CommitTransaction();
    committed_ = true;
  }

 private:
  static constexpr const char* kSavepoint = "scoped_work";

  // The engine may have ended the transaction itself after a failed step.
  void RollbackIfOpen() {
    if (!TransactionOpen()) return;
    try {
      if (nested_) {
        RollbackToSavepoint(kSavepoint);
        ReleaseSavepoint(kSavepoint);
      } else {
        RollbackTransaction();
      }
    } catch (...) {
      // nothing more can be done here; the connection stays usable
    }
  }

  bool nested_;
  bool committed_ = false;
};

// A page cache large enough for one big job while it lives (years of days
// with their blocks): the pages an import writes stay in memory until the
// commit instead of being spilled to the log and read back, and the pages an
// export reads more than once are decrypted once. The connection's own size
// comes back afterwards.
class ScopedLargePageCache {
 public:
  ScopedLargePageCache() : db_(DBConnection()) {
    if (!db_) return;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA cache_size", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      previous_ = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_exec(db_, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);  // 64 MiB
  }
  ~ScopedLargePageCache() {
    if (db_) sqlite3_exec(db_, ("PRAGMA cache_size = " + std::to_string(previous_)).c_str(), nullptr, nullptr, nullptr);
  }
  ScopedLargePageCache(const ScopedLargePageCache&) = delete;
  ScopedLargePageCache& operator=(const ScopedLargePageCache&) = delete;

 private:
  sqlite3* db_;
  sqlite3_int64 previous_ = -2000;  // the engine's default
};

// Many reads that see one state of the database: the engine takes its read
// lock and log snapshot once for all of them instead of once a statement.
// Inside a transaction already open it does nothing. Ends (changing
// nothing) when it goes out of scope.
class ScopedReadSnapshot {
 public:
  ScopedReadSnapshot() : db_(DBConnection()) {
    owned_ = db_ && sqlite3_get_autocommit(db_) && sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~ScopedReadSnapshot() {
    if (owned_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  }
  ScopedReadSnapshot(const ScopedReadSnapshot&) = delete;
  ScopedReadSnapshot& operator=(const ScopedReadSnapshot&) = delete;

 private:
  sqlite3* db_;
  bool owned_ = false;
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
