// A day's 720 two-minute values as one TIME_MEASUREMENT_BLOCK row.
#include <optional>

#include "core/NumberText.h"
#include "db/DBError.h"
#include "db/DBRecordIO.h"
#include "db/DBStatement.h"
#include "db/DayColumns.h"
#include "db/NewDayRow.h"
#include "db/QVDBAccess.h"
#include "records/DxKinds.h"
#include "records/FlashDataRecord.h"

namespace {

// Intensity values: 0, 1 for a half level, 2..10 for levels 1..9.
std::string IntensityText(std::uint8_t v) {
  if (v == 0) return "0";
  if (v == 1) return "0.5";
  if (v <= 10) return std::to_string(v - 1);
  return "-1";
}

// METs values in tenths, 0.1 to 9.0.
std::string MetsText(std::uint8_t v) {
  if (v == 0) return "0";
  if (v <= 90) return FormatDecimals(v / 10.0, 1);
  return "-1";
}

}  // namespace

std::string BuildActLevelBlock(const FlashDataRecord& day, const std::string& kind) {
  const DayValues* values = nullptr;
  std::string (*convert)(std::uint8_t) = IntensityText;
  if (kind == DXKIND_KR) {
    values = &day.LevelKR;
  } else if (kind == DXKIND_VERO_NORMAL || kind == DXKIND_VERO_TQ || kind == DXKIND_VERO_ZN) {
    values = &day.LevelVero;
  } else if (kind == DXKIND_VERO_METS) {
    values = &day.LevelMets;
    convert = MetsText;
  }
  std::string text;
  if (!values) return text;
  text.reserve(values->size() * 4);
  for (std::size_t i = 0; i < values->size(); ++i) {
    if (i > 0) text += ',';
    text += convert((*values)[i]);
  }
  return text;
}

Flag QVDB_SetTimeMeasurementBlock(const std::string& receiveId, std::int16_t seqNum, const FlashDataRecord& day,
                                  const std::string& kind) {
  return RunDbOperation("QVDB_SetTimeMeasurementBlock", kFalse, [&]() -> Flag {
    NewDayRow row;
    row.Add(daycol::RECEIVE_ID, receiveId);
    row.Add(daycol::SEQ_NUM, std::to_string(seqNum));
    row.Add(daycol::ACT_LEVEL_BLOCK, BuildActLevelBlock(day, kind));
    row.Add(daycol::MEASUREMENT_MODE, kind == DXKIND_VERO_METS ? "1" : "0");
    row.Insert("TIME_MEASUREMENT_BLOCK");
    return kTrue;
  });
}

Flag QVDB_GetTimeMeasurementDayBlock(const std::string& receiveId, std::int16_t seqNum, TimeBlockRecord& record) {
  return RunDbOperation("QVDB_GetTimeMeasurementDayBlock", kFalse, [&]() -> Flag {
    DbStatement q("SELECT * FROM [TIME_MEASUREMENT_BLOCK] WHERE [RECEIVE_ID] = ? AND [SEQ_NUM] = ? LIMIT 1");
    q.BindAll(receiveId, std::to_string(seqNum));
    if (q.Step()) ReadRecord(q, record);
    return kTrue;
  });
}

namespace {

// A sequence number as the day queries bind it: digits without a leading
// zero. Any other text may compare equal to one of them under the column's
// comparison rule (trailing blanks), so it is not keyed by its number.
std::optional<std::int16_t> PlainSeqNum(const std::string& text) {
  if (text.empty() || text.size() > 5 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  int n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n > 32767) return std::nullopt;
  return static_cast<std::int16_t>(n);
}

}  // namespace

Flag QVDB_GetTimeMeasurementReceiveBlocks(const std::string& receiveId,
                                          std::unordered_map<std::int16_t, std::string>& blocks, bool& plain) {
  blocks.clear();
  plain = true;
  return RunDbOperation("QVDB_GetTimeMeasurementReceiveBlocks", kFalse, [&]() -> Flag {
    // In the order of the index the day query reads, which is no sort: the
    // first row of a number is its block.
    DbStatement q("SELECT * FROM [TIME_MEASUREMENT_BLOCK] WHERE [RECEIVE_ID] = ? ORDER BY [SEQ_NUM], [ROWID]");
    q.BindAll(receiveId);
    const int blockWidth = TimeBlockRecord{}.ACT_LEVEL_BLOCK.Width();
    const int blockColumn = q.ColumnIndex(daycol::ACT_LEVEL_BLOCK);
    while (q.Step()) {
      const auto seq = q.IsNull(daycol::SEQ_NUM) ? std::nullopt : PlainSeqNum(q.Text(daycol::SEQ_NUM));
      if (!seq) {
        blocks.clear();
        plain = false;
        return kTrue;
      }
      if (blocks.count(*seq)) continue;
      // The text the day query's record hands out, read in place: a Null in
      // any column fails as it does there.
      q.Text(daycol::RECEIVE_ID);
      q.Text(daycol::MEASUREMENT_MODE);
      blocks.emplace(*seq, std::string(BlanksTrimmed(CutToWidth(q.TextViewAt(blockColumn), blockWidth))));
    }
    return kTrue;
  });
}
