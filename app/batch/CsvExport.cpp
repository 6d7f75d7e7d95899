#include "batch/CsvExport.h"

#include <QString>

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "batch/CsvFileWriter.h"
#include "core/CalendarDate.h"
#include "db/DBRecords.h"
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
#include "seams/Clock.h"

namespace {

struct ExportTexts {
  std::string periodMessage, errorTitle, loginLabel, nameLabel;
};

ExportTexts ReadExportTexts() {
  const std::string ini = GetResourceIniPath();
  return {GetIniString(ini, "CSVEXPORT", "CAPTION_ERR_PERIODMSG"), GetIniString(ini, "CSVEXPORT", "CAPTION_ERR_TITLEMSG"),
          GetIniString(ini, "CSVEXPORT", "CAPTION_ERR_LOGIN"), GetIniString(ini, "CSVEXPORT", "CAPTION_ERR_NAME")};
}

// "-1" (or anything that is not a whole number) means no limit.
long MaxRecords() {
  const std::string text = Ini_GetCSVMaxRecord();
  try {
    std::size_t used = 0;
    const long n = std::stol(text, &used);
    if (used == text.size()) return n;
  } catch (...) {
  }
  WriteTraceLog("2", "CSVBatchExport", "MAX_RECORD is not a whole number: no limit");
  return -1;
}

std::string Today() {
  const platform::LocalDateTime now = platform::LocalNow();
  return CalendarDate::FromYmd(now.year, now.month, now.day).ToYmd();
}

// Gathers the user's days of the period and writes the file.
bool MakeCSVData2(const UserInfo& user, const std::string& from, const std::string& to, const std::string& lastDay,
                  const std::string& path, long maxRecords, std::int16_t kind, const std::string& today,
                  ProgressView& view) {
  auto fail = [](const std::string& what) {
    WriteTraceLog("2", "MakeCSVData2", what);
    return false;
  };
  try {
    std::string receiveId, seqNum;
    if (QVDB_GetDayMeasurementReceiveId(user.USER_ID, lastDay, receiveId, seqNum, kTrue) == kFalse)
      return fail("QVDB_GetDayMeasurementReceiveId Error");
    std::vector<CsvDayRecord> latest(1);
    if (QVDB_GetDayMeasurementDataFromIdAndSeqNum(receiveId, seqNum, seqNum, latest) == kFalse)
      return fail("QVDB_GetDayMeasurementDataFromIdAndSeqNum Error");
    std::vector<CsvDayRecord> records;
    if (CalcCSVData(user.USER_ID, from, to, records) == -1) return fail("CalcCSVData Error");
    if (maxRecords != -1 && static_cast<long>(records.size()) > maxRecords) {
      GetFailureReporter().Message("CSVE-W-0001", "MAX Record is " + std::to_string(maxRecords) + " records");
      return false;
    }
    const CsvDayRecord profile = latest.empty() ? CsvDayRecord{} : latest.front();
    if (!WriteCSVData(records, profile, path, kind, user, today, [&] { view.CntUpProgressbar(0); }))
      return fail("WriteCSVData Error");
    return true;
  } catch (const std::exception& e) {
    return fail(std::string("MAKE_CSV_DATA_ERROR :") + e.what());
  }
}

// One user: the period cut to the user's data, then the file.
bool CSVBatchExportUser(const std::string& from, const std::string& to, std::int16_t kind, const UserInfo& user,
                        const std::string& path, std::string& detail, const std::string& periodMessage,
                        long maxRecords, const std::string& today, ProgressView& view) {
  detail.clear();
  // The user's reads see one state of the database, and the pages the
  // first reads load stay in memory for the ones that read them again.
  const ScopedReadSnapshot snapshot;
  const ScopedLargePageCache cache;
  if (QVDB_ExistData(user.USER_ID, from, to) == kFalse) {
    detail = periodMessage;
    return false;
  }
  std::string first, last;
  GetDataRange(user.USER_ID, first, last, kFalse);
  const std::string clampedFrom = !first.empty() && from < first ? first : from;
  const std::string clampedTo = !last.empty() && to > last ? last : to;
  return MakeCSVData2(user, clampedFrom, clampedTo, last, path, maxRecords, kind, today, view);
}

}  // namespace

std::string ExportFileName(const std::string& csvName, const std::string& today, std::set<std::string>& taken) {
  std::string name = GetLanguage() == "0" ? Ini_ReplaceProhibitChar(csvName) : csvName;
  // Whatever is left that a file name cannot hold here, or that another
  // system reserves, becomes "_": the file stays inside the folder.
  QString safe = QString::fromStdString(name);
  for (QChar& c : safe)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("\\/:*?\"<>|").contains(c)) c = u'_';
  name = safe.toStdString();
  std::string file = name + "_" + today + ".csv";
  for (int n = 2; taken.count(file); ++n) file = name + "(" + std::to_string(n) + ")_" + today + ".csv";
  taken.insert(file);
  return file;
}

