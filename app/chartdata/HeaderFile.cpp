/*
 * Gathers a chart request and its days into a HeaderInputs and lets WriteHeaderLines turn that
 * into the text of a new temporary file. The profile comes from a stored measurement where one can
 * be read, otherwise from the user's row. Failures in the gathering steps travel as exceptions to
 * MakeHeaderFile, which traces them, removes the partial file and answers with an empty path.
 */
#include "chartdata/HeaderFile.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "chartdata/ChartNumber.h"
#include "chartdata/HeaderLines.h"
#include "chartdata/QVChartDataCalc.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess.h"
#include "db/QVDBAccess_Users.h"
#include "fs/NativePath.h"

namespace {

constexpr const char* kInstructorUserId = "U999999999";

// A failure with a reason of its own: traced before the general failure.
struct NamedFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The latest stored day of the period, else the user's own row.
HeaderProfile ReadProfile(const std::string& userId, const std::vector<ChartDayRecord>& days) {
  // Walking from the back finds the last flagged entry; with no flag set the first entry serves.
  // Flags off, on, on, off pick the third day.
  HeaderProfile p;
  const ChartDayRecord* day = days.empty() ? nullptr : &days.front();
  for (auto it = days.rbegin(); it != days.rend(); ++it) {
    if (it->LatestOfDay != kFalse) {
      day = &*it;
      break;
    }
  }
  if (day != nullptr && !day->RECEIVE_ID.empty()) {
    DayRecord row;
    const auto seq = static_cast<std::int16_t>(chartnum::ToWholeNumber(chartnum::ParseNumberText(day->SEQ_NUM)));
    if (QVDB_GetDayMeasurement(day->RECEIVE_ID, seq, row) != kFalse) {
      p.fromDay = true;
      p.age = row.AGE.Trimmed();
      p.gendar = row.GENDAR.Trimmed();
      p.heightCm = row.HEIGHT_CM.Trimmed();
      p.heightFeet = row.HEIGHT_FEET.Trimmed();
      p.heightInch = row.HEIGHT_INCH.Trimmed();
      p.weightKg = row.WEIGHT_KG.Trimmed();
      p.weightPound = row.WEIGHT_PAUND.Trimmed();
      p.unit = DayUnitOf(row.SELECT_UNIT.Trimmed());
      p.daxomer = row.DAXOMER.Trimmed();
      return p;
    }
  }
  // Reached with no days, an empty RECEIVE_ID or a measurement that cannot be read. fromDay stays
  // false, so the line writer picks the units by whether heightFeet is empty and prints no
  // daxomer.
  UserRecord user;
  if (QVDB_GetUserInfoFromUserId(userId, user) == kFalse) throw NamedFailure("QVDB_GetUserInfoFromUserId Error");
  p.age = user.AGE.Trimmed();
  p.gendar = user.GENDAR.Trimmed();
  p.heightCm = user.HEIGHT_CM.Trimmed();
  p.heightFeet = user.HEIGHT_FEET.Trimmed();
  p.heightInch = user.HEIGHT_INCH.Trimmed();
  p.weightKg = user.WEIGHT_KG.Trimmed();
  p.weightPound = user.WEIGHT_PAUND.Trimmed();
  return p;
}

HeaderInputs Inputs(const ChartRequestContext& ctx, const std::string& startDate, const std::string& endDate,
                    const std::vector<ChartDayRecord>& days) {
  HeaderInputs in;
  // The instructor id needs no group and takes its targets from the settings; the writer leaves
  // its name fields blank.
  in.instructor = ctx.userId == kInstructorUserId;
  in.user = ctx.user;
  if (!in.instructor) {
    GroupInfo group;
    if (GetGroupInfoFromId(group, ctx.user.GROUP_ID) == kFalse) throw NamedFailure("GetGroupInfoFromId error");
    in.groupName = group.GROUP_NAME;
  }
  in.maleCaption = GetIniString(GetResourceIniPath(), "REPORT_HEADER", "CAPTION_MALE");
  in.femaleCaption = GetIniString(GetResourceIniPath(), "REPORT_HEADER", "CAPTION_FEMALE");
  in.profile = ReadProfile(ctx.userId, days);
  in.start = CalendarDate::Parse(startDate);
  in.end = CalendarDate::Parse(endDate);
  // Only days with status "0" count: statuses 0, 1, 0 give 2.
  for (const auto& d : days) in.effectiveDays += d.DayStatus == "0" ? 1 : 0;
  if (in.instructor) {
    std::string actCal;
    Ini_GetUserDefaultTarget(in.stepTarget, in.actMinTarget, in.intakeTarget, actCal);
  } else {
    in.stepTarget = ctx.user.TARGET_STEP;
    in.intakeTarget = ctx.user.TARGET_INTAKE;
    in.actMinTarget = ctx.user.TARGET_ACTMIN;
  }
  in.moderateFrom = ctx.moderateFrom;
  in.moderateTo = ctx.moderateTo;
  in.excludeFirstDay = ctx.excludeFirstDay != kFalse;
  in.excludeLastDay = ctx.excludeLastDay != kFalse;
  in.lowStepCount = ctx.lowStepCount;
  in.institution = Ini_GetInstitution();
  return in;
}

}  // namespace

std::string MakeHeaderFile(const std::string& startDate, const std::string& endDate,
                           const std::vector<ChartDayRecord>& days) {
  return MakeHeaderFile(HeldChartRequest(), startDate, endDate, days);
}

std::string MakeHeaderFile(const ChartRequestContext& ctx, const std::string& startDate, const std::string& endDate,
                           const std::vector<ChartDayRecord>& days) {
  std::string path;
  std::ofstream out;
  try {
    std::string folder = Ini_GetTempDataPath();
    MakeFolder(folder);
    path = MakeTempFileName(folder, "HED");
    if (path.empty()) throw std::runtime_error("no temporary file name in " + folder);
    // Binary mode keeps the writer's "\r\n" as it is; text mode on Windows would add a second
    // carriage return.
    out.open(platform::NativePath(path), std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("the file could not be opened");
    WriteHeaderLines(out, Inputs(ctx, startDate, endDate, days));
    out.close();
    // Closing flushes the buffer, so a full disk may show only here; a test before the close would
    // miss it.
    if (!out) throw std::runtime_error("the file could not be written");
    return path;
  } catch (const NamedFailure& e) {
    WriteTraceLog("2", "MakeHeaderFile", e.what());
    // Closed before the removal below, since Windows refuses to delete a file this stream still
    // has open.
    out.close();
    WriteTraceLog("2", "MakeHeaderFile", "HEADER_MAKE_ERROR[" + path + "]: ");
  } catch (const std::exception& e) {
    out.close();
    WriteTraceLog("2", "MakeHeaderFile", "HEADER_MAKE_ERROR[" + path + "]: " + e.what());
  }
  std::error_code ec;
  // path is empty when the failure came before a name was made. The error code overload keeps a
  // failed removal from throwing, so the caller still gets the empty path.
  if (!path.empty()) std::filesystem::remove(platform::NativePath(path), ec);
  return "";
}
