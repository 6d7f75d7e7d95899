#include "chartdata/HeaderLines.h"

#include "chartdata/ChartDataHelpers.h"
#include "chartdata/ChartNumber.h"

namespace {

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
    out << u.FIRST_NAME << ',' << u.MIDDLE_NAME << ',' << u.LAST_NAME << ',' << u.NICK_NAME << ',' << in.groupName
        << "\r\n";
    out << u.COMMENT << "\r\n";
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
  out << in.institution << "\r\n";
}
