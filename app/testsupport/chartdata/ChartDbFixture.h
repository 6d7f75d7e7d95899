/*
 * Writes rows directly into the USER, DAY_MEASUREMENT, TIME_MEASUREMENT_BLOCK and GENERAL_DATA
 * tables, so a test can start from a filled database. The insert helpers prepare a statement once,
 * then bind text values in placeholder order and step it for each row. They share the connection
 * that DBConnection() returns, so the database must be open before the first call. An SQL error
 * reported by prepare, step or exec becomes a std::runtime_error carrying SQLite's message, which
 * stops the setup at the point of failure.
 */
#pragma once
// Stored days, users and plans put straight into an installed test database,
// as the downloads, the user dialogs and the simulation leave them.
// Header-only: the benchmark uses it as well.
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "db/ChartDayRecord.h"
#include "db/CommonADO.h"
#include "plan/SimulationData.h"

namespace chartfix {

// Owns one prepared statement for its whole life, so a loop can run it repeatedly without parsing
// the SQL again.
class Statement {
 public:
  explicit Statement(const std::string& sql) {
    // On failure SQLite sets the handle to null, so nothing leaks although the destructor does not
    // run after a throwing constructor.
    if (sqlite3_prepare_v2(DBConnection(), sql.c_str(), -1, &st_, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("fixture SQL failed: ") + sqlite3_errmsg(DBConnection()));
    }
  }
  ~Statement() { sqlite3_finalize(st_); }
  // A copy would finalize the same handle twice.
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  // Takes the values in placeholder order and binds each as text. Reset keeps old bindings, so a
  // shorter list on a later run would reuse values from the row before.
  void Run(const std::vector<std::string>& values) {
    // SQLite rejects new bindings on a statement that has been stepped and not reset, so this must
    // come before the loop.
    sqlite3_reset(st_);
    for (std::size_t i = 0; i < values.size(); ++i) {
      // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, because the binding
      // outlives the caller's vector.
      sqlite3_bind_text(st_, static_cast<int>(i) + 1, values[i].c_str(), -1, SQLITE_TRANSIENT);
    }
    // Only a statement that returns no rows ends in SQLITE_DONE at the first step; a SELECT that
    // yields a row would throw here.
    if (sqlite3_step(st_) != SQLITE_DONE) {
      throw std::runtime_error(std::string("fixture SQL failed: ") + sqlite3_errmsg(DBConnection()));
    }
  }

