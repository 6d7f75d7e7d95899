/*
 * Brings a folder of CSV files into the database, one file at a time. CSVBatchImport lists the
 * folder and hands each CSV file to ImportFile, which parses the name, reads and checks the days,
 * settles the user and stores the result in one transaction. Two kinds of failure are kept apart:
 * a FileFailure ends one file and becomes its result line, while a std::exception leaves
 * ImportFile and ends the job. The content checks come before a login number is drawn, so a file
 * refused by them uses none up.
 */
#include "batch/CsvImport.h"

#include <QString>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <stdexcept>

#include "batch/CsvFileCheck.h"
#include "batch/CsvFileReader.h"
#include "core/CalendarDate.h"
#include "db/DBRecords.h"
#include "core/CheckCommon.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/FailureReporter.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/DBTransaction.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess.h"
#include "db/QVDBAccess_Users.h"
#include "fs/NativePath.h"
#include "seams/Clock.h"

namespace {

// The widths count characters, not bytes. A generated identifier fits: at most 4 prefix characters
// and 6 digits.
constexpr std::size_t kLoginIdWidth = 10;
constexpr std::size_t kFirstNameWidth = 20;
constexpr long kLastGeneratedNumber = 999999;
constexpr std::size_t kDaysPerReceiveId = 999;
constexpr const char* kErrorPrefix = "CSVインポートエラー@ファイル名=";

// Counts UTF-16 units, so a kanji of three UTF-8 bytes counts as 1.
std::size_t Characters(const std::string& utf8) { return static_cast<std::size_t>(QString::fromStdString(utf8).size()); }

std::string Right(const std::string& s, std::size_t n) {
  const QString q = QString::fromStdString(s);
  return q.size() > static_cast<qsizetype>(n) ? q.right(static_cast<qsizetype>(n)).toStdString() : s;
}

std::string NowStamp() {
  const platform::LocalDateTime t = platform::LocalNow();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

// A failed file: its reason, or none (the line ends after the file name).
struct FileFailure {
  std::string reason;
};

// Draws the next free generated login identifier and writes its number back
// at once. Throws for a stored number that is not a number.
std::string GenerateLoginId() {
  // The last 4 characters of the prefix and the last 6 of the stored number are used. With "41"
  // stored the search starts at 42 and goes on while the identifier has an owner; an empty setting
  // starts at 1.
  std::string prefix = Ini_GetCSVLoginIDPrefix();
  if (Characters(prefix) > 4) prefix = Right(prefix, 4);
  const std::string stored = Right(TrimBlanks(Ini_GetCSVLoginIDMax()), 6);
  long number = 0;
  if (!stored.empty()) {
    std::size_t used = 0;
    number = std::stol(stored, &used);
    // stol stops at the first non-digit: "12ab" gives 12 with 2 of 4 characters used, which is
    // refused here. The exception is no FileFailure, so it ends the whole job.
    if (used != stored.size()) throw std::runtime_error("CSVLOGINID_MAX is not a number: " + stored);
  }
  for (;;) {
    if (++number > kLastGeneratedNumber) throw FileFailure{"@利用者登録可能人数を上回りました"};
    const std::string login = prefix + std::to_string(number);
    const auto owner = TrySearchUserIdFromLoginID(login);
    if (!owner) throw FileFailure{"@利用者登録に失敗しました"};
    if (owner->empty()) {
      // The setting lies outside the database transaction: a file that fails later does not give
      // its number back, and the next search starts after it.
      WriteIniString(GetConfigPath(), "CSV", "CSVLOGINID_MAX", std::to_string(number));
      return login;
    }
  }
}

UserInfo NewUser(const std::string& loginId, const std::string& name) {
  UserInfo u;
  u.GROUP_ID = GetCurrentGroupID();
  u.LOGIN_ID = loginId;
  u.FIRST_NAME = name;
  if (QVDB_isUsedName_Japanese(name, "", kInstructorGroupId) != kFalse) u.NICK_NAME = loginId;
  u.ICONINDEX = 1;
  std::string steps, actMin, food, actCal;
  Ini_GetUserDefaultTarget(steps, actMin, food, actCal);
  u.TARGET_CAL = actCal;
  u.TARGET_STEP = steps;
  u.TARGET_INTAKE = food;
  u.GRAPH_TARGET = "0";
  u.PREF_ID = GetIniString(GetConfigPath(), "USER_DEFAULT", "PREFECTURE");
  return u;
}

std::string CreateUserReason(std::int16_t code) {
  if (code == 7) return "@識別番号が重複しています";
  if (code == 9) return "@氏名が重複しています";
  return "@利用者登録に失敗しました";
}

// One file: its result line (error or success); true when committed.
bool ImportFile(const std::filesystem::path& path, std::string& line) {
  const std::string fileName = path.filename().string();
  line = kErrorPrefix + fileName;
  try {
    std::string loginId, name;
    if (!ParseCSVFileName(fileName, loginId, name)) throw FileFailure{"@取込対象外のファイル名です。"};
    if (TrimBlanks(name).empty()) throw FileFailure{"@氏名がファイル名にありません"};
    if (Characters(loginId) > kLoginIdWidth || Characters(name) > kFirstNameWidth)
      throw FileFailure{"@ファイル名のログインIDまたは氏名が長すぎます"};
    std::vector<CsvDayRecord> days(1);
    int lineNumber = 0;
    if (!ReadCSVData(days, path.string(), lineNumber))
      throw FileFailure{"@エラー行=" + std::to_string(lineNumber) + "行目"};
    if (const auto defect = FindCsvFileDefect(days, path.string(), lineNumber)) {
      WriteTraceLog("2", "ReadCSVData", defect->trace);
      throw FileFailure{"@エラー行=" + std::to_string(defect->line) + "行目"};
    }

    UserInfo user;
    bool isNew = false;
    // Without a login identifier in the file name a new user is made. With one, its owner keeps
    // the stored name and group; the name in the file is not compared with them.
    if (loginId.empty()) {
      loginId = GenerateLoginId();
      isNew = true;
    } else {
      const auto owner = TrySearchUserIdFromLoginID(loginId);
      if (!owner) throw FileFailure{"@利用者登録に失敗しました"};
      if (owner->empty()) {
        isNew = true;
      } else {
        if (GetUserInfoFromUserId(user, *owner) == kFalse) throw FileFailure{""};
        if (user.GROUP_ID == kInstructorGroupId) throw FileFailure{"@指導者と同じログインIDです"};
      }
    }
    // Generated identifiers pass through here as well, since their prefix comes from the settings.
    if (HasInvalidIDChar(loginId) != 0) throw FileFailure{"@ログインIDに使用できない文字があります"};
    if (isNew) user = NewUser(loginId, name);

    std::string receiveId = GetNewReceiveId();
    if (receiveId.empty()) throw FileFailure{"@不正なデータがありました"};
    std::string reason;
    // The new user is made inside the file's transaction: a file that fails
    // leaves no user behind. A download's sequence numbers have three
    // digits, so a file of more days is stored under one receive identifier
    // for each 999 of them.
    const ScopedLargePageCache cache;
    // The lambda returns the name of the step that failed, or nullptr when everything was stored.
    // Only SetUser fills reason; the other steps get the general text below.
    const char* failed = RunInTransaction("CSVBatchImport", [&]() -> const char* {
      if (isNew) {
        const std::int16_t code = SetUser(user);
        if (code != 0) {
          reason = CreateUserReason(code);
          return "SetUser";
        }
      }
      const std::string now = NowStamp();
      std::vector<CsvDayRecord> part;
      part.reserve(std::min(days.size(), kDaysPerReceiveId));
      // Stores the collected days, then empties part and receiveId so that the next part draws a
      // fresh identifier; the first part uses the one drawn before the transaction. 2000 days go
      // out as 999, 999 and 2.
      auto storePart = [&]() -> const char* {
        std::int16_t stored = 0;
        if (part.empty()) return nullptr;
        if (receiveId.empty()) receiveId = GetNewReceiveId();
        if (receiveId.empty()) return "GetNewReceiveId";
        const char* failedStep = StoreImportedDaysInTransaction(receiveId, user, part, now, stored);
        part.clear();
        receiveId.clear();
        return failedStep;
      };
      for (auto& day : days) {
        if (day.LatestOfDay == kFalse) continue;
        part.push_back(std::move(day));  // each day is stored once
        if (part.size() == kDaysPerReceiveId)
          if (const char* f = storePart()) return f;
      }
      // Stores the remainder. After exactly 999 days part is empty, and the call does nothing and
      // reports success.
      return storePart();
    });
    if (failed) {
      WriteTraceLog("2", "CSVBatchImport", std::string(failed) + " Error");
      throw FileFailure{reason.empty() ? "@不正なデータがありました" : reason};
    }
    line = "CSVインポート成功@ファイル名=" + fileName + "@" + (isNew ? "利用者新規登録" : "利用者更新") +
           " ログインID=" + user.LOGIN_ID + ",氏名=" + user.FIRST_NAME;
    if (!TrimBlanks(user.NICK_NAME).empty()) line += ",識別番号=" + user.NICK_NAME;
    return true;
  } catch (const FileFailure& f) {
    line += f.reason;
    return false;
  }
}

}  // namespace

bool IsCSVFile(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  const auto dot = name.rfind('.');
  std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".csv";
}

// Only the extension is lowered, so the name keeps its case. The text before the first underscore
// is the login identifier if another underscore is left before the date: "L01_Ann_20240112.CSV"
// gives "L01" and "Ann", "Ann_20240112.csv" gives no login, and "L01_Ann_Lee_20240112.csv" gives
// the name "Ann_Lee".
bool ParseCSVFileName(const std::string& fileName, std::string& loginId, std::string& name) {
  loginId.clear();
  name.clear();
  std::string lowered = fileName;
  const auto dot = lowered.rfind('.');
  if (dot != std::string::npos)
    std::transform(lowered.begin() + static_cast<std::ptrdiff_t>(dot), lowered.end(),
                   lowered.begin() + static_cast<std::ptrdiff_t>(dot), [](unsigned char c) { return std::tolower(c); });
  static const std::regex kRule("^(([^_]*)_)?(.*)_[0-9]{8}.csv$");
  std::smatch m;
  if (!std::regex_match(lowered, m, kRule)) return false;
  loginId = m[1].matched ? m[2].str() : std::string();
  name = m[3].str();
  return true;
}

JobStatus CSVBatchImport(ProgressJobData& data, ProgressView& view) {
  data.resultText = "フォルダ=" + data.importFolder;
  data.importFilesSeen = data.importFilesImported = 0;
  try {
    // The list is complete before the first import, so files added meanwhile are not picked up. A
    // folder that cannot be opened throws here and fails the job.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(platform::NativePath(data.importFolder)))
      files.push_back(entry.path());
    for (const auto& file : files) {
      if (IsCSVFile(file.string())) {
        ++data.importFilesSeen;
        std::string line;
        if (ImportFile(file, line)) ++data.importFilesImported;
        WriteTraceLog("2", "CSVBatchImport", line);
        data.resultText += "\r\n" + line;
      }
      // The bar also moves for entries that are not CSV files. Cancel is asked after each entry,
      // so a started file is finished, and a cancelled job still ends as Done.
      view.CntUpProgressbar(1);
      if (view.ProcGetCancelParam()) break;
    }
  } catch (const std::exception& e) {
    if (!TrimBlanks(e.what()).empty()) GetFailureReporter().ErrorText(e.what());
    return JobStatus::Failed;
  }
  view.SetProgressbarValueMax();
  return JobStatus::Done;
}
