#include "chartdata/HeaderLines.h"

#include "chartdata/ChartDataHelpers.h"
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

bool IsMale(const std::string& gendar) { return chartnum::ParseNumberText(gendar) == 0; }

std::string ProfileLine(const HeaderInputs& in) {
  const HeaderProfile& p = in.profile;
  std::string line = TrimSpaces(p.age) + ",";
  bool metric = false;
  if (p.fromDay) {
    line += (IsMale(p.gendar) ? in.maleCaption : in.femaleCaption) + ",";
    metric = TrimSpaces(p.selectUnit) == "0";
  } else {
    line += IsMale(p.gendar) ? "Male," : "Female,";
    metric = TrimSpaces(p.heightFeet).empty();
  }
  if (metric) return line + TrimSpaces(p.heightCm) + " cm," + TrimSpaces(p.weightKg) + " kg";
  return line + TrimSpaces(p.heightFeet) + "' " + TrimSpaces(p.heightInch) + "\"," + TrimSpaces(p.weightPound) + " lbs.";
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
      << (in.profile.fromDay ? TrimSpaces(in.profile.daxomer) : std::string()) << "\r\n";
  out << in.stepTarget << ',' << in.intakeTarget << ',' << in.actMinTarget << ',' << in.moderateFrom << ','
      << in.moderateTo << "\r\n";
  std::string note;
  if (in.excludeFirstDay) note += "First Date, ";
  if (in.excludeLastDay) note += "Last Date, ";
  note += (in.lowStepCount.empty() ? std::string("50") : in.lowStepCount) + " Step and under/day";
  out << '"' << note << "\"\r\n";
  out << Field(in.institution) << "\r\n";
}
