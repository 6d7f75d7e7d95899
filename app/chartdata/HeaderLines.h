#pragma once
// The seven lines of the header file that a printed report shows above its
// chart: names and group, comment, profile, period, targets, the days the
// evaluation leaves out, and the institution.
#include <ostream>
#include <string>

#include "core/CalendarDate.h"
#include "core/UserInfo.h"
#include "db/DayUnit.h"

// Where the profile line comes from: the latest stored day of the period, or
// the user's own row.
struct HeaderProfile {
  bool fromDay = false;
  std::string age;
  std::string gendar;
  std::string heightCm;
  std::string heightFeet;
  std::string heightInch;
  std::string weightKg;
  std::string weightPound;
  DayUnit unit = DayUnit::Imperial;  // stored day only
  std::string daxomer;     // stored day only
};

struct HeaderInputs {
  bool instructor = false;
  UserInfo user;
  std::string groupName;
  std::string maleCaption;  // resource captions of the sex
  std::string femaleCaption;
  HeaderProfile profile;
  CalendarDate start;
  CalendarDate end;
  int effectiveDays = 0;
  std::string stepTarget;     // line 5, already chosen (user or settings)
  std::string intakeTarget;
  std::string actMinTarget;
  std::string moderateFrom;
  std::string moderateTo;
  bool excludeFirstDay = true;
  bool excludeLastDay = true;
  std::string lowStepCount;   // "50" when empty
  std::string institution;
};

void WriteHeaderLines(std::ostream& out, const HeaderInputs& in);
