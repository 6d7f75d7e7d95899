#include "chartdata/HeaderLines.h"

#include "core/TextTrim.h"
#include "chartdata/ChartNumber.h"

namespace {

// A user's text as one field: a comma or a double quote puts it in double
// quotes (a quote in it doubled), so it never shifts the fields after it; a
// line break becomes a blank, so it never shifts the lines.
std::string Field(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}

// A user registered without a profile has no sex stored: no caption then.
std::string SexCaption(const std::string& gendar, const std::string& male, const std::string& female) {
  if (TrimBlanks(gendar).empty()) return "";
  return chartnum::ParseNumberText(gendar) == 0 ? male : female;
}

// A value with its unit; a value that was never entered stays an empty field.
std::string WithUnit(const std::string& value, const char* unit) {
  const std::string v = TrimBlanks(value);
  return v.empty() ? v : v + unit;
}

std::string ProfileLine(const HeaderInputs& in) {
  const HeaderProfile& p = in.profile;
  std::string line = TrimBlanks(p.age) + ",";
  bool metric = false;
  // The sex is printed in the installed language, whichever record it comes
  // from.
  line += SexCaption(p.gendar, in.maleCaption, in.femaleCaption) + ",";
  if (p.fromDay) {
    metric = p.unit == DayUnit::Metric;
  } else {
    metric = TrimBlanks(p.heightFeet).empty();
  }
  if (metric) return line + WithUnit(p.heightCm, " cm") + "," + WithUnit(p.weightKg, " kg");
  const std::string height = TrimBlanks(p.heightFeet).empty() && TrimBlanks(p.heightInch).empty()
                                 ? std::string()
                                 : FeetAndInchesText(TrimBlanks(p.heightFeet), TrimBlanks(p.heightInch));
  return line + height + "," + WithUnit(p.weightPound, " lbs.");
}

}  // namespace

void WriteHeaderLines(std::ostream& out, const HeaderInputs& in) {
  const UserInfo& u = in.user;
  if (in.instructor) {
    out << ",,,,\r\n\r\n";
  } else {
    out << Field(u.FIRST_NAME) << ',' << Field(u.MIDDLE_NAME) << ',' << Field(u.LAST_NAME) << ','
        << Field(u.NICK_NAME) << ',' << Field(in.groupName) << "\r\n";
    out << Field(u.COMMENT) << "\r\n";
  }
  out << ProfileLine(in) << "\r\n";
  out << in.start.ToYmd() << ',' << in.end.ToYmd() << ',' << in.effectiveDays << ", "
      << (in.profile.fromDay ? TrimBlanks(in.profile.daxomer) : std::string()) << "\r\n";
  out << in.stepTarget << ',' << in.intakeTarget << ',' << in.actMinTarget << ',' << in.moderateFrom << ','
      << in.moderateTo << "\r\n";
  std::string note;
  if (in.excludeFirstDay) note += "First Date, ";
  if (in.excludeLastDay) note += "Last Date, ";
  note += (in.lowStepCount.empty() ? std::string("50") : in.lowStepCount) + " Step and under/day";
  out << '"' << note << "\"\r\n";
  out << Field(in.institution) << "\r\n";
}
