#pragma once
// Rows of users, days and general data for the tests of the user, group and
// CSV operations, stored the way the program's writers store them.
#include <string>

#include "core/QVCommon.h"
#include "testsupport/core/LanguageSet.h"
#include "db/CommonADO.h"
#include "db/DBRecordIO.h"
#include "testsupport/db/TestDatabase.h"

namespace vt::test {

struct UserRow {
  // Every member has an initializer, so a case names only the fields it needs.
  std::string id{}, group = "G000000001", first{}, middle{}, last{}, nick{}, login{};
};

// A USER row at full field widths, like QVDB_SetUserInfo writes it.
inline void AddUser(const UserRow& u) {
  UserRecord r;
  r.USER_ID = u.id;
  r.GROUP_ID = u.group;
  r.LOGIN_ID = u.login;
  r.FIRST_NAME = u.first;
  r.MIDDLE_NAME = u.middle;
  r.LAST_NAME = u.last;
  r.NICK_NAME = u.nick;
  r.ICONINDEX = "1";
  r.HEIGHT_FEET = "5";
  r.HEIGHT_INCH = "7";
  r.WEIGHT_PAUND = "150";
  r.TARGET_CAL = "300";
  r.TARGET_STEP = "8000";
  r.TARGET_ACTMIN = "60";
  r.LAST_RECEIVE_ID = "R000000001";
  r.LAST_PAGE = "12";
  InsertRecord("USER", r);
}

// One DAY_MEASUREMENT row with the columns a test names; the rest blank.
inline void AddDay(InstalledDatabase& db, const std::string& receiveId, const std::string& seq,
                   const std::string& userId, const std::string& day, const std::string& extraColumns = "",
                   const std::string& extraValues = "") {
  DayRecord r;
  r.RECEIVE_ID = receiveId;
  r.SEQ_NUM = seq;
  r.USER_ID = userId;
  r.MEASUREMENT_DAY = day;
  r.RAW_MEASUREMENT_DAY = day;
  r.STEP_COUNT = "5000";
  r.SELECT_UNIT = "1";
  r.DAXOMER = "1";
  r.PACE_CM = "0";
  r.EXERCISE = "1.5";
  InsertRecord("DAY_MEASUREMENT", r);
  if (!extraColumns.empty()) {
    db.Exec("UPDATE [DAY_MEASUREMENT] SET (" + extraColumns + ") = (" + extraValues + ") WHERE [RECEIVE_ID] = '" +
            receiveId + "' AND [SEQ_NUM] = '" + seq + "'");
  }
}

// Language code of the program for the life of a test.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(const std::string& lang) : previous_(GetLanguage()), previousIni_(GetResourceIniPath()) {
    UseLanguageSet(lang);
  }
  ~ScopedLanguage() {
    SetLanguage(previous_);
    SetResourceIniPath(previousIni_);
  }

 private:
  std::string previous_;
  std::string previousIni_;
};

}  // namespace vt::test
