/*
 * Takes the next number of a counter row in ID_TABLE as one all-or-nothing step. NextIdCounter
 * opens a savepoint on the shared connection, CounterStep reads and rewrites the row inside it,
 * and the caller's record changes only once the savepoint is released. Failures arrive as
 * exceptions, and their number decides between waiting, retrying at once and giving up with a
 * reported status.
 */
#include "db/DBUtil.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <random>

#include "db/CommonADO.h"
#include "db/DBError.h"
#include "db/DBStatement.h"
#include "seams/Clock.h"

namespace {

constexpr int kLockLimit = 5;
constexpr int kErrorOneLimit = 3;
constexpr long kLastCounterValue = 999999999;

// The leading decimal number of a text; blanks first, anything else 0.
long LeadingNumber(const std::string& text) {
  // Only blanks are skipped, so "  12a" gives 12, while an empty text or one starting with a sign
  // gives 0.
  std::size_t i = text.find_first_not_of(' ');
  long n = 0;
  for (; i != std::string::npos && i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    n = n * 10 + (text[i] - '0');
    // Stops as soon as the limit is passed, so a long run of digits cannot overflow; the caller's
    // range check still refuses the result.
    if (n > kLastCounterValue) return n;
  }
  return n;
}

bool IsLockError(int code) {
  // Extended result codes keep the primary code in their low byte: 517 & 0xff is 5, SQLITE_BUSY.
  // Numbers from 90000 up are excluded, whatever their low byte happens to be.
  const int primary = code & 0xff;
  return code < 90000 && (primary == SQLITE_BUSY || primary == SQLITE_LOCKED);
}

// Never seeded: every run waits the same sequence, like the rest of the
// program's pseudo-random draws.
std::minstd_rand& WaitRandom() {
  static std::minstd_rand generator;
  return generator;
}

void WaitForLock(int lockCount) {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // The first wait comes to 1 to 3 ms, the fifth (factor 25) to 25 to 99 ms.
  const long rounds = static_cast<long>(unit(WaitRandom()) * 3000 + 1000) * lockCount * lockCount;
  // The wait grows with the retries: one microsecond per round.
  platform::GetClock().Sleep(std::chrono::milliseconds(rounds / 1000));
}

void CounterStep(IdRecord& record, std::string& next) {
  DbStatement find("SELECT [CRNTNO] FROM [ID_TABLE] WHERE [KEY] = ?");
  find.BindAll(record.KEY.Str());
  if (find.Step()) {
    // A Null or blank number counts as 0, so the row restarts at 000000001; "000000041" gives
    // "000000042".
    const long value = LeadingNumber(find.TextOr("CRNTNO", "")) + 1;
    if (value > kLastCounterValue) throw DbFailure(dberr::kCounterFull, "counter full");
    char buf[16];
    std::snprintf(buf, sizeof buf, "%09ld", value);
    next = buf;
    // The rowid subquery limits the write to a single row even when several share the key.
    DbStatement update("UPDATE [ID_TABLE] SET [KEY] = ?, [CRNTNO] = ? WHERE rowid = (SELECT rowid FROM "
                       "[ID_TABLE] WHERE [KEY] = ? LIMIT 1)");
    update.BindAll(record.KEY.Str(), next, record.KEY.Str()).Run();
  } else {
    next = "000000001";
    DbStatement insert("INSERT INTO [ID_TABLE] ([KEY], [CRNTNO]) VALUES (?, ?)");
    insert.BindAll(record.KEY.Str(), next).Run();
  }
}

void Exec(const char* sql) {
  char* err = nullptr;
  const int rc = sqlite3_exec(DBConnection(), sql, nullptr, nullptr, &err);
  // The message is copied before it is freed, since the exception needs it afterwards.
  std::string detail = err ? err : "";
  sqlite3_free(err);
  if (rc != SQLITE_OK) throw DbFailure(sqlite3_extended_errcode(DBConnection()), detail);
}

}  // namespace

DbStatus NextIdCounter(IdRecord& record) {
  int errorOneCount = 0;
  int lockCount = 0;
  for (;;) {
    try {
      // The read and the write of the counter are one step for the engine:
      // a savepoint nests inside a running transaction (the CSV import).
      Exec("SAVEPOINT id_counter");
      std::string next;
      try {
        CounterStep(record, next);
        Exec("RELEASE id_counter");
      } catch (...) {
        // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE must follow or it
        // would stay on the connection. The result is ignored to let the original exception
        // through.
        sqlite3_exec(DBConnection(), "ROLLBACK TO id_counter; RELEASE id_counter", nullptr, nullptr, nullptr);
        throw;
      }
      record.CRNTNO = next;
      return {};
    } catch (const std::exception& e) {
      const int number = ErrorNumberOf(e);
      if (IsLockError(number) && ++lockCount <= kLockLimit) {
        WaitForLock(lockCount);
        continue;
      }
      // A general SQLITE_ERROR is retried without a wait, at most three times in one call, and
      // each retry starts the lock count afresh.
      if (number == SQLITE_ERROR && ++errorOneCount <= kErrorOneLimit) {
        lockCount = 0;
        continue;
      }
      const DbStatus status{number, "NextIdCounter", e.what()};
      ReportDbFailure(status, DbTrace::Skip);
      return status;
    }
  }
}