 private:
  sqlite3_stmt* st_ = nullptr;
};

// For SQL without parameters, such as the transaction commands below.
inline void ExecSql(const std::string& sql) {
  char* err = nullptr;
  if (sqlite3_exec(DBConnection(), sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    // The message belongs to SQLite and must be copied before it is freed, as the exception is
    // built afterwards.
    const std::string text = err != nullptr ? err : "?";
    sqlite3_free(err);
    throw std::runtime_error("fixture SQL failed: " + text);
  }
}

// The defaults describe a metric user: the feet, inch and pound fields stay empty. A test
// overrides only the fields it cares about.
struct StoredUser {
  std::string userId = "U000000001";
  std::string groupId = "G000000001";
  std::string first = "Anna", middle = "B", last = "Berg", nick = "Ann", comment = "Morning walks";
  std::string gendar = "1", age = "45", heightCm = "170", heightFeet = "", heightInch = "", weightKg = "62.5",
              weightPound = "";
  std::string targetCal = "", targetStep = "9000", targetActMin = "30", targetIntake = "1800";
  std::string extra1 = "", extra3 = "";
  std::string iconIndex = "3";  // a registered user has one of the six pictures
};

inline void InsertUser(const StoredUser& u) {
  Statement st(
      "INSERT INTO [USER] (USER_ID, GROUP_ID, LOGIN_ID, PASSWORD, FIRST_NAME, MIDDLE_NAME, LAST_NAME, NICK_NAME, "
      "COMMENT, ICONINDEX, GENDAR, AGE, HEIGHT_CM, HEIGHT_FEET, HEIGHT_INCH, WEIGHT_KG, WEIGHT_PAUND, TARGET_CAL, "
      "LAST_RECEIVE_ID, LAST_PAGE, TARGET_STEP, TARGET_ACTMIN, TARGET_INTAKE, MODERATE_LOW, MODERATE_HIGH, "
      "GRAPH_TARGET, PREF_ID, CPU_NO, CPU_STARTDATE, EXTRA1, EXTRA2, EXTRA3) VALUES "
      "(?,?,'','',?,?,?,?,?,?,?,?,?,?,?,?,?,?,'','',?,?,?,'','','','','','',?,'',?)");
  // The order follows the 21 placeholders, not the struct: iconIndex is declared last but bound
  // between comment and gendar. Swapped values would be stored without an SQL error if the columns
  // accept them.
  st.Run({u.userId, u.groupId, u.first, u.middle, u.last, u.nick, u.comment, u.iconIndex, u.gendar, u.age, u.heightCm,
          u.heightFeet, u.heightInch, u.weightKg, u.weightPound, u.targetCal, u.targetStep, u.targetActMin,
          u.targetIntake, u.extra1, u.extra3});
}

// DAY_MEASUREMENT rows holding the records' values (a record's empty event
// is stored as "9999", no event), with their time blocks when they have one.
inline void InsertDays(const std::string& userId, const std::vector<ChartDayRecord>& rows) {
  // One transaction spares a commit for each row. SQLite does not nest BEGIN, so the caller must
  // not have a transaction open.
  ExecSql("BEGIN");
  Statement day(
      "INSERT INTO DAY_MEASUREMENT (RECEIVE_ID, SEQ_NUM, START_PAGE, PAGE, USER_ID, MEASUREMENT_DAY, "
      "RAW_MEASUREMENT_DAY, WEEK_DAY, GENDAR, AGE, HEIGHT_CM, HEIGHT_FEET, HEIGHT_INCH, WEIGHT_KG, WEIGHT_PAUND, "
      "WEIGHT_KG_ORG, WEIGHT_PAUND_ORG, TARGET_CAL, ENERGY_EXPENDITURE, ACTIVITY, STEP_COUNT, ACTIVITY_LEVEL_0, "
      "ACTIVITY_LEVEL_1, ACTIVITY_LEVEL_2, ACTIVITY_LEVEL_3, ACTIVITY_LEVEL_4, ACTIVITY_LEVEL_5, ACTIVITY_LEVEL_6, "
      "ACTIVITY_LEVEL_7, ACTIVITY_LEVEL_8, ACTIVITY_LEVEL_9, ACTIVITY_LEVEL_SMALL, EVENT_1, EVENT_2, EVENT_3, "
      "EVENT_4, EVENT_5, EVENT_6, EVENT_7, EVENT_8, EVENT_9, EVENT_10, LOWER_BOUND, UPPER_BOUND, TARGET_TIME, "
      "PACE_CM, PACE_FEET, PACE_INCH, TARGET_STEP, DISPLAY_MODE, MEASUREMENT_MODE, ACCUMULATION_TIME, DISTANCE_KM, "
      "DISTANCE_MILE, SELECT_TARGET, SELECT_UNIT, DAXOMER, MEMORY_LOCK, EXERCISE, REMARK) VALUES "
      "(?,?,'0',?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,'0',?,?,?,?,?,?,?,?,?,'0',?,?,?,?,?,?,?,?,?,?,?,?,?,'70','',"
      "'',?,'0',?,?,?,?,?,?,?,'0',?,'')");
  Statement block(
      "INSERT INTO TIME_MEASUREMENT_BLOCK (RECEIVE_ID, SEQ_NUM, ACT_LEVEL_BLOCK, MEASUREMENT_MODE) VALUES (?,?,?,?)");
  for (const auto& r : rows) {
    // Some values are bound twice: the sequence number also serves as the page, the day as the raw
    // day, and both weights as their _ORG columns.
    std::vector<std::string> v = {r.RECEIVE_ID,   r.SEQ_NUM,      r.SEQ_NUM,      userId,
                                  r.MEASUREMENT_DAY, r.MEASUREMENT_DAY, r.WEEK_DAY, r.GENDAR,
                                  r.AGE,          r.HEIGHT_CM,    r.HEIGHT_FEET,  r.HEIGHT_INCH,
                                  r.WEIGHT_KG,    r.WEIGHT_PAUND, r.WEIGHT_KG,    r.WEIGHT_PAUND,
                                  r.TARGET_CAL,   r.ENERGY_EXPENDITURE, r.ACTIVITY, r.STEP_COUNT};
    for (int i = 1; i <= 9; ++i) v.push_back(r.Level(i));
    for (int i = 1; i <= 10; ++i) v.push_back(r.Event(i).empty() ? "9999" : r.Event(i));
    // Any flag other than "1", including an empty one, is stored as "0" in SELECT_TARGET.
    v.insert(v.end(), {r.LOWER_BOUND, r.UPPER_BOUND, r.TARGET_TIME, r.TARGET_STEP, r.MEASUREMENT_MODE,
                       r.ACCUMULATION_TIME, r.DISTANCE_KM, r.DISTANCE_MILE, r.StepTargetFlag == "1" ? "1" : "0",
                       r.SELECT_UNIT, r.DAXOMER, r.EXERCISE});
    day.Run(v);
    // The block row repeats the day's RECEIVE_ID and SEQ_NUM, the pair that ties the two tables
    // together.
    if (!r.ACT_LEVEL_BLOCK.empty()) block.Run({r.RECEIVE_ID, r.SEQ_NUM, r.ACT_LEVEL_BLOCK, r.MEASUREMENT_MODE});
  }
  // Both statements still exist here, but each run has reached SQLITE_DONE, so no pending write
  // blocks the commit.
  ExecSql("COMMIT");
}

// The plan as the simulation saves it: rows IT007001 .. IT007014.
inline void InsertPlan(const std::string& userId, const SimulationData& p) {
  Statement st("INSERT INTO GENERAL_DATA (USER_ID, YEAR, MONTH, DAY, ITEM, SUB_ITEM, VALUE) VALUES "
               "(?,'2018','01','01','IT007',?,?)");
  // The position decides the item number, so the order must not change. The target weight fills
  // both the fourth and the tenth row.
  const std::string values[14] = {p.DietPeriod, p.DietStart,   p.DietEnd,    p.TargetWeight, p.ReducedDiet,
                                  p.Food,       p.FoodAmount,  p.DietEnergy, p.StartWeight,  p.TargetWeight,
                                  p.StartHeight, p.StartHeightInch, p.LossWeight, p.UnitFlag};
  // Empty fields are stored as empty text, so a plan has 14 rows even when only a few values are
  // set.
  for (int i = 0; i < 14; ++i) {
    // The sub-item is padded to two digits: i = 8 gives IT007009 and i = 9 gives IT007010.
    st.Run({userId, "IT0070" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1), values[i]});
  }
}

}  // namespace chartfix