std::int32_t CalcCSVData(const std::string& userId, const std::string& from, const std::string& to,
                         std::vector<CsvDayRecord>& records) {
  if (from > to) return 0;
  const CalendarDate first = CalendarDate::Parse(from), last = CalendarDate::Parse(to);
  // The rows and their blocks are read as one state of the database.
  const ScopedReadSnapshot snapshot;
  std::vector<CsvDayRecord> stored(1);
  const std::int32_t rows = QVDB_GetChartDataForCSV(userId, from, to, stored);
  if (rows == -1) {
    WriteTraceLog("2", "CalcCSVData", "QVDB_GetChartData Error");
    return -1;
  }
  // Each day has its own block; a day without a block row gets an empty
  // one, never the block of the day read before it. A receive's blocks are
  // read at once; one whose numbers are not plain is asked day by day.
  struct Block {
    std::string text;
    const std::string* givenTo = nullptr;  // the row the text moved to, for a second row of the number
  };
  struct ReceiveBlocks {
    bool plain = false;
    std::unordered_map<std::int16_t, Block> bySeq;
  };
  std::unordered_map<std::string, ReceiveBlocks> receives;
  for (std::int32_t i = 0; i < rows; ++i) {
    CsvDayRecord& row = stored[static_cast<std::size_t>(i)];
    if (row.LatestOfDay == kFalse) continue;
    const auto seq = static_cast<std::int16_t>(std::stoi(TrimBlanks(row.SEQ_NUM)));
    auto [at, isNew] = receives.try_emplace(row.RECEIVE_ID);
    ReceiveBlocks& receive = at->second;
    bool read = true;
    if (isNew) {
      std::unordered_map<std::int16_t, std::string> texts;
      read = QVDB_GetTimeMeasurementReceiveBlocks(row.RECEIVE_ID, texts, receive.plain) != kFalse;
      for (auto& [number, text] : texts) receive.bySeq[number].text = std::move(text);
    }
    TimeBlockRecord asked;
    if (read && !receive.plain) read = QVDB_GetTimeMeasurementDayBlock(row.RECEIVE_ID, seq, asked) != kFalse;
    if (!read) {
      WriteTraceLog("2", "CalcCSVData", "QVDB_GetTimeMeasurementDayBlock Error");
      return -1;
    }
    if (!receive.plain) {
      row.ACT_LEVEL_BLOCK = asked.ACT_LEVEL_BLOCK.Trimmed();
    } else if (const auto found = receive.bySeq.find(seq); found == receive.bySeq.end()) {
      row.ACT_LEVEL_BLOCK.clear();
    } else if (Block& block = found->second; block.givenTo) {
      row.ACT_LEVEL_BLOCK = *block.givenTo;
    } else {
      row.ACT_LEVEL_BLOCK = std::move(block.text);
      block.givenTo = &row.ACT_LEVEL_BLOCK;
    }
  }
  // Each calendar day takes the first of the rows read that is marked as
  // the day's own; a day without one is a record of its date alone.
  std::unordered_map<std::string, std::size_t> ownRow;
  ownRow.reserve(static_cast<std::size_t>(rows));
  for (std::int32_t i = 0; i < rows; ++i)
    if (stored[static_cast<std::size_t>(i)].LatestOfDay != kFalse)
      ownRow.try_emplace(stored[static_cast<std::size_t>(i)].MEASUREMENT_DAY, static_cast<std::size_t>(i));
  std::vector<CsvDayRecord> days;
  days.reserve(static_cast<std::size_t>(std::max(0, last - first + 1)));
  for (CalendarDate d = first; d <= last; d = d + 1) {
    const std::string day = d.ToYmd();
    if (const auto own = ownRow.find(day); own != ownRow.end()) {
      days.push_back(std::move(stored[own->second]));
      continue;
    }
    CsvDayRecord& r = days.emplace_back();
    r.MEASUREMENT_DAY = day;
    r.WEEK_DAY = GetWeekdayNo(d.ToSlashYmd());
    r.LatestOfDay = kFalse;
  }
  records = std::move(days);
  return 0;
}

JobStatus CSVBatchExport(ProgressJobData& data, ProgressView& view) {
  data.resultText.clear();
  data.exportErrorCount = 0;
  const ExportTexts texts = ReadExportTexts();
  const long maxRecords = MaxRecords();
  const std::string today = Today();
  view.SetProgressbarValue(0);
  std::set<std::string> taken;
  bool cancelled = false;
  for (const std::string& userId : data.exportUserIds) {
    UserInfo user;
    std::string detail;
    bool ok = false;
    std::string csvName;
    if (GetUserInfoFromUserId(user, userId) == kFalse || user.USER_ID.empty()) {
      // A user that cannot be read is never exported under another's name.
      detail = "user " + userId + " cannot be read";
    } else {
      csvName = GetCSVUserName(user, kFalse);
      const std::string path = data.exportFolder + "/" + ExportFileName(GetCSVUserName(user, kTrue), today, taken);
      ok = CSVBatchExportUser(data.exportFrom, data.exportTo, data.exportKind, user, path, detail,
                              texts.periodMessage, maxRecords, today, view);
    }
    if (!ok) {
      ++data.exportErrorCount;
      std::string line = texts.errorTitle + "@" + texts.loginLabel + "=" + user.LOGIN_ID + "," + texts.nameLabel +
                         "=" + csvName;
      if (!TrimBlanks(detail).empty()) line += "@" + detail;
      WriteTraceLog("2", "CSVBatchExport", line);
      data.resultText += line + "\r\n";
    }
    view.CntUpProgressbar(1);
    if (view.ProcGetCancelParam()) {
      cancelled = true;
      break;
    }
  }
  if (!cancelled) view.SetProgressbarValueMax();
  return JobStatus::Done;
}
